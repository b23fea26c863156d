#pragma once
// Empty load-assumption data: no wind load, and the British rule, which carries no data.
#include "loads/ILastDat.h"

namespace la {

// No load-assumption data (type none of every country).
class CLastDatNone : public ILastDat {
public:
    bool Load(CArchive& ar) override;
    bool Store(CArchive& ar) const override;
    bool IsEqual(const ILastDat* other) const override;
    double GetQRef() const override { return 0.0; }
    bool CopyFrom(const ILastDat* other) override;
    ILastDat* Clone() const override;
    std::wstring GetDimensionsText() const override { return L"-"; }
    std::wstring GetHeightText() const override { return L"-"; }
    std::wstring GetPositionText() const override { return L"-"; }
    std::wstring GetWindZoneText() const override { return L"-"; }
    std::wstring GetTerrainText() const override { return L"-"; }
    double GetR() const override { return 0.0; }
    double GetZ() const override { return 0.0; }
    double GetCoefficient() const override { return 1.0; }
    double GetH() const override { return 0.0; }
    double GetB() const override { return 0.0; }
    double GetT() const override { return 0.0; }
    UINT GetPlanShape() const override { return 0; }
};

// The British rule (BS 6262): no data; behaves as the empty data in every operation.
class CLastDatGB : public CLastDatNone {};

} // namespace la
