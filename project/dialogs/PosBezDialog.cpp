#include "project/dialogs/PosBezDialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "project/PositionDescription.h"

CPosBezDialog::CPosBezDialog(CWnd* parent) : CDialog(kTemplateId, parent) {}

BOOL CPosBezDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* edit = GetDlgItem(kTextId))
        GotoDlgCtrl(edit);
    // The focus was set here.
    return FALSE;
}

void CPosBezDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kTextId, m_strBezeichnung);
    // A longer stored text is shown whole rather than cut; OK then asks for a shorter one.
    if (dx->m_bSaveAndValidate || m_strBezeichnung.GetLength() <= kMaxChars)
        DDV_MaxChars(dx, m_strBezeichnung, kMaxChars);
}

void InstallPosBezDialog() {
    SetPositionDescriptionHandler([](const CString& in, CString& out) {
        CPosBezDialog dialog;
        dialog.m_strBezeichnung = in;
        if (dialog.DoModal() != IDOK)
            return false;
        out = dialog.m_strBezeichnung;
        return true;
    });
}
