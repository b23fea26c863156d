#pragma once
// The dialog that opens or deletes a project file.
#include "platform/ui/Dialog.h"
#include "project/dialogs/AuftragListCtrl.h"

// "Auftrag öffnen": the project files of the project folder.
class CAuftragOeffnenDialog : public CDialog {
public:
    explicit CAuftragOeffnenDialog(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter opens the selection as "Öffnen" does; end code 1 always means a choice was made.
    void OnOK() override;

    CAuftragListCtrl m_AuftragList;

private:
    void OnOpen();
};
