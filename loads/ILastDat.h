#pragma once
// Interface of the load-assumption data of a position.
#include "platform/Types.h"

#include <string>

class CArchive;

namespace la {

// Load-assumption data of one way of finding the wind load (none, a country's rule, or
// values entered directly).
class ILastDat {
public:
    virtual ~ILastDat() = default;

    virtual bool Load(CArchive& ar) = 0;
    virtual bool Store(CArchive& ar) const = 0;
    virtual bool IsEqual(const ILastDat* other) const = 0;
    // Reference velocity pressure, kN/m².
    virtual double GetQRef() const = 0;
    // Copies the other's fields when it is of the same variant; false (nothing copied)
    // otherwise.
    virtual bool CopyFrom(const ILastDat* other) = 0;
    // A new copy that belongs to the caller.
    virtual ILastDat* Clone() const = 0;
    virtual std::wstring GetDimensionsText() const = 0;
    virtual std::wstring GetHeightText() const = 0;
    virtual std::wstring GetPositionText() const = 0;
    virtual std::wstring GetWindZoneText() const = 0;
    virtual std::wstring GetTerrainText() const = 0;
    virtual double GetR() const = 0;
    virtual double GetZ() const = 0;
    virtual double GetCoefficient() const = 0;
    virtual double GetH() const = 0;
    virtual double GetB() const = 0;
    virtual double GetT() const = 0;
    virtual UINT GetPlanShape() const = 0;
};

// Doubles of load data count as equal within this difference.
constexpr double kLastDatEps = 1e-6;
bool IsEqualValue(double a, double b);

// "h/b/t m" ("h/b/- m" for a round plan), the texts shared by the country variants.
std::wstring DimensionsText(const ILastDat& data);
// "z m".
std::wstring HeightText(const ILastDat& data);
// "r m", or "-" for a round plan.
std::wstring PositionText(const ILastDat& data);

} // namespace la
