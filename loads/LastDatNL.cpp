/*
 * Moves the Dutch wind record to and from an archive, compares and copies it, and names its wind
 * area. Comparing and copying start with a dynamic_cast, so null or another data type gives false
 * and changes nothing.
 */
#include "loads/LastDatNL.h"

#include "core/Helpers.h"
#include "loads/LastDatStrings.h"
#include "platform/Archive.h"

namespace la {

bool CLastDatNL::Load(CArchive& ar) {
    try {
        DWORD builtUp;
        // Same order as in Store, with r before z; a failure leaves the fields already read
        // overwritten.
        ar >> m_nArea >> m_dB >> m_dH >> m_dT >> m_dR >> m_dZ >> builtUp;
        m_bBuiltUp = builtUp != 0;
    } catch (...) {
        return false;
    }
    // A code beyond the table would give a silent zero load.
    return m_nArea < kAreaCount;
}

bool CLastDatNL::Store(CArchive& ar) const {
    try {
        ar << m_nArea << m_dB << m_dH << m_dT << m_dR << m_dZ
           << static_cast<DWORD>(m_bBuiltUp ? 1 : 0);
    } catch (...) {
        return false;
    }
    return true;
}

bool CLastDatNL::IsEqual(const ILastDat* other) const {
    const CLastDatNL* o = dynamic_cast<const CLastDatNL*>(other);
    return o && m_nArea == o->m_nArea && IsEqualValue(m_dB, o->m_dB) &&
           IsEqualValue(m_dH, o->m_dH) && IsEqualValue(m_dT, o->m_dT) &&
           IsEqualValue(m_dR, o->m_dR) && IsEqualValue(m_dZ, o->m_dZ) &&
           m_bBuiltUp == o->m_bBuiltUp;
}

bool CLastDatNL::CopyFrom(const ILastDat* other) {
    const CLastDatNL* o = dynamic_cast<const CLastDatNL*>(other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

ILastDat* CLastDatNL::Clone() const {
    // The caller owns the new object.
    return new CLastDatNL(*this);
}

std::wstring CLastDatNL::GetWindZoneText() const {
    switch (m_nArea) {
    case 0:
        return LoadResString(IDS_LA_WZ1);
    case 1:
        return LoadResString(IDS_LA_WZ2);
    // Area 2, and also any code past it that SetArea let through.
    default:
        return LoadResString(IDS_LA_WZ3);
    }
}

} // namespace la
