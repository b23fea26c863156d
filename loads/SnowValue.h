#pragma once
// The snow input of a roof member.
#include "platform/Types.h"

class CArchive;

// Snow zone, site altitude, ground snow load typed in, mode and the lowland flag.
class CSnowValue {
public:
    CSnowValue() = default;

    int GetZone() const { return m_nZone; }
    void SetZone(int zone) { m_nZone = zone; }
    double GetAltitude() const { return m_dAltitude; }
    void SetAltitude(double altitude) { m_dAltitude = altitude; }
    double GetTypedLoad() const { return m_dTypedLoad; }
    void SetTypedLoad(double load) { m_dTypedLoad = load; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    bool GetLowland() const { return m_bLowland; }
    void SetLowland(bool lowland) { m_bLowland = lowland; }

    bool IsEqual(const CSnowValue& other) const;
    // Mode, zone, altitude, typed load, lowland flag. false for a truncated record or a
    // zone outside 0..4.
    bool Load(CArchive& ar);
    bool Store(CArchive& ar) const;

    static constexpr int kZoneCount = 5;

private:
    int m_nZone = 2;           // 0..4 = zones 1, 1a, 2, 2a, 3
    double m_dAltitude = 0.0;  // m
    double m_dTypedLoad = 0.0; // kN/m²
    int m_nMode = 0;           // 0 from zone and altitude, 1 the typed load
    bool m_bLowland = false;
};
