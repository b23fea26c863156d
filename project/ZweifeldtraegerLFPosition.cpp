/*
 * Saves, loads and copies the input of a two-span sloped-roof rafter and names the series list it
 * offers. Construction with a name copies the manager's load data into the position, so each
 * position keeps its own set. Serialize runs the base part, the plain fields and then the load
 * records, with the load branch mirroring the store branch.
 */
#include "project/ZweifeldtraegerLFPosition.h"

#include "core/Helpers.h"
#include "loads/LastDatManager.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

IMPLEMENT_SERIAL(CZweifeldtraegerLFPosition, CPosition, VERSIONABLE_SCHEMA | 1)

CZweifeldtraegerLFPosition::CZweifeldtraegerLFPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_LF);
}

CZweifeldtraegerLFPosition::CZweifeldtraegerLFPosition(const CString& name)
    : CPosition(name), m_LastDat(*CLastDatManager::Instance().GetLastDat()) {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_LF);
}

void CZweifeldtraegerLFPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dDachneigung << m_dEigengewicht << m_nSerie << m_dLaengeGrScheibe << m_dReserved
           << m_dSparrenabstandLinks << m_dSparrenabstandRechts << m_dSparrenlaengeL1
           << m_dSparrenlaengeL2 << m_dFaktor << m_dZulFGes << m_dDurchbiegungScheibe;
        CheckRecord(m_Schnee.Store(ar));
        CheckRecord(m_LastDat.Store(ar));
        CheckRecord(m_Lastfall.Store(ar));
    } else {
        // Every stored schema has the same layout.
        ar.GetObjectSchema();
        // m_dReserved must be read although nothing here uses it: it fills a slot between the
        // glass length and the rafter spacings, and leaving it out would shift each value after it
        // by one double.
        ar >> m_dDachneigung >> m_dEigengewicht >> m_nSerie >> m_dLaengeGrScheibe >> m_dReserved >>
            m_dSparrenabstandLinks >> m_dSparrenabstandRechts >> m_dSparrenlaengeL1 >>
            m_dSparrenlaengeL2 >> m_dFaktor >> m_dZulFGes >> m_dDurchbiegungScheibe;
        CheckRecord(m_Schnee.Load(ar));
        CheckRecord(m_LastDat.Load(ar));
        CheckRecord(m_Lastfall.Load(ar));
    }
}

CPosition* CZweifeldtraegerLFPosition::Clone() const {
    return new CZweifeldtraegerLFPosition(*this);
}

std::vector<int> CZweifeldtraegerLFPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::ZweifeldtraegerLF);
}
