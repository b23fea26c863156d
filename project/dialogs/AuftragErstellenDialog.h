#pragma once
// The dialog that creates a new project file from a project header.
#include "platform/DateTime.h"
#include "ui/EavDialog.h"

// Writes the current project into its project file; false, with a message, when that failed.
bool WriteCurrentAuftrag(const CString& path);

// "Auftrag erstellen": Auftragsnummer, Bearbeiter, Firma, Projektbezeichnung and date.
class CAuftragErstellenDialog : public CEavDialog {
public:
    CAuftragErstellenDialog(const CString& auftragsnummer, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    // Command 1043: creates the project file and ends the dialog.
    virtual void OnOKAction();

    CString m_strAuftragsnummer;
    CString m_strBearbeiter;
    CString m_strFirma;
    CString m_strProjektbezeichnung;
    COleDateTime m_Datum;
};
