#pragma once
// The about box of the menu "?".
#include "platform/ui/Dialog.h"

// Disclaimer, icon, version line and copyright of the program.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};
