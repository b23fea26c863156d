#include "app/AboutDlg.h"

#include "core/Helpers.h"
#include "core/Variante.h"
#include "platform/Version.h"
#include "platform/frame/WinApp.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Static.h"

CAboutDlg::CAboutDlg() : CDialog(100, nullptr) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* disclaimer = GetDlgItem(1097)) {
        disclaimer->SetWindowText(LoadResString(33589).c_str());
        disclaimer->EnableWindow(FALSE);
    }
    if (auto* icon = static_cast<CStatic*>(GetDlgItem(1169)))
        icon->SetIcon(LoadResIcon(128));

    CString version, copyright;
    // Without a product version, both labels keep the text of the dialog template.
    if (QueryProgramVersionValue(L"\\StringFileInfo\\040704b0\\ProductVersion", version)) {
        QueryProgramVersionValue(L"\\StringFileInfo\\040704b0\\LegalCopyright", copyright);
        CString line;
        // %hs because __DATE__ is a narrow string inside a wide format.
        line.Format(L"%s, Version %s, Build %hs", AfxGetApp()->GetAppName().GetString(),
                    version.GetString(), __DATE__);
        SetDlgItemText(1176, line);
        SetDlgItemText(1168, CVariante::Instance().IsBrevan()
                                 ? CString(LoadResString(32802)).GetString()
                                 : copyright.GetString());
    }
    return TRUE;
}
