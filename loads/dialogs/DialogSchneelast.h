#pragma once
// The snow dialog: snow load zone and site altitude, or a typed ground snow load.
#include "platform/ui/Dialog.h"

class CSchneelastModell;

// Dialog 271 "Schneelast" over the program-wide snow model; it keeps no data of its own.
class CDialogSchneelast : public CDialog {
public:
    static constexpr UINT IDD = 271;
    CDialogSchneelast();

    BOOL OnInitDialog() override;
    // Checks, enabling and visibility always; field texts only when not from idle.
    void UpdateControls(bool fromIdle);
    // Takes the altitude (zone mode) and the typed load (typed mode); at a refusal the
    // message, the focus in the field, false.
    bool ValidateInput();
    void OnOK() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

private:
    void OnMap();
    void OnPostalCode();
    // After a zone was chosen on the map or by place: the controls and the stored altitude.
    void ShowChosenZone();

    CSchneelastModell* m_pModel;
};
