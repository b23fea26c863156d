/*
 * Builds the dialog pages of a calculation module, shows them one after another and offers to save
 * the position at the end. Start drops the old pages, calls the module's builder, puts the result
 * in m_pages, which owns the pages, and hands the same pointers to the view. RunModule then walks
 * m_pages by the result of each dialog; a finishing page leads to SavePosition, which gives
 * SavePositionInto to the save-as dialog as its action. Pages must be built before RunModule,
 * which does nothing on an empty list.
 */
#include "wizard/GUIManager.h"

#include "core/Helpers.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "project/Auftrag.h"
#include "project/dialogs/SaveAsDialog.h"
#include "project/ProjectError.h"
#include "ui/EavDialog.h"
#include "ui/ShellSeams.h"

namespace {

constexpr unsigned IDS_SAVE_CURRENT_POSITION = 33591;
constexpr unsigned IDS_SAVE_FAILED = 40801;
constexpr unsigned IDS_PROJECT_FILE_FAILED = 40803;
constexpr unsigned IDS_PROJECT_FILE_NOT_WRITTEN = 40602;

// A page that could not be shown ends its run.
constexpr INT_PTR kPageNotShown = -1;

} // namespace

CGUIManager& CGUIManager::GetInstance() {
    static CGUIManager manager;
    return manager;
}

CGUIManager::CGUIManager() {
    // The builders are copied here, so a default registered after this manager was made does not
    // reach it; SetModuleBuilder still does.
    for (int i = 0; i < kCalcModuleCount; ++i)
        m_builders[size_t(i)] = DefaultModulePageBuilder(CalcModule(i));
    m_saveAs = [](const SavePositionAction& save) {
        CSaveAsDialog dialog(nullptr);
        dialog.SetSaveAction(save);
        return dialog.DoModal() == IDOK;
    };
}

CGUIManager::~CGUIManager() {
    DeleteAll();
}

void CGUIManager::Start(CalcModule module) {
    DeleteAll();
    ModulePages pages;
    // The condition tests whether the slot holds a callable; an empty one leaves three null
    // pointers, so no page is added.
    if (const ModulePageBuilder& build = m_builders[size_t(module)])
        pages = build();
    AppendModulePages(pages);
    SetViewPages(pages);
}

void CGUIManager::StartPfostenFassade() {
    Start(CalcModule::PfostenFassade);
}

void CGUIManager::StartRiegelFassade() {
    Start(CalcModule::RiegelFassade);
}

void CGUIManager::StartPfostenFensterTuer() {
    Start(CalcModule::PfostenFensterTuer);
}

void CGUIManager::StartRiegelFensterTuer() {
    Start(CalcModule::RiegelFensterTuer);
}

void CGUIManager::StartZweifeldtraegerWind() {
    Start(CalcModule::ZweifeldtraegerWind);
}

void CGUIManager::StartSchraegdach() {
    Start(CalcModule::Schraegdach);
}

void CGUIManager::StartZweifeldtraegerDach() {
    Start(CalcModule::ZweifeldtraegerDach);
}

void CGUIManager::StartRiegelGlaslast() {
    Start(CalcModule::RiegelGlaslast);
}

void CGUIManager::StartArdolit() {
    Start(CalcModule::Ardolit);
}

void CGUIManager::StartLamelle() {
    Start(CalcModule::Lamelle);
}

void CGUIManager::StartWaermedehnung() {
    Start(CalcModule::Waermedehnung);
}

void CGUIManager::StartStatischeWerte() {
    Start(CalcModule::StatischeWerte);
}

// Takes the pages into m_pages in the order they are shown. Null pointers are left out because a
// null entry would end the run: with only input and result2 set, result2 follows the input page
// directly.
void CGUIManager::AppendModulePages(const ModulePages& pages) {
    if (pages.input)
        m_pages.push_back(pages.input);
    if (pages.result)
        m_pages.push_back(pages.result);
    if (pages.result2)
        m_pages.push_back(pages.result2);
}

void CGUIManager::DeleteAll() {
    // The view must not print through deleted pages.
    SetViewPages(ModulePages{});
    // The pointer leaves the list before the delete, so m_pages holds no dead page while a
    // destructor runs. Deleting a null entry has no effect.
    while (!m_pages.empty()) {
        CEavDialog* page = m_pages.back();
        m_pages.pop_back();
        delete page;
    }
}

CEavDialog* CGUIManager::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

void CGUIManager::SetViewPages(const ModulePages& pages) {
    m_viewPages = pages;
    SetActiveViewPages(pages.input, pages.result, pages.result2);
}

void CGUIManager::SetViewModuleTitle(const CString& title) {
    SetActiveViewModuleTitle(title);
}

ModulePageBuilder CGUIManager::SetModuleBuilder(CalcModule module, ModulePageBuilder builder) {
    ModulePageBuilder old = std::move(m_builders[size_t(module)]);
    m_builders[size_t(module)] = std::move(builder);
    return old;
}

CGUIManager::SaveAsDialog CGUIManager::SetSaveAsDialog(SaveAsDialog dialog) {
    SaveAsDialog old = std::move(m_saveAs);
    m_saveAs = std::move(dialog);
    return old;
}

void CGUIManager::RunModule() {
    if (m_pages.empty())
        return;
    int i = 0;
    for (;;) {
        // A last page that ends with "Weiter" ends the run.
        if (i >= GetPageCount())
            return;
        CEavDialog* page = m_pages[size_t(i)];
        if (!page)
            return;
        INT_PTR r = page->DoModal();
        if (r == kPageNext) {
            ++i;
        } else if (r == kPageBack) {
            // Back on page 0 makes i -1; the run ends before that is used as an index, with
            // nothing saved or closed.
            if (--i < 0)
                return;
        } else if (r == kPageCancel) {
            GetCurrentAuftrag().Close(false);
            return;
        } else if (r == kPageNotShown) {
            return;
        } else {
            // Every result not handled above comes here, and the run ends whether or not the
            // position gets saved.
            if (AfxMessageBox(LoadResString(IDS_SAVE_CURRENT_POSITION).c_str(),
                              MB_YESNO | MB_ICONQUESTION) == IDYES)
                SavePosition();
            return;
        }
    }
}

void CGUIManager::SavePosition() {
    // SetSaveAsDialog can set an empty function, and calling that would throw
    // std::bad_function_call; the save is skipped instead.
    if (m_saveAs)
        m_saveAs(&CGUIManager::SavePositionInto);
}

// Turns the failures caught here into a message and false, which keeps the save-as dialog open.
// Handlers are tried from top to bottom, so std::exception stays last or it could take errors that
// have a more exact text.
bool CGUIManager::SavePositionInto(const CString& auftrag, const CString& position,
                                   const CString& nummer) {
    CString reason;
    try {
        return GetCurrentAuftrag().SavePositionToFile(auftrag, position, nummer);
    } catch (const CProjectError& e) {
        // The project file could not be read; the text says why.
        reason = e.GetText();
    } catch (const CArchiveException&) {
        reason = LoadResString(IDS_PROJECT_FILE_FAILED);
    } catch (const std::exception&) {
        // Read failures come as CProjectError: this is the write.
        reason = LoadResStringFormat(IDS_PROJECT_FILE_NOT_WRITTEN,
                                     CAuftrag::GetProjectFilePath(auftrag).str());
    }
    CString text = LoadResStringFormat(IDS_SAVE_FAILED, auftrag.str()) + L"\n" + reason;
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    return false;
}
