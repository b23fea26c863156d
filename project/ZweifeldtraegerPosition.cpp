/*
 * Implements the shared record of two-span facade members and two concrete kinds built on it. The
 * base copies the manager's load data and serializes the common fields; the derived constructors
 * add the program title, which the base leaves unset. The wind pressure kind inherits the base
 * layout unchanged, while the other kind appends its live load to it. A change to the base layout
 * therefore affects the stored form of all three classes.
 */
#include "project/ZweifeldtraegerPosition.h"

#include "core/Helpers.h"
#include "loads/LastDatManager.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

IMPLEMENT_SERIAL(CZweifeldtraegerPosition, CPosition, 1)
IMPLEMENT_SERIAL(CZweifeldtraegerWinddruckPosition, CZweifeldtraegerPosition, 1)
IMPLEMENT_SERIAL(CZweifeldtraegerWinsogAnprallPosition, CZweifeldtraegerPosition, 1)

CZweifeldtraegerPosition::CZweifeldtraegerPosition(const CString& name)
    : CPosition(name), m_LastDat(*CLastDatManager::Instance().GetLastDat()) {}

void CZweifeldtraegerPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        // The reserved values keep their places in the sequence, and L2 precedes L1. The load
        // branch repeats exactly this order.
        ar << m_dReserved1 << m_dFaktor << m_dFeldbreiteLinks << m_dFeldbreiteRechts << m_dZulFGes
           << m_dLaengeGrScheibe << m_nSerie << m_dStablaengeL2 << m_dStablaengeL1 << m_dReserved2
           << m_dReserved3 << m_dDurchbiegungScheibe << m_dGlasschichten << m_dAbstandScheibe;
        CheckRecord(m_LastDat.Store(ar));
        CheckRecord(m_Lastfall.Store(ar));
    } else {
        ar >> m_dReserved1 >> m_dFaktor >> m_dFeldbreiteLinks >> m_dFeldbreiteRechts >>
            m_dZulFGes >> m_dLaengeGrScheibe >> m_nSerie >> m_dStablaengeL2 >> m_dStablaengeL1 >>
            m_dReserved2 >> m_dReserved3 >> m_dDurchbiegungScheibe >> m_dGlasschichten >>
            m_dAbstandScheibe;
        CheckRecord(m_LastDat.Load(ar));
        CheckRecord(m_Lastfall.Load(ar));
    }
}

CPosition* CZweifeldtraegerPosition::Clone() const {
    return new CZweifeldtraegerPosition(*this);
}

CZweifeldtraegerWinddruckPosition::CZweifeldtraegerWinddruckPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_WINDDRUCK);
}
CZweifeldtraegerWinddruckPosition::CZweifeldtraegerWinddruckPosition(const CString& name)
    : CZweifeldtraegerPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_WINDDRUCK);
}
// Each derived class overrides Clone with its own type; the inherited version would build a plain
// CZweifeldtraegerPosition and lose the title's matching class and its type query.
CPosition* CZweifeldtraegerWinddruckPosition::Clone() const {
    return new CZweifeldtraegerWinddruckPosition(*this);
}

CZweifeldtraegerWinsogAnprallPosition::CZweifeldtraegerWinsogAnprallPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL);
}
CZweifeldtraegerWinsogAnprallPosition::CZweifeldtraegerWinsogAnprallPosition(const CString& name)
    : CZweifeldtraegerPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL);
}

void CZweifeldtraegerWinsogAnprallPosition::Serialize(CArchive& ar) {
    // The common record comes first in both directions, so the live load is always the last part
    // of this object in the archive.
    CZweifeldtraegerPosition::Serialize(ar);
    if (ar.IsStoring())
        CheckRecord(m_Nutzlast.Store(ar));
    else
        CheckRecord(m_Nutzlast.Load(ar));
}

CPosition* CZweifeldtraegerWinsogAnprallPosition::Clone() const {
    return new CZweifeldtraegerWinsogAnprallPosition(*this);
}

std::vector<int> CZweifeldtraegerWinsogAnprallPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::ZweifeldtraegerWindsog);
}
