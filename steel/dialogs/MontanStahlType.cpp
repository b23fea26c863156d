/*
 * Asks for a profile kind with five radio buttons, each of which stores its kind as soon as it is
 * clicked, so nothing has to be read back on OK.
 */
#include "steel/dialogs/MontanStahlType.h"

#include "platform/MessageBox.h"

namespace {
// The position in this array is the kind handed out, so reordering the ids changes the results.
constexpr int kRadioIds[] = {1322, 1284, 1341, 1324, 1325};
} // namespace

CMontanStahlType::CMontanStahlType() : CDialog(IDD_MONTANSTAHL_TYP, nullptr) {
    for (int kind = 0; kind < 5; ++kind)
        MapCommand(UINT(kRadioIds[kind]), [this, kind] { m_nKind = kind; });
}

BOOL CMontanStahlType::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckDlgButton(kRadioIds[0], BST_CHECKED);
    m_nKind = 0;
    return TRUE;
}

bool RunMontanStahlType(int* kind) {
    CMontanStahlType dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    if (kind)
        *kind = dialog.GetKind();
    return true;
}
