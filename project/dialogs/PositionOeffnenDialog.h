#pragma once
// The dialog that chooses, deletes or renumbers a position of the current project.
#include "platform/ui/Dialog.h"
#include "project/dialogs/PositionListCtrl.h"

// "Position öffnen": the saved positions of the current project.
class CPositionOeffnenDialog : public CDialog {
public:
    explicit CPositionOeffnenDialog(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter opens the selection as "Öffnen" does; end code 1 always means a choice was made.
    void OnOK() override;

    // The chosen position, after OK.
    const CString& GetSelectedName() const { return m_strName; }
    const CString& GetSelectedNummer() const { return m_strNummer; }
    const CString& GetSelectedProgramm() const { return m_strProgramm; }

    CPositionListCtrl m_PositionList;

private:
    void OnOpen();
    void OnNumber();

    CString m_strName;
    CString m_strNummer;
    CString m_strProgramm;
};
