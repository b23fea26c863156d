/*
 * Compares and archives the snow input. Load and Store must keep the same field order and widths,
 * with the flag as a DWORD.
 */
#include "loads/SnowValue.h"

#include "platform/Archive.h"

#include <cmath>

// The two lengths of decimals, altitude and load, may differ by 1e-6; the rest must match exactly.
bool CSnowValue::IsEqual(const CSnowValue& other) const {
    return m_nZone == other.m_nZone && std::fabs(m_dAltitude - other.m_dAltitude) <= 1e-6 &&
           std::fabs(m_dTypedLoad - other.m_dTypedLoad) <= 1e-6 && m_nMode == other.m_nMode &&
           m_bLowland == other.m_bLowland;
}

// Fields are assigned while reading, so after false the object may hold a mixture of old and new
// values.
bool CSnowValue::Load(CArchive& ar) {
    try {
        DWORD mode, zone, lowland;
        ar >> mode;
        m_nMode = static_cast<int>(mode);
        ar >> zone;
        m_nZone = static_cast<int>(zone);
        ar >> m_dAltitude >> m_dTypedLoad >> lowland;
        m_bLowland = lowland != 0;
    } catch (...) {
        return false;
    }
    // A zone beyond the table would give a silent zero snow load.
    return m_nZone >= 0 && m_nZone < kZoneCount;
}

bool CSnowValue::Store(CArchive& ar) const {
    try {
        ar << static_cast<DWORD>(m_nMode) << static_cast<DWORD>(m_nZone) << m_dAltitude
           << m_dTypedLoad << static_cast<DWORD>(m_bLowland ? 1 : 0);
    } catch (...) {
        return false;
    }
    return true;
}
