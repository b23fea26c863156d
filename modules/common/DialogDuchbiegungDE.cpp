/*
 * Lets the input page's text reach the check box, which the base class ignores.
 */
#include "modules/common/DialogDuchbiegungDE.h"

CDialogDuchbiegungDE::CDialogDuchbiegungDE(CWnd* parent)
    : CDialogDuchbiegung(IDD_DURCHBIEGUNG_DE, parent) {}

void CDialogDuchbiegungDE::SetCheckText(const CString& text) {
    SetCheckBoxText(text);
}
