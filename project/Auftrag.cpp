/*
 * Keeps one project in memory and moves it to and from its file. The position being edited is
 * owned through a raw pointer until it is stored, when the list takes it over, or dropped, when it
 * is deleted. Storing asks the user, changes the list and then writes the whole project, while
 * m_bModified remembers what has not reached the file. Saving into another project instead reads
 * that file over this object, adds a copy and writes it back.
 */
#include "project/Auftrag.h"

#include "core/Helpers.h"
#include "core/PathManager.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/SafeWrite.h"
#include "project/Position.h"
#include "project/ProjectError.h"
#include "project/ProjectFileError.h"
#include "project/ProjectStrings.h"

#include <cerrno>

IMPLEMENT_SERIAL(CAuftrag, CObject, 1)

namespace {
bool AskYesNo(unsigned id, const CString& name) {
    return AfxMessageBox(LoadResStringFormat(id, name.str()).c_str(), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}
} // namespace

CAuftrag::CAuftrag() : m_Datum(COleDateTime::GetCurrentTime()) {}

CAuftrag::~CAuftrag() {
    delete m_pCurrentPosition;
}

void CAuftrag::DropCurrentPosition(bool ask) {
    if (!m_pCurrentPosition)
        return;
    // When saving returns true, the list holds the object and the pointer is already null, so
    // deleting here would destroy a stored position. A refused offer falls through to the delete
    // and the changes are lost.
    if (m_pCurrentPosition->m_bModified && ask && SaveCurrentPosition())
        return; // the list owns it now
    delete m_pCurrentPosition;
    m_pCurrentPosition = nullptr;
}

void CAuftrag::SetCurrentPosition(CPosition* position, bool ask) {
    // Setting the same object again must do nothing, as the drop below would delete the very
    // position about to be kept.
    if (position == m_pCurrentPosition)
        return;
    DropCurrentPosition(ask);
    m_pCurrentPosition = position;
}

void CAuftrag::CloseCurrentPosition() {
    DropCurrentPosition(true);
}

bool CAuftrag::SaveCurrentPosition() {
    CPosition* p = m_pCurrentPosition;
    if (!p)
        return false;
    if (m_Positionen.Contains(p->m_strName)) {
        if (!AskYesNo(IDS_SAVE_POSITION_CHANGES, p->m_strName))
            return false;
        // The position stored under this name makes room first, so the list does not hold two
        // entries of one name.
        m_Positionen.Remove(p->m_strName);
    } else if (!AskYesNo(IDS_SAVE_POSITION, p->m_strName)) {
        return false;
    }
    m_Positionen.Add(p);
    m_pCurrentPosition = nullptr;
    // Set before the write, which clears it on success; after a failed write it stays set and
    // SaveIfModified asks again.
    m_bModified = true;
    p->m_bModified = false;
    WriteStoredPosition();
    return true;
}

void CAuftrag::WriteStoredPosition() {
    // A project without a valid name has no file yet; the project page writes it.
    if (!IsValidAuftragsnummer(m_strAuftragsnummer))
        return;
    const pm::CPathManager& paths = pm::CPathManager::GetInstance();
    paths.CreateDirectories(paths.GetAuftragDir());
    try {
        WriteToFile(GetProjectFilePath(m_strAuftragsnummer));
    } catch (const std::exception&) {
        // The position stays in the list and the project modified, so it is offered again.
        AfxMessageBox(LoadResStringFormat(IDS_AUFTRAG_NOT_SAVED, m_strAuftragsnummer.str()).c_str(),
                      MB_OK | MB_ICONSTOP);
        return;
    }
    m_bModified = false;
}

void CAuftrag::SaveIfModified() {
    if (!m_bModified)
        return;
    if (AskYesNo(IDS_SAVE_AUFTRAG_CHANGES, m_strAuftragsnummer)) {
        if (!CheckAuftragsnummer(m_strAuftragsnummer))
            return;
        WriteToFile(GetProjectFilePath(m_strAuftragsnummer));
    }
    // Answering no also clears the flag, so the same changes are not offered twice. An invalid
    // name or a throwing write leaves before this line and keeps it set.
    m_bModified = false;
}

void CAuftrag::Close(bool ask) {
    if (ask) {
        CloseCurrentPosition();
        SaveIfModified();
    } else {
        delete m_pCurrentPosition;
        m_pCurrentPosition = nullptr;
    }
    m_strProjektbezeichnung.Empty();
    m_strAuftragsnummer.Empty();
    m_strFirma.Empty();
    m_strBearbeiter.Empty();
    m_Positionen.Clear();
}

bool CAuftrag::SavePositionToFile(const CString& auftrag, const CString& position,
                                  const CString& nummer) {
    CPosition* current = m_pCurrentPosition;
    if (!current)
        return false;
    // Name and number are set before any check, so the current position keeps them even when this
    // returns false.
    current->SetName(position);
    current->SetNummer(nummer);
    if (!CheckAuftragsnummer(auftrag))
        return false;
    CString path = GetProjectFilePath(auftrag);

    try {
        // Replaces the header and list in memory with those of the target file; the current
        // position is not part of the archive and survives. Only read errors become a
        // CProjectError, write errors pass through unchanged.
        ReadFromFile(path);
    } catch (const std::exception& e) {
        throw CProjectError(DescribeProjectReadError(e, path));
    }
    if (m_Positionen.Contains(position)) {
        if (!AskYesNo(IDS_POSITION_EXISTS_OVERWRITE, position))
            return false;
        m_Positionen.Remove(position);
    }
    // The list gets a copy because Close(false) below deletes the original; adding the original
    // would leave the list with a dangling pointer.
    m_Positionen.Add(current->Clone());
    m_bModified = true;
    WriteToFile(path);
    current->m_bModified = false;
    Close(false);
    return true;
}

void CAuftrag::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_Datum << m_strProjektbezeichnung << m_strAuftragsnummer << m_strFirma
           << m_strBearbeiter;
        m_Positionen.Serialize(ar);
        return;
    }
    // Everything is read into locals first, so an exception halfway leaves the members untouched.
    // The order must match the storing branch.
    COleDateTime datum;
    CString bezeichnung, nummer, firma, bearbeiter;
    ar >> datum >> bezeichnung >> nummer >> firma >> bearbeiter;
    CPositionen positionen;
    positionen.Serialize(ar);
    m_Datum = datum;
    m_strProjektbezeichnung = bezeichnung;
    m_strAuftragsnummer = nummer;
    m_strFirma = firma;
    m_strBearbeiter = bearbeiter;
    m_Positionen.Swap(positionen);
}

