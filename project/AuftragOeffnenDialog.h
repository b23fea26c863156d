#pragma once
// The dialog that opens or deletes a project file.
#include "platform/ui/Dialog.h"
#include "project/AuftragListCtrl.h"

// "Auftrag öffnen": the project files of the project folder.
class CAuftragOeffnenDialog : public CDialog {
public:
    explicit CAuftragOeffnenDialog(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    CAuftragListCtrl m_AuftragList;

private:
    void OnOpen();
};
