/*
 * Stores, loads and clones the input of a thermal expansion, with its own three values following
 * the base part in the archive.
 */
#include "project/WaermedehnungPosition.h"

#include "core/Helpers.h"
#include "platform/Archive.h"
#include "project/ProjectStrings.h"

IMPLEMENT_SERIAL(CWaermedehnungPosition, CPosition, 1)

CWaermedehnungPosition::CWaermedehnungPosition() {
    m_strProgramm = LoadResString(IDS_TITLE_WAERMEDEHNUNG);
}

CWaermedehnungPosition::CWaermedehnungPosition(const CString& name) : CPosition(name) {
    m_strProgramm = LoadResString(IDS_TITLE_WAERMEDEHNUNG);
}

void CWaermedehnungPosition::Serialize(CArchive& ar) {
    CPosition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dStablaenge << m_dTemperaturdifferenz << static_cast<LONG>(m_nMaterial);
    } else {
        // Read as a signed LONG, the type the store branch casts to, so a stored -1 (no material)
        // comes back as -1.
        LONG material;
        ar >> m_dStablaenge >> m_dTemperaturdifferenz >> material;
        m_nMaterial = material;
    }
}

CPosition* CWaermedehnungPosition::Clone() const {
    return new CWaermedehnungPosition(*this);
}
