/*
 * Forwards data exchange and initialisation to CDialog; RunPlz opens no dialog, returns false and
 * leaves the caller's record as it was.
 */
#include "loads/Plz.h"

CPlz::CPlz(CWnd* parent) : CDialog(242, parent) {}

void CPlz::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
}
BOOL CPlz::OnInitDialog() {
    return CDialog::OnInitDialog();
}
void CPlz::OnOK() {}
void CPlz::FilterByPlz(const CString&) {}
void CPlz::FilterByName(const CString&) {}
void CPlz::OnPlzChanged() {}
void CPlz::OnNameChanged() {}
void CPlz::OnMap() {}
void CPlz::OnDblClk(NMHDR*, LRESULT*) {}

bool RunPlz(CPlzRecord&) {
    return false;
}