CString CAuftrag::GetProjectFilePath(const CString& auftragsnummer) {
    return pm::CPathManager::GetInstance().GetAuftragDir() + auftragsnummer + L".sjs";
}

void CAuftrag::ReadFromFile(const CString& path) {
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
}

void CAuftrag::WriteToFile(const CString& path) {
    // The project is serialized completely in memory before the target is touched, so an exception
    // in Serialize cannot damage the existing file.
    std::vector<uint8_t> bytes;
    {
        CArchive ar(bytes, CArchive::store);
        Serialize(ar);
    }
    switch (WriteFileSafely(path, bytes)) {
    case SafeWriteResult::kOk:
        return;
    case SafeWriteResult::kReadOnly:
        throw CFileException(CFileException::accessDenied, EACCES, path);
    case SafeWriteResult::kFailed:
        break;
    }
    throw CFileException(CFileException::genericException, errno, path);
}

CAuftrag& GetCurrentAuftrag() {
    static CAuftrag auftrag;
    return auftrag;
}

// Blank names fail first, including the empty one. "A.1" passes, while "A..1" and "A/1" are
// refused, so a name cannot lead out of the project folder.
bool IsValidAuftragsnummer(const CString& auftragsnummer) {
    const std::wstring& s = auftragsnummer.str();
    if (s.find_first_not_of(L" \t") == std::wstring::npos)
        return false;
    if (s.find(L"..") != std::wstring::npos)
        return false;
    for (wchar_t c : s)
        if (c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            return false;
    return true;
}

bool CheckAuftragsnummer(const CString& auftragsnummer) {
    if (IsValidAuftragsnummer(auftragsnummer))
        return true;
    AfxMessageBox(LoadResStringFormat(IDS_AUFTRAGSNUMMER_INVALID, auftragsnummer.str()).c_str(),
                  MB_OK | MB_ICONSTOP);
    return false;
}
