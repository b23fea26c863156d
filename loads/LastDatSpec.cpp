/*
 * Archives, compares and copies the two typed-in values. Another data type or null fails the
 * dynamic_cast, which makes the comparison and the copy return false.
 */
#include "loads/LastDatSpec.h"

#include "platform/Archive.h"

namespace la {

bool CLastDatSpec::Load(CArchive& ar) {
    try {
        // Pressure first, then coefficient, as Store writes them; the values are not range-checked
        // here.
        ar >> m_dQ >> m_dCp;
    } catch (...) {
        return false;
    }
    return true;
}

bool CLastDatSpec::Store(CArchive& ar) const {
    try {
        ar << m_dQ << m_dCp;
    } catch (...) {
        return false;
    }
    return true;
}

bool CLastDatSpec::IsEqual(const ILastDat* other) const {
    const CLastDatSpec* o = dynamic_cast<const CLastDatSpec*>(other);
    return o && IsEqualValue(m_dQ, o->m_dQ) && IsEqualValue(m_dCp, o->m_dCp);
}

bool CLastDatSpec::CopyFrom(const ILastDat* other) {
    const CLastDatSpec* o = dynamic_cast<const CLastDatSpec*>(other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

ILastDat* CLastDatSpec::Clone() const {
    return new CLastDatSpec(*this);
}

} // namespace la
