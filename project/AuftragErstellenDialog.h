#pragma once
// The dialog that creates a new project file from a project header.
#include "platform/DateTime.h"
#include "platform/ui/Dialog.h"

class CDataExchange;

// Exchanges a date as its "%d.%m.%Y" text; a text that is no date is refused with a
// message. The time of day of the member is kept.
void DDX_DateText(CDataExchange* dx, int id, COleDateTime& value);

// Writes the current project into its project file; false, with a message, when that failed.
bool WriteCurrentAuftrag(const CString& path);

// "Auftrag erstellen": Auftragsnummer, Bearbeiter, Firma, Projektbezeichnung and date.
class CAuftragErstellenDialog : public CDialog {
public:
    CAuftragErstellenDialog(const CString& auftragsnummer, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    // Command 1043: creates the project file and ends the dialog.
    virtual void OnOKAction();

    CString m_strAuftragsnummer;
    CString m_strBearbeiter;
    CString m_strFirma;
    CString m_strProjektbezeichnung;
    COleDateTime m_Datum;

protected:
    // Fields taken again and the dialog ended with 1 when they are valid.
    void EndThroughNext();
};
