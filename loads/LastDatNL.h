/*
 * Keeps the inputs of a Dutch wind load and answers the ILastDat questions from them, with fixed
 * answers where the record has no matching field. CLastannahmenNLModell edits it through setters
 * that store unchecked values, while Load rejects an area code outside the table.
 */
#pragma once
// Dutch wind data (NEN 6702:2001).
#include "loads/ILastDat.h"

namespace la {

// Inputs of the Dutch rule: wind area, surroundings, building and element geometry.
class CLastDatNL : public ILastDat {
public:
    bool Load(CArchive& ar) override;
    bool Store(CArchive& ar) const override;
    bool IsEqual(const ILastDat* other) const override;
    // A constant, not a computed pressure; the record keeps no reference pressure.
    double GetQRef() const override { return 0.0; }
    bool CopyFrom(const ILastDat* other) override;
    ILastDat* Clone() const override;
    std::wstring GetDimensionsText() const override { return DimensionsText(*this); }
    std::wstring GetHeightText() const override { return HeightText(*this); }
    std::wstring GetPositionText() const override { return PositionText(*this); }
    std::wstring GetWindZoneText() const override;
    std::wstring GetTerrainText() const override { return L"-"; }
    double GetR() const override { return m_dR; }
    double GetZ() const override { return m_dZ; }
    double GetCoefficient() const override { return 1.0; }
    double GetH() const override { return m_dH; }
    double GetB() const override { return m_dB; }
    double GetT() const override { return m_dT; }
    // Fixed at 0, rectangular, as no plan shape is stored.
    UINT GetPlanShape() const override { return 0; }

    UINT GetArea() const { return m_nArea; }
    // Accepts any code; 3 or more would be stored but refused by the next Load.
    void SetArea(UINT area) { m_nArea = area; }
    void SetB(double b) { m_dB = b; }
    void SetH(double h) { m_dH = h; }
    void SetT(double t) { m_dT = t; }
    void SetZ(double z) { m_dZ = z; }
    void SetR(double r) { m_dR = r; }
    bool GetBuiltUp() const { return m_bBuiltUp; }
    void SetBuiltUp(bool builtUp) { m_bBuiltUp = builtUp; }

    // Codes a stored record may hold.
    static constexpr UINT kAreaCount = 3;

private:
    UINT m_nArea = 0;  // 0..2 = "Windzone 1".."Windzone 3"
    double m_dB = 0.0; // m
    double m_dH = 0.0; // m
    double m_dT = 0.0; // m
    double m_dZ = 0.0; // m
    double m_dR = 0.0; // m
    // Archived as a DWORD of 0 or 1.
    bool m_bBuiltUp = false;
};

} // namespace la
