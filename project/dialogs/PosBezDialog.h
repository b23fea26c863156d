#pragma once
// The small dialog that asks for the text of a position.
#include "platform/ui/Dialog.h"

// "Bezeichnung der Position": one edit field of at most 30 characters, OK and cancel.
class CPosBezDialog : public CDialog {
public:
    static constexpr UINT kTemplateId = 303;
    static constexpr int kTextId = 1312;
    static constexpr int kMaxChars = 30;

    explicit CPosBezDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString m_strBezeichnung;
};

// Makes the dialog the one that AskPositionDescription shows (the application installs it
// at start-up).
void InstallPosBezDialog();
