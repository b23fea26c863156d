/*
 * Lets the user enter velocity pressure and coefficient directly, or work out the pressure through
 * a wind speed converter. The model holds the values: UpdateControls writes them into the fields
 * and Validate takes them back. The page has no ending of its own, so Enter and cancel are
 * redirected.
 */
#include "loads/dialogs/DialogLastannahmenBw.h"

#include "core/InfoDocuments.h"
#include "loads/dialogs/DialogWindGeschwindigkeit.h"
#include "loads/dialogs/LoadPageControls.h"
#include "loads/LastannahmenBwModell.h"
#include "platform/MessageBox.h"

namespace {
constexpr int IDC_PRESSURE = 1107;
constexpr int IDC_COEFFICIENT = 1108;
constexpr int IDC_SPEED = 1233;
constexpr int IDC_HELP = 1315;
} // namespace

DialogLastannahmenBw::DialogLastannahmenBw(CLastannahmenBwModell* model)
    : CDialog(IDD), m_pModel(model) {
    MapCommand(IDC_SPEED, [this] { OnSpeed(); });
    MapCommand(IDC_HELP, [this] { OnHelp(); });
}

void DialogLastannahmenBw::UpdateControls(bool idle) {
    if (idle)
        return;
    SetPageControlText(*this, IDC_PRESSURE, m_pModel->GetPressureText());
    SetPageControlText(*this, IDC_COEFFICIENT, m_pModel->GetCoefficientText());
}

// The fields are stored one after the other, so a refused coefficient does not undo a pressure
// already taken.
bool DialogLastannahmenBw::Validate() {
    std::wstring error;
    if (!m_pModel->SetPressureText(PageControlText(*this, IDC_PRESSURE), error)) {
        RefusePageField(*this, IDC_PRESSURE, error);
        return false;
    }
    if (!m_pModel->SetCoefficientText(PageControlText(*this, IDC_COEFFICIENT), error)) {
        RefusePageField(*this, IDC_COEFFICIENT, error);
        return false;
    }
    return true;
}

// Replaces the default handling, which would end this child page as if it were a dialog of its
// own.
void DialogLastannahmenBw::OnOK() {
    NextDlgCtrl();
}

void DialogLastannahmenBw::OnCancel() {
    // Looks to the parent like a click on its own cancel button, so the whole dialog closes by its
    // usual path.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

void DialogLastannahmenBw::OnSpeed() {
    // A typed q that is refused leaves the stored one; the converter starts from that.
    std::wstring ignored;
    // The result is dropped on purpose, so no message appears before the converter opens.
    m_pModel->SetPressureText(PageControlText(*this, IDC_PRESSURE), ignored);
    if (RunWindGeschwindigkeit(m_pModel->GetData()))
        UpdateControls(false);
}

void DialogLastannahmenBw::OnHelp() {
    OpenPressureCoefficientHelp();
}

void OpenPressureCoefficientHelp() {
    OpenInfoDocument(L"cp", false);
}
