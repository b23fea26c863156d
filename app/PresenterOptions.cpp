/*
 * Edits copies of the settings while the options dialog is open and passes them to the settings
 * services on OK. The constructor takes the current values, SetView must supply the window before
 * InitView can fill it, and the event methods change only the copies, so cancelling needs no undo.
 * The replaceable folder browser is shared by all presenters.
 */
#include "app/PresenterOptions.h"

#include "app/FolderBrowser.h"
#include "core/AreaManager.h"
#include "core/LanguageManager.h"
#include "core/MassManager.h"
#include "core/PathManager.h"
#include "loads/LastDatManager.h"

namespace kavero {

namespace {
// Built on first use; while it is empty, OnBrowseFolder uses BrowseForFolder.
FolderBrowser& CustomBrowser() {
    static FolderBrowser browser;
    return browser;
}
} // namespace

FolderBrowser CPresenterOptions::SetFolderBrowser(FolderBrowser browser) {
    FolderBrowser old = std::move(CustomBrowser());
    CustomBrowser() = std::move(browser);
    return old;
}

// The unit flag is the inverse of the service's mode: mode 0 gives m_bUseCm 1, and OnOk maps it
// back to 0.
CPresenterOptions::CPresenterOptions()
    : m_nLanguage(CLanguageManager::Instance().GetLanguage()),
      m_strFolder(pm::CPathManager::GetInstance().GetUserDataDir()),
      m_bUseCm(CMassManager::Instance().mode == 0 ? 1 : 0),
      m_nCountry(CAreaManager::Instance().GetArea()) {}

void CPresenterOptions::SetView(IViewOptions* view) {
    m_pView = view;
}

void CPresenterOptions::InitView() {
    if (!m_pView)
        return;
    const auto languages = CLanguageManager::Instance().GetLanguageList();
    std::vector<CString> names;
    // If the current language is not in the list, the first entry is shown but m_nLanguage keeps
    // its value. With duplicates the first match counts.
    int select = 0;
    bool found = false;
    for (size_t i = 0; i < languages.size(); ++i) {
        names.push_back(languages[i].first);
        if (!found && languages[i].second == m_nLanguage) {
            select = static_cast<int>(i);
            found = true;
        }
    }
    m_pView->SetLanguages(names, select);
    m_pView->SetFolderText(m_strFolder);
    if (m_bUseCm)
        m_pView->CheckCm();
    else
        m_pView->CheckMm();
}

void CPresenterOptions::OnOk() {
    // Reads the area before SetArea below replaces it.
    CLastDatManager::Instance().SetArea(static_cast<UINT>(CAreaManager::Instance().GetArea()));
    // In memory only; the display-unit service writes it at the end of the program.
    CMassManager::Instance().mode = m_bUseCm ? 0 : 1;
    CLanguageManager::Instance().SetLanguage(m_nLanguage);
    CAreaManager::Instance().SetArea(m_nCountry);
    pm::CPathManager::GetInstance().SetUserDataDir(m_strFolder);
    if (m_pView)
        m_pView->CloseOk();
}

void CPresenterOptions::OnCancel() {
    if (m_pView)
        m_pView->CloseCancel();
}

void CPresenterOptions::OnBrowseFolder() {
    CString start = m_strFolder;
    // Only the copy is normalized, so a cancelled browse leaves the folder text as it was.
    NormalizeDirectory(start);
    CString chosen;
    HWND owner = m_pView ? m_pView->GetWindowHandle() : nullptr;
    const int result = CustomBrowser() ? CustomBrowser()(owner, start, chosen)
                                       : BrowseForFolder(owner, start, chosen);
    // Cancelling and a browser failure are treated alike: the old folder stays.
    if (result != kBrowseChosen)
        return;
    m_strFolder = chosen;
    if (m_pView)
        m_pView->SetFolderText(m_strFolder);
}

void CPresenterOptions::OnUnitMm() {
    m_bUseCm = 0;
}

void CPresenterOptions::OnUnitCm() {
    m_bUseCm = 1;
}

void CPresenterOptions::OnResetFolder() {
    // Changes the edited copy only; the service learns of it in OnOk.
    m_strFolder = pm::CPathManager::GetInstance().GetAppDataDir();
    if (m_pView)
        m_pView->SetFolderText(m_strFolder);
}

void CPresenterOptions::OnLanguageChanged(int index) {
    const auto languages = CLanguageManager::Instance().GetLanguageList();
    // The index refers to the list order used in InitView; -1 for no selection is ignored.
    if (index >= 0 && index < static_cast<int>(languages.size()))
        m_nLanguage = languages[index].second;
}

void CPresenterOptions::Release() {
    delete static_cast<IObject*>(this);
}

} // namespace kavero
