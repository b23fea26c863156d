#pragma once
// The specified-values page of the load-assumption dialog: velocity pressure and coefficient.
#include "platform/ui/Dialog.h"

class CLastannahmenBwModell;

// Child page 342 over the program-wide specified-values model.
class DialogLastannahmenBw : public CDialog {
public:
    static constexpr UINT IDD = 342;
    explicit DialogLastannahmenBw(CLastannahmenBwModell* model);

    // Field texts only when not idle, so typed text is never overwritten.
    void UpdateControls(bool idle);
    // Takes q, then cp; at the first refusal the message, the focus in the field, false.
    bool Validate();
    CLastannahmenBwModell* GetModel() const { return m_pModel; }

    // Enter moves the focus; cancel is the load-assumption dialog's.
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSpeed();
    void OnHelp();

    CLastannahmenBwModell* m_pModel;
};

// Opens the document "cp*.pdf" of the program's language from the help-documents folder;
// nothing when there is none, a message when no program shows it.
void OpenPressureCoefficientHelp();
