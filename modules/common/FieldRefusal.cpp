#include "modules/common/FieldRefusal.h"

#include "core/Helpers.h"
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"

namespace {

// Set while a page's exchange or refusal of a left field runs; the message boxes it opens
// take the focus from the field the user moved to.
bool g_bLeaving = false;

bool Reachable(CDialog& page, int field) {
    const CWnd* control = page.GetDlgItem(field);
    return control && control->IsWindowEnabled() && control->IsWindowVisible();
}

} // namespace

void RefuseField(CDialog& page, int field, unsigned message) {
    AfxMessageBox(LoadResString(message).c_str(), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* control = page.GetDlgItem(field))
        page.GotoDlgCtrl(control);
}

bool AcceptFields(CDialog& page, const std::vector<FieldCheck>& checks) {
    for (const FieldCheck& c : checks)
        if (BreaksRule(c.value, c.rule) && Reachable(page, c.field)) {
            RefuseField(page, c.field, c.message);
            return false;
        }
    return true;
}

bool LeaveField(CDialog& page, int field, const FieldCheckList& checks) {
    if (g_bLeaving)
        return false;
    // Towards cancel, or after the page has ended, nothing is taken: the entries are dropped.
    const CWnd* focus = CWnd::GetFocus();
    const CWnd* cancel = page.GetDlgItem(IDCANCEL);
    if (!page.IsWindowVisible() ||
        (focus && cancel && focus->GetSafeHwnd() == cancel->GetSafeHwnd()))
        return false;
    g_bLeaving = true;
    bool ok = page.UpdateData(TRUE) != FALSE;
    // Zero is refused by "Weiter" only: a new page starts at zero and its fields may be
    // filled in any order.
    if (ok && checks)
        for (const FieldCheck& c : checks())
            if (c.field == field && BreaksRule(c.value, FieldRule::notNegative) &&
                Reachable(page, c.field)) {
                RefuseField(page, c.field, IDS_WERT_GROESSER_NULL);
                ok = false;
                break;
            }
    g_bLeaving = false;
    return ok;
}
