/*
 * Extends a position with the inputs of a door construction: both constructors set the program
 * title, and the overrides store, copy and list the series of exactly this type.
 */
#include "project/ArdolitPosition.h"

#include "core/Helpers.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

IMPLEMENT_SERIAL(CArdolitPosition, CPosition, 1)

CArdolitPosition::CArdolitPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_ARDOLIT);
}

CArdolitPosition::CArdolitPosition(const CString& name) : CPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_ARDOLIT);
}

void CArdolitPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading must read the same fields in this same order; two swapped doubles would still
        // load without an error, but with exchanged values.
        ar << m_dHoeheElement << m_dHoeheRiegelprofil << m_dFeldbreite1 << m_dFeldbreite2
           << m_dFeldbreite3 << m_nSerie << m_dDurchbiegungScheibe;
    } else {
        ar >> m_dHoeheElement >> m_dHoeheRiegelprofil >> m_dFeldbreite1 >> m_dFeldbreite2 >>
            m_dFeldbreite3 >> m_nSerie >> m_dDurchbiegungScheibe;
    }
}

CPosition* CArdolitPosition::Clone() const {
    return new CArdolitPosition(*this);
}

std::vector<int> CArdolitPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::Ardolit);
}
