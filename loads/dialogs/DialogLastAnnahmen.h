#pragma once
// The load-assumption dialog: no wind load, the country's rule, or values entered directly.
#include "loads/dialogs/DialogLastannahmenBw.h"
#include "loads/dialogs/DialogLastannahmenNL.h"
#include "loads/dialogs/DialogLastannahmenWZ.h"
#include "ui/EavDialog.h"

class CLastannahmenAuswahl;

// Dialog 240 "Lastannahmen" with the page of the chosen mode at its placeholder.
class CDialogLastAnnahmen : public CEavDialog {
public:
    static constexpr UINT IDD = 240;
    CDialogLastAnnahmen();

    BOOL OnInitDialog() override;
    void UpdateControls(bool idle);
    // The page of the mode takes its fields; false when one was refused.
    bool Validate();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

    DialogLastannahmenBw m_pageBw;
    CDialogLastannahmenWZ m_pageWZ;
    CDialogLastannahmenNL m_pageNL;

private:
    void OnMode(uint32_t mode);
    void OnConfirm();
    // The country rule's data must give a velocity pressure; else the reason is shown.
    bool CheckEvaluation();
    void OnWindInfo();
    // The page of the country rule (null for a country without one).
    CEavDialog* CountryPage();

    CLastannahmenAuswahl* m_pAuswahl;
};
