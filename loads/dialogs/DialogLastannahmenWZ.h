#pragma once
// The German wind page of the load-assumption dialog.
#include "ui/EavDialog.h"

class CLastannahmenWZModell;

// Child page 343 over the program-wide German wind model: wind zone, terrain, plan, building
// and element geometry, site altitude.
class CDialogLastannahmenWZ : public CEavDialog {
public:
    static constexpr UINT IDD = 343;
    explicit CDialogLastannahmenWZ(CLastannahmenWZModell* model);

    // Checks, enabling and visibility always; field texts only when not idle.
    void UpdateControls(bool idle);
    // Takes h, b, t, r, z and the altitude in this order; at the first refusal the message,
    // the focus in the field, false.
    bool Validate();
    CLastannahmenWZModell* GetModel() const { return m_pModel; }

    void OnCancel() override;

private:
    void OnMap();
    void OnPostalCode();
    void OnDefinitions();

    CLastannahmenWZModell* m_pModel;
};
