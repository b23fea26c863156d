/*
 * Stores, loads and copies the input of the large-lamella module. A position made by name takes a
 * copy of the load data that CLastDatManager currently holds, while one made for loading receives
 * its load data from the archive.
 */
#include "project/LamellePosition.h"

#include "core/Helpers.h"
#include "loads/LastDatManager.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"

IMPLEMENT_SERIAL(CLamellePosition, CPosition, 1)

CLamellePosition::CLamellePosition() {
    m_strProgramm = LoadResString(IDS_TITLE_LAMELLE);
}

CLamellePosition::CLamellePosition(const CString& name)
    : CPosition(name), m_LastDat(*CLastDatManager::Instance().GetLastDat()) {
    m_strProgramm = LoadResString(IDS_TITLE_LAMELLE);
}

void CLamellePosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        // Plain values go first and the load data last; the loading branch repeats this order
        // because nothing in the stream marks the fields.
        ar << m_dEislast << m_dFaktor << m_dZulVerformungEigenlast << m_nAusrichtung << m_nLamelle
           << m_dSpannweite << m_nNeigung << m_nStarr;
        CheckRecord(m_LastDat.Store(ar));
    } else {
        ar >> m_dEislast >> m_dFaktor >> m_dZulVerformungEigenlast >> m_nAusrichtung >>
            m_nLamelle >> m_dSpannweite >> m_nNeigung >> m_nStarr;
        CheckRecord(m_LastDat.Load(ar));
    }
}

CPosition* CLamellePosition::Clone() const {
    return new CLamellePosition(*this);
}
