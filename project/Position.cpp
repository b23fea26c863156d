/*
 * Holds what positions have in common: it stores the shared head of their records, tracks changes,
 * and supplies defaults that derived classes override. Derived Serialize methods call the one here
 * before handling their own fields, so a change to its layout changes their records as well.
 */
#include "project/Position.h"

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CPosition, CObject, 1)

CPosition::CPosition() : m_Datum(COleDateTime::GetCurrentTime()) {}

CPosition::CPosition(const CString& name)
    : m_Datum(COleDateTime::GetCurrentTime()), m_strName(name) {}

void CPosition::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Storing leaves m_bModified as it is; only loading clears it here.
        ar << m_strName << m_strProgramm << m_strWerkstoff << m_Datum << m_strNummer
           << static_cast<LONG>(m_nIndex);
    } else {
        LONG index;
        ar >> m_strName >> m_strProgramm >> m_strWerkstoff >> m_Datum >> m_strNummer >> index;
        m_nIndex = index;
        // The flag is still true from construction and is cleared once the fields match the file.
        m_bModified = false;
    }
}

std::vector<int> CPosition::GetSerien() const {
    return {};
}

CPosition* CPosition::Clone() const {
    return new CPosition(*this);
}

// Built from the three specific queries, so a class answers true here by overriding any one of
// them.
bool CPosition::IsZweifeldtraeger() const {
    return IsZweifeldtraegerWinddruck() || IsZweifeldtraegerWinsogAnprall() ||
           IsZweifeldtraegerLF();
}

void CPosition::SetName(const CString& name) {
    if (name != m_strName) {
        m_strName = name;
        m_bModified = true;
    }
}

void CPosition::SetWerkstoff(const CString& werkstoff) {
    if (werkstoff != m_strWerkstoff) {
        m_strWerkstoff = werkstoff;
        m_bModified = true;
    }
}

void CPosition::SetIndex(int index) {
    if (index != m_nIndex) {
        m_nIndex = index;
        m_bModified = true;
    }
}

void CPosition::CheckRecord(bool ok) {
    if (!ok)
        throw CArchiveException(CArchiveException::genericException, "invalid load data record");
}
