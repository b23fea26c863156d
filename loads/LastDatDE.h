/*
 * Keeps the inputs of a German wind load in one record and hands them out through the ILastDat
 * interface, so that callers can treat different rules alike. The page model CLastannahmenWZModell
 * writes through the setters, which check nothing, so limits must be enforced before a setter is
 * called. The texts for dimensions, height and position come from shared helpers that receive the
 * object itself.
 */
#pragma once
// German wind data (DIN 1055-4 2005-03).
#include "loads/ILastDat.h"

namespace la {

// Inputs of the German rule: wind zone, terrain, building and element geometry.
class CLastDatDE : public ILastDat {
public:
    bool Load(CArchive& ar) override;
    bool Store(CArchive& ar) const override;
    bool IsEqual(const ILastDat* other) const override;
    double GetQRef() const override;
    bool CopyFrom(const ILastDat* other) override;
    ILastDat* Clone() const override;
    std::wstring GetDimensionsText() const override { return DimensionsText(*this); }
    std::wstring GetHeightText() const override { return HeightText(*this); }
    std::wstring GetPositionText() const override { return PositionText(*this); }
    std::wstring GetWindZoneText() const override;
    std::wstring GetTerrainText() const override;
    double GetR() const override { return m_dR; }
    double GetZ() const override { return m_dZ; }
    // Fixed at 1.0, because this record has no coefficient field.
    double GetCoefficient() const override { return 1.0; }
    double GetH() const override { return m_dH; }
    double GetB() const override { return m_dB; }
    double GetT() const override { return m_dT; }
    UINT GetPlanShape() const override { return m_nPlanShape; }

    UINT GetWindZone() const { return m_nWindZone; }
    void SetWindZone(UINT zone) { m_nWindZone = zone; }
    UINT GetTerrain() const { return m_nTerrain; }
    void SetTerrain(UINT terrain) { m_nTerrain = terrain; }
    void SetB(double b) { m_dB = b; }
    void SetH(double h) { m_dH = h; }
    void SetT(double t) { m_dT = t; }
    double GetAltitude() const { return m_dAltitude; }
    void SetAltitude(double altitude) { m_dAltitude = altitude; }
    bool GetAltitudeOn() const { return m_bAltitudeOn; }
    // Flips the switch alone; the stored altitude survives being turned off.
    void SetAltitudeOn(bool on) { m_bAltitudeOn = on; }
    void SetR(double r) { m_dR = r; }
    void SetZ(double z) { m_dZ = z; }
    void SetPlanShape(UINT shape) { m_nPlanShape = shape; }

    // Codes a stored record may hold.
    static constexpr UINT kWindZoneCount = 4;
    // Codes start at 0, so terrain 2 is the last one below this count.
    static constexpr UINT kTerrainCount = 3;

private:
    // A new record starts in WZ 2, since code 0 is WZ 1.
    UINT m_nWindZone = 1;       // 0..3 = "WZ 1".."WZ 4"
    UINT m_nTerrain = 0;        // 0 inland, 1 Baltic coast, 2 North Sea islands
    double m_dB = 0.0;          // m
    double m_dH = 0.0;          // m
    double m_dT = 0.0;          // m
    // Starts at the lowest altitude the page accepts, whose range is 800 to 1100.
    double m_dAltitude = 800.0; // m above sea level
    bool m_bAltitudeOn = false;
    double m_dR = 0.0;     // m
    double m_dZ = 0.0;     // m
    UINT m_nPlanShape = 0; // 0 rectangular, 1 round
};

} // namespace la
