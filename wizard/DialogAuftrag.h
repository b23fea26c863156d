#pragma once
// The first page of the project wizard.
#include "platform/DateTime.h"
#include "ui/EavDialog.h"
#include "wizard/PositionFactories.h"
#include "wizard/ProgrammTreeCtrl.h"

// Project header, the choice of a new or an existing position, its name and number and the
// calculation module.
class CDialogAuftrag : public CEavDialog {
public:
    CDialogAuftrag(bool newProject, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void LoadFromPosition() override;
    // Copies the header into the current project and writes the project file.
    void StoreToPosition() override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

    CProgrammTreeCtrl m_ProgrammTree;
    CString m_strAuftragsnummer;
    COleDateTime m_Datum;
    CString m_strFirma;
    CString m_strProjektbezeichnung;
    int m_nNeuePosition = 0;
    int m_nVorhandenePosition = 0;
    CString m_strPositionsname;
    CString m_strBearbeiter;
    CString m_strPositionsnummer;
    PositionFactoryTable m_Factories;
    bool m_bNewProject;

private:
    void OnWeiter();
    void OnVorhandenePosition();
    void OnNeuePosition();
    // Makes or reopens the position the page names; false (with a message) when it cannot.
    bool ApplyPosition();
    void HandHeaderToView();
    void EnablePositionFields(bool enable);
    // The controls' texts into the fields, the radio choices kept as they are.
    void TakeTexts();
    CString DefaultPositionsnummer() const;

    bool m_bWriteFailed = false;
};
