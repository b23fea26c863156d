#pragma once
// Presenter of the options dialog: holds the edited settings and applies them.
#include "app/ViewOptions.h"
#include "core/ObjectBase.h"
#include "platform/String.h"

#include <cstdint>
#include <functional>

namespace kavero {

// What the options dialog's window forwards to its presenter.
struct IPresenterOptions : IObjectBase {
    virtual void SetView(IViewOptions* view) = 0;
    virtual void InitView() = 0;
    virtual void OnOk() = 0;
    virtual void OnCancel() = 0;
    virtual void OnBrowseFolder() = 0;
    virtual void OnUnitMm() = 0;
    virtual void OnUnitCm() = 0;
    virtual void OnResetFolder() = 0;
    virtual void OnLanguageChanged(int index) = 0;
    virtual void Release() = 0;
};

// Browse result codes: a folder was chosen, the user cancelled, the browser could not run.
enum BrowseFolderResult { kBrowseChosen = 0, kBrowseCancelled = 1, kBrowseFailed = 2 };

// Runs a folder browser owned by owner, starting at folder; fills chosen on kBrowseChosen.
using FolderBrowser = std::function<int(HWND owner, const CString& folder, CString& chosen)>;

// The options presenter over the settings services.
class CPresenterOptions : public IPresenterOptions {
public:
    // Takes the current settings: user-data folder, display unit, language and country.
    CPresenterOptions();

    void SetView(IViewOptions* view) override;
    void InitView() override;
    void OnOk() override;
    void OnCancel() override;
    void OnBrowseFolder() override;
    void OnUnitMm() override;
    void OnUnitCm() override;
    void OnResetFolder() override;
    void OnLanguageChanged(int index) override;
    void Release() override;

    int GetLanguage() const { return m_nLanguage; }
    const CString& GetFolder() const { return m_strFolder; }
    bool GetUseCm() const { return m_bUseCm != 0; }

    // Replaces the folder browser (tests); an empty browser restores the platform's.
    static FolderBrowser SetFolderBrowser(FolderBrowser browser);

private:
    int32_t m_nLanguage;
    CString m_strFolder;
    uint8_t m_bUseCm;
    int32_t m_nCountry;
    IViewOptions* m_pView = nullptr;
};

} // namespace kavero
