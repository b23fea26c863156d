#pragma once
// The window of the options dialog: shows the presenter's values and forwards the user's
// actions to it.
#include "app/PresenterOptions.h"
#include "app/ViewOptions.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

// Dialog 341 "Optionen / Einstellungen".
class DialogOptions : public CDialog, public kavero::IViewOptions {
public:
    // Hands itself to the presenter.
    explicit DialogOptions(kavero::IPresenterOptions* presenter);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    void SetLanguages(const std::vector<CString>& names, int select) override;
    void SetFolderText(const CString& text) override;
    HWND GetWindowHandle() override;
    void CloseOk() override;
    void CloseCancel() override;
    void CheckMm() override;
    void CheckCm() override;
    void Release() override;

private:
    CEdit m_editFolder;
    CComboBox m_comboLanguage;
    kavero::IPresenterOptions* m_pPresenter;
};
