/*
 * Acts as a passive view: control events go to the presenter, which answers through the setters
 * and close methods here. The dialog holds no option values outside its controls.
 */
#include "app/DialogOptions.h"

#include "platform/MessageBox.h"
#include "platform/ui/DataExchange.h"

DialogOptions::DialogOptions(kavero::IPresenterOptions* presenter)
    : CDialog(341, nullptr), m_pPresenter(presenter) {
    // The presenter is used at once and by every handler, so it must not be null and must outlive
    // them.
    m_pPresenter->SetView(this);
    MapCommand(1354, [this] { m_pPresenter->OnUnitMm(); });
    MapCommand(1355, [this] { m_pPresenter->OnUnitCm(); });
    MapCommand(1361, [this] { m_pPresenter->OnBrowseFolder(); });
    MapCommand(1363, [this] { m_pPresenter->OnResetFolder(); });
    MapControl(CBN_SELCHANGE, 1370,
               [this] { m_pPresenter->OnLanguageChanged(m_comboLanguage.GetCurSel()); });
}

void DialogOptions::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1362, m_editFolder);
    DDX_Control(dx, 1370, m_comboLanguage);
}

BOOL DialogOptions::OnInitDialog() {
    // The base call attaches the member controls through DoDataExchange; InitView can fill them
    // only afterwards.
    CDialog::OnInitDialog();
    m_pPresenter->InitView();
    return TRUE;
}

// The base is not called, so the dialog stays open until the presenter calls CloseOk.
void DialogOptions::OnOK() {
    m_pPresenter->OnOk();
}

void DialogOptions::OnCancel() {
    m_pPresenter->OnCancel();
}

void DialogOptions::SetLanguages(const std::vector<CString>& names, int select) {
    m_comboLanguage.ResetContent();
    for (const CString& name : names)
        m_comboLanguage.AddString(name);
    m_comboLanguage.SetCurSel(select);
}

void DialogOptions::SetFolderText(const CString& text) {
    m_editFolder.SetWindowText(text);
}

HWND DialogOptions::GetWindowHandle() {
    return m_hWnd;
}

void DialogOptions::CloseOk() {
    EndDialog(IDOK);
}

void DialogOptions::CloseCancel() {
    EndDialog(IDCANCEL);
}

void DialogOptions::CheckMm() {
    CheckRadioButton(1354, 1355, 1354);
}

void DialogOptions::CheckCm() {
    CheckRadioButton(1354, 1355, 1355);
}

void DialogOptions::Release() {
    // Requires an object created with new, which nobody touches afterwards.
    delete this;
}
