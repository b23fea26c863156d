/*
 * Reads, writes and switches a page's controls by their id. Showing, enabling, checking and
 * focusing look the control up first and do nothing when it is absent, so a caller need not test
 * for it.
 */
#include "loads/dialogs/LoadPageControls.h"

#include "platform/MessageBox.h"
#include "platform/ui/Wnd.h"

void ShowPageControl(CWnd& page, int id, bool show) {
    if (CWnd* c = page.GetDlgItem(id))
        c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnablePageControl(CWnd& page, int id, bool enable) {
    if (CWnd* c = page.GetDlgItem(id))
        c->EnableWindow(enable ? TRUE : FALSE);
}

void CheckPageControl(CWnd& page, int id, bool check) {
    if (page.GetDlgItem(id))
        page.CheckDlgButton(id, check ? BST_CHECKED : BST_UNCHECKED);
}

std::wstring PageControlText(const CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text.str();
}

void SetPageControlText(CWnd& page, int id, const std::wstring& text) {
    page.SetDlgItemText(id, text.c_str());
}

void RefusePageField(CWnd& page, int id, const std::wstring& message) {
    // The message box is modal and holds the focus until it closes, so the field can get the focus
    // only afterwards.
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONSTOP);
    if (CWnd* c = page.GetDlgItem(id))
        c->SetFocus();
}
