/*
 * Edits a wind speed as text and passes it to the converter model, which accepts or refuses it.
 * RunWindGeschwindigkeit attaches the shared model to the caller's data, runs the dialog modally
 * and detaches the model again.
 */
#include "loads/dialogs/DialogWindGeschwindigkeit.h"

#include "loads/dialogs/LoadPageControls.h"
#include "loads/WindGeschwindigkeitModell.h"
#include "platform/MessageBox.h"

namespace {
constexpr int IDC_SPEED = 1108;
} // namespace

CDialogWindGeschwindigkeit::CDialogWindGeschwindigkeit(CWindGeschwindigkeitModell* model)
    : CDialog(IDD), m_pModel(model) {}

BOOL CDialogWindGeschwindigkeit::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateControls(false);
    return TRUE;
}

void CDialogWindGeschwindigkeit::UpdateControls(bool idle) {
    // Idle calls leave the field alone: rewriting it from the model would overwrite a speed still
    // being typed.
    if (!idle)
        SetPageControlText(*this, IDC_SPEED, m_pModel->GetSpeedText());
}

void CDialogWindGeschwindigkeit::OnOK() {
    std::wstring error;
    if (!m_pModel->SetSpeedText(PageControlText(*this, IDC_SPEED), error)) {
        RefusePageField(*this, IDC_SPEED, error);
        return;
    }
    EndDialog(IDOK);
}

LRESULT CDialogWindGeschwindigkeit::OnKickIdle(WPARAM, LPARAM) {
    UpdateControls(true);
    return 0;
}

bool RunWindGeschwindigkeit(la::CLastDatSpec* data) {
    CWindGeschwindigkeitModell& model = CWindGeschwindigkeitModell::Instance();
    model.Attach(data);
    CDialogWindGeschwindigkeit dialog(&model);
    // Kept in a variable so that Detach runs after OK and after cancel alike.
    const bool confirmed = dialog.DoModal() == IDOK;
    model.Detach();
    return confirmed;
}
