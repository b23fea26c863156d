#pragma once
// The project: header texts, the stored positions and the position being edited.
#include "platform/DateTime.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "project/Positionen.h"

class CPosition;

// The one project the program works on.
class CAuftrag : public CObject {
    DECLARE_SERIAL(CAuftrag)
public:
    CAuftrag();
    CAuftrag(const CAuftrag&) = delete;
    CAuftrag& operator=(const CAuftrag&) = delete;
    ~CAuftrag() override;

    CPosition* GetCurrentPosition() const { return m_pCurrentPosition; }
    // Takes ownership; the previous current position is deleted, or offered for storing
    // into the list when it is modified and ask is set.
    void SetCurrentPosition(CPosition* position, bool ask);
    // As SetCurrentPosition with asking, without a successor.
    void CloseCurrentPosition();
    // Offers to store the current position in the list; true when the list took it (it is
    // then no longer the current position). A stored position is written into the project
    // file at once; a file that cannot be written is reported.
    bool SaveCurrentPosition();
    // Offers to write the project file when the project was changed.
    void SaveIfModified();
    // Ends the project: the current position, the texts and the list are dropped.
    void Close(bool ask);
    // Saves a copy of the current position into the project file of the given project.
    // false when the user keeps an existing position of that name or the project name
    // cannot be a file name; failures of reading or writing the file are thrown, and then
    // nothing is written. A file that cannot be read throws a CProjectError with the text
    // for the user.
    bool SavePositionToFile(const CString& auftrag, const CString& position, const CString& nummer);

    // Reading replaces the header and the list only when the whole project was read.
    void Serialize(CArchive& ar) override;

    // The project file of an Auftragsnummer: the project folder + name + ".sjs".
    static CString GetProjectFilePath(const CString& auftragsnummer);
    // Reads the project from the file; on failure (thrown) the project is as it was.
    void ReadFromFile(const CString& path);
    // Writes the project through a temporary file beside the target; throws on failure.
    void WriteToFile(const CString& path);

    COleDateTime m_Datum;
    CString m_strProjektbezeichnung;
    CString m_strAuftragsnummer;
    CString m_strFirma;
    CString m_strBearbeiter;
    CPositionen m_Positionen;
    bool m_bModified = false;

private:
    // Deletes the current position or, when it is modified and ask is set, offers it.
    void DropCurrentPosition(bool ask);
    // Writes the project file after a position was stored into the list.
    void WriteStoredPosition();

    CPosition* m_pCurrentPosition = nullptr;
};

// The program's project.
CAuftrag& GetCurrentAuftrag();

// Whether the Auftragsnummer can name a file in the project folder: not empty, and no
// path separator, "..", or control character.
bool IsValidAuftragsnummer(const CString& auftragsnummer);
// As IsValidAuftragsnummer; an invalid name is refused with a message.
bool CheckAuftragsnummer(const CString& auftragsnummer);
