#pragma once
// The Dutch wind page of the load-assumption dialog.
#include "ui/EavDialog.h"

class CLastannahmenNLModell;

// Child page 344 over the program-wide Dutch wind model: wind area, surroundings, building
// and element geometry.
class CDialogLastannahmenNL : public CEavDialog {
public:
    static constexpr UINT IDD = 344;
    explicit CDialogLastannahmenNL(CLastannahmenNLModell* model);

    // Checks and enabling always; field texts only when not idle.
    void UpdateControls(bool idle);
    // Takes h, b, t, r and z in this order; at the first refusal the message, the focus in
    // the field, false.
    bool Validate();
    CLastannahmenNLModell* GetModel() const { return m_pModel; }

    void OnCancel() override;

private:
    void OnMap();

    CLastannahmenNLModell* m_pModel;
};
