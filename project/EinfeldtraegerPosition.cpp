/*
 * Stores, loads and copies the input of single-span members, and gives the kinds their program
 * title and list of profile series. The base class holds all the data and the only Serialize here,
 * so the derived classes share one record layout and differ in class name, title, series and type
 * queries. A position made by name copies the load data that CLastDatManager currently holds; one
 * made by the default constructor starts with the member defaults, which Serialize overwrites on
 * loading.
 */
#include "project/EinfeldtraegerPosition.h"

#include "core/Helpers.h"
#include "loads/LastDatManager.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"
#include "project/SeriesLists.h"

// The archive writes the class name and schema 1 with the objects and picks the class by that name
// on loading, so renaming a class or changing its schema makes stored positions unreadable.
IMPLEMENT_SERIAL(CEinfeldtraegerPosition, CPosition, 1)
IMPLEMENT_SERIAL(CEinfeldtraegerWindsogAnprallPosition, CEinfeldtraegerPosition, 1)
IMPLEMENT_SERIAL(CPfostenFTWindsoganprallPosition, CEinfeldtraegerWindsogAnprallPosition, 1)
IMPLEMENT_SERIAL(CRiegelFTWindsoganprallPosition, CEinfeldtraegerWindsogAnprallPosition, 1)
IMPLEMENT_SERIAL(CPfostenLFWindsoganprallPosition, CEinfeldtraegerWindsogAnprallPosition, 1)
IMPLEMENT_SERIAL(CRiegelLFWindsoganprallPosition, CEinfeldtraegerWindsogAnprallPosition, 1)
IMPLEMENT_SERIAL(CPfostenWinddruckPosition, CEinfeldtraegerPosition, 1)
IMPLEMENT_SERIAL(CRiegelWinddruckPosition, CEinfeldtraegerPosition, 1)

CEinfeldtraegerPosition::CEinfeldtraegerPosition(const CString& name)
    : CPosition(name), m_LastDat(*CLastDatManager::Instance().GetLastDat()) {}

// Nothing in the stream marks the single values: the base record comes first, then thirteen
// values, then three embedded records, and both branches must keep exactly this order and these
// types.
void CEinfeldtraegerPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        // The three reserved values are written too, because leaving one out would shift every
        // value after it.
        ar << m_dReserved1 << m_dFaktor << m_dFeldbreiteLinks << m_dFeldbreiteRechts << m_dZulFGes
           << m_dLaengeGrScheibe << m_nSerie << m_dStablaenge << m_dReserved2 << m_dReserved3
           << m_dDurchbiegungScheibe << m_dGlasschichten << m_dAbstandScheibe;
        CheckRecord(m_LastDat.Store(ar));
        CheckRecord(m_Nutzlast.Store(ar));
        CheckRecord(m_Lastfall.Store(ar));
    } else {
        ar >> m_dReserved1 >> m_dFaktor >> m_dFeldbreiteLinks >> m_dFeldbreiteRechts >>
            m_dZulFGes >> m_dLaengeGrScheibe >> m_nSerie >> m_dStablaenge >> m_dReserved2 >>
            m_dReserved3 >> m_dDurchbiegungScheibe >> m_dGlasschichten >> m_dAbstandScheibe;
        // Load reports failure as a bool; CheckRecord turns it into an exception, so that a bad
        // record ends the loading instead of letting the next one start at the wrong place.
        CheckRecord(m_LastDat.Load(ar));
        CheckRecord(m_Nutzlast.Load(ar));
        CheckRecord(m_Lastfall.Load(ar));
    }
}

// Each class derived from this one overrides Clone again; a class that inherited it would be
// copied as its base, losing its type queries and being stored under the base's name.
CPosition* CEinfeldtraegerPosition::Clone() const {
    return new CEinfeldtraegerPosition(*this);
}

CPosition* CEinfeldtraegerWindsogAnprallPosition::Clone() const {
    return new CEinfeldtraegerWindsogAnprallPosition(*this);
}

// Loading creates the object through this constructor; the title set here is then replaced by the
// stored one, since CPosition::Serialize reads m_strProgramm.
CPfostenFTWindsoganprallPosition::CPfostenFTWindsoganprallPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_FT);
}
CPfostenFTWindsoganprallPosition::CPfostenFTWindsoganprallPosition(const CString& name)
    : CEinfeldtraegerWindsogAnprallPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_FT);
}
CPosition* CPfostenFTWindsoganprallPosition::Clone() const {
    return new CPfostenFTWindsoganprallPosition(*this);
}
std::vector<int> CPfostenFTWindsoganprallPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::PfostenFT);
}

CRiegelFTWindsoganprallPosition::CRiegelFTWindsoganprallPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_FT);
}
CRiegelFTWindsoganprallPosition::CRiegelFTWindsoganprallPosition(const CString& name)
    : CEinfeldtraegerWindsogAnprallPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_FT);
}
CPosition* CRiegelFTWindsoganprallPosition::Clone() const {
    return new CRiegelFTWindsoganprallPosition(*this);
}
std::vector<int> CRiegelFTWindsoganprallPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::RiegelFT);
}

CPfostenLFWindsoganprallPosition::CPfostenLFWindsoganprallPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_LF);
}
CPfostenLFWindsoganprallPosition::CPfostenLFWindsoganprallPosition(const CString& name)
    : CEinfeldtraegerWindsogAnprallPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_LF);
}
CPosition* CPfostenLFWindsoganprallPosition::Clone() const {
    return new CPfostenLFWindsoganprallPosition(*this);
}
std::vector<int> CPfostenLFWindsoganprallPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::PfostenLF);
}

CRiegelLFWindsoganprallPosition::CRiegelLFWindsoganprallPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_LF);
}
CRiegelLFWindsoganprallPosition::CRiegelLFWindsoganprallPosition(const CString& name)
    : CEinfeldtraegerWindsogAnprallPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_LF);
}
CPosition* CRiegelLFWindsoganprallPosition::Clone() const {
    return new CRiegelLFWindsoganprallPosition(*this);
}
std::vector<int> CRiegelLFWindsoganprallPosition::GetSerien() const {
    return GetSeriesList(ESeriesList::RiegelLF);
}

// The two wind pressure classes do not override GetSerien, so they offer the empty list of
// CPosition.
CPfostenWinddruckPosition::CPfostenWinddruckPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_WINDDRUCK);
}
CPfostenWinddruckPosition::CPfostenWinddruckPosition(const CString& name)
    : CEinfeldtraegerPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_PFOSTEN_WINDDRUCK);
}
CPosition* CPfostenWinddruckPosition::Clone() const {
    return new CPfostenWinddruckPosition(*this);
}

CRiegelWinddruckPosition::CRiegelWinddruckPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_WINDDRUCK);
}
CRiegelWinddruckPosition::CRiegelWinddruckPosition(const CString& name)
    : CEinfeldtraegerPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_RIEGEL_WINDDRUCK);
}
CPosition* CRiegelWinddruckPosition::Clone() const {
    return new CRiegelWinddruckPosition(*this);
}
