/*
 * Saves, loads and copies the input of one sloped-roof rafter and names the series list it offers.
 * A position built with a name starts with its own copy of the manager's load data; one built
 * without keeps the defaults until Serialize fills it. Serialize handles the base part first, then
 * the plain fields, then the three load records, in one fixed order for both directions.
 */
#include "project/SchraegdachPosition.h"

#include "core/Helpers.h"
#include "loads/LastDatManager.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

IMPLEMENT_SERIAL(CSchraegdachPosition, CPosition, VERSIONABLE_SCHEMA | 2)

CSchraegdachPosition::CSchraegdachPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_SCHRAEGDACH);
}

CSchraegdachPosition::CSchraegdachPosition(const CString& name)
    : CPosition(name), m_LastDat(*CLastDatManager::Instance().GetLastDat()) {
    m_strProgramm = LoadResString(IDS_TITLE_SCHRAEGDACH);
}

void CSchraegdachPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    // Every stored schema has the same layout.
    if (ar.IsStoring()) {
        // L2 goes before L1 here and in the read below. The doubles carry no tag in the archive,
        // so swapping them on one side alone would exchange the two lengths without an error.
        ar << m_dDachneigung << m_dEigengewicht << m_nSerie << m_dSparrenabstandLinks
           << m_dSparrenabstandRechts << m_dSparrenlaengeL2 << m_dSparrenlaengeL1
           << m_dLaengeGrScheibe << m_dFaktor << m_dZulFGes << m_dWandhoehe << m_nSchneeverwehung
           << m_dDurchbiegungScheibe << m_dGebaeudebreite << m_dDachneigungGebaeude;
        CheckRecord(m_Schnee.Store(ar));
        CheckRecord(m_LastDat.Store(ar));
        CheckRecord(m_Lastfall.Store(ar));
    } else {
        ar >> m_dDachneigung >> m_dEigengewicht >> m_nSerie >> m_dSparrenabstandLinks >>
            m_dSparrenabstandRechts >> m_dSparrenlaengeL2 >> m_dSparrenlaengeL1 >>
            m_dLaengeGrScheibe >> m_dFaktor >> m_dZulFGes >> m_dWandhoehe >> m_nSchneeverwehung >>
            m_dDurchbiegungScheibe >> m_dGebaeudebreite >> m_dDachneigungGebaeude;
        CheckRecord(m_Schnee.Load(ar));
        CheckRecord(m_LastDat.Load(ar));
        CheckRecord(m_Lastfall.Load(ar));
    }
}

CPosition* CSchraegdachPosition::Clone() const {
    return new CSchraegdachPosition(*this);
}

std::vector<int> CSchraegdachPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::Schraegdach);
}
