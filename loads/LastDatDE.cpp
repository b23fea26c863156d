/*
 * Implements the load-assumption variant whose wind pressure follows from a zone index. Load and
 * Store use one fixed field order, and Load also rejects codes outside the tables. Comparing and
 * copying first check the class of the other object, since callers pass it as the common
 * interface. A new field is copied by CopyFrom and Clone without further work but must be added by
 * hand to Load, Store and IsEqual.
 */
#include "loads/LastDatDE.h"

#include "core/Helpers.h"
#include "loads/LastDatStrings.h"
#include "platform/Archive.h"

namespace la {

bool CLastDatDE::Load(CArchive& ar) {
    try {
        DWORD altitudeOn;
        ar >> m_nWindZone >> m_nTerrain >> m_dB >> m_dH >> m_dT >> m_dAltitude >> altitudeOn >>
            m_dR >> m_dZ >> m_nPlanShape;
        // The flag is archived as a DWORD, written as 0 or 1; reading takes any nonzero value as
        // on.
        m_bAltitudeOn = altitudeOn != 0;
    } catch (...) {
        return false;
    }
    // A code beyond the table would give a silent zero load.
    return m_nWindZone < kWindZoneCount && m_nTerrain < kTerrainCount;
}

bool CLastDatDE::Store(CArchive& ar) const {
    try {
        ar << m_nWindZone << m_nTerrain << m_dB << m_dH << m_dT << m_dAltitude
           << static_cast<DWORD>(m_bAltitudeOn ? 1 : 0) << m_dR << m_dZ << m_nPlanShape;
    } catch (...) {
        return false;
    }
    return true;
}

bool CLastDatDE::IsEqual(const ILastDat* other) const {
    // The cast gives null for a null pointer or an object of another class, and the result is then
    // false.
    const CLastDatDE* o = dynamic_cast<const CLastDatDE*>(other);
    return o && m_nWindZone == o->m_nWindZone && m_nTerrain == o->m_nTerrain &&
           IsEqualValue(m_dB, o->m_dB) && IsEqualValue(m_dH, o->m_dH) &&
           IsEqualValue(m_dT, o->m_dT) && IsEqualValue(m_dAltitude, o->m_dAltitude) &&
           m_bAltitudeOn == o->m_bAltitudeOn && IsEqualValue(m_dR, o->m_dR) &&
           IsEqualValue(m_dZ, o->m_dZ) && m_nPlanShape == o->m_nPlanShape;
}

double CLastDatDE::GetQRef() const {
    // The index is one below the zone number, so index 2 means zone 3 and gives 0.47 kN/m².
    // Terrain, altitude and dimensions do not enter.
    switch (m_nWindZone) {
    case 0:
        return 0.32;
    case 1:
        return 0.39;
    case 2:
        return 0.47;
    case 3:
        return 0.56;
    default:
        return 0.0;
    }
}

bool CLastDatDE::CopyFrom(const ILastDat* other) {
    const CLastDatDE* o = dynamic_cast<const CLastDatDE*>(other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

ILastDat* CLastDatDE::Clone() const {
    return new CLastDatDE(*this);
}

std::wstring CLastDatDE::GetWindZoneText() const {
    switch (m_nWindZone) {
    case 0:
        return LoadResString(IDS_LA_WZ1);
    case 1:
        return LoadResString(IDS_LA_WZ2);
    case 2:
        return LoadResString(IDS_LA_WZ3);
    // Takes index 3 and anything above, whereas GetQRef gives 0.0 above 3.
    default:
        return LoadResString(IDS_LA_WZ4);
    }
}

std::wstring CLastDatDE::GetTerrainText() const {
    switch (m_nTerrain) {
    case 0:
        return LoadResString(IDS_LA_TERRAIN_INLAND);
    case 1:
        return LoadResString(IDS_LA_TERRAIN_COAST);
    case 2:
        return LoadResString(IDS_LA_TERRAIN_ISLANDS);
    default:
        return L"-";
    }
}

} // namespace la
