/*
 * Holds two directly entered numbers and returns them as reference pressure and coefficient; the
 * geometry getters give 0 and the text getters a dash, because nothing else is stored.
 * CLastannahmenBwModell checks the limits before it calls the setters, which accept any number.
 */
#pragma once
// Load-assumption data entered directly: velocity pressure and pressure coefficient.
#include "loads/ILastDat.h"

namespace la {

// Velocity pressure and pressure coefficient given by the user.
class CLastDatSpec : public ILastDat {
public:
    bool Load(CArchive& ar) override;
    bool Store(CArchive& ar) const override;
    bool IsEqual(const ILastDat* other) const override;
    double GetQRef() const override { return m_dQ; }
    bool CopyFrom(const ILastDat* other) override;
    ILastDat* Clone() const override;
    std::wstring GetDimensionsText() const override { return L"-"; }
    std::wstring GetHeightText() const override { return L"-"; }
    std::wstring GetPositionText() const override { return L"-"; }
    std::wstring GetWindZoneText() const override { return L"-"; }
    std::wstring GetTerrainText() const override { return L"-"; }
    double GetR() const override { return 0.0; }
    double GetZ() const override { return 0.0; }
    double GetCoefficient() const override { return m_dCp; }
    double GetH() const override { return 0.0; }
    double GetB() const override { return 0.0; }
    double GetT() const override { return 0.0; }
    UINT GetPlanShape() const override { return 0; }

    void SetQ(double q) { m_dQ = q; }
    void SetCoefficient(double cp) { m_dCp = cp; }

private:
    // A new record starts at 0.0, below the 0.01 minimum that the page accepts for typed text.
    double m_dQ = 0.0; // kN/m²
    double m_dCp = 1.0;
};

} // namespace la
