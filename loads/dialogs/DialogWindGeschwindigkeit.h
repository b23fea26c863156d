#pragma once
// The wind-speed converter: a speed in km/h sets the velocity pressure of specified values.
#include "platform/ui/Dialog.h"

class CWindGeschwindigkeitModell;
namespace la {
class CLastDatSpec;
}

// Dialog 241 "Windgeschwindigkeit" over the program-wide converter model.
class CDialogWindGeschwindigkeit : public CDialog {
public:
    static constexpr UINT IDD = 241;
    explicit CDialogWindGeschwindigkeit(CWindGeschwindigkeitModell* model);

    BOOL OnInitDialog() override;
    void UpdateControls(bool idle);
    // Takes the typed speed; stays open with a message when it is refused.
    void OnOK() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM count) override;

private:
    CWindGeschwindigkeitModell* m_pModel;
};

// Runs the converter on data; true when the user confirmed a speed (q is then set).
bool RunWindGeschwindigkeit(la::CLastDatSpec* data);
