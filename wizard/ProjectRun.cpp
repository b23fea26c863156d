// The project run of the GUI manager: the project page and the pages of its positions.
#include "core/Helpers.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/EavDialog.h"
#include "wizard/DialogAuftrag.h"
#include "wizard/GUIManager.h"

namespace {

constexpr unsigned IDS_NEXT_POSITION = 33585;
constexpr unsigned IDS_PROJECT_NOT_SAVED = 40804;
constexpr INT_PTR kPageNotShown = -1;

CEavDialog* MakeProjectPage(int mode) {
    return new CDialogAuftrag(mode == 1, nullptr);
}

// Ends the project with its save questions; a project file that cannot be written is reported,
// and the project stays open so that nothing is lost.
void CloseProject(CAuftrag& auftrag) {
    try {
        auftrag.Close(true);
    } catch (const CFileException&) {
        AfxMessageBox(
            LoadResStringFormat(IDS_PROJECT_NOT_SAVED, auftrag.m_strAuftragsnummer.str()).c_str(),
            MB_OK | MB_ICONSTOP);
    }
}

} // namespace

CGUIManager::ProjectPageFactory CGUIManager::SetProjectPageFactory(ProjectPageFactory factory) {
    ProjectPageFactory old = std::move(m_projectPage);
    m_projectPage = std::move(factory);
    return old;
}

void CGUIManager::StartAuftrag(int mode) {
    StartAuftrag(m_projectPage ? m_projectPage(mode) : MakeProjectPage(mode));
}

void CGUIManager::StartAuftrag(CEavDialog* firstPage) {
    DeleteAll();
    m_pages.push_back(firstPage);
}

void CGUIManager::DeleteAllButFirst() {
    // Only module pages stand behind the first page; the view loses them.
    SetViewPages(ModulePages{});
    while (m_pages.size() > 1) {
        CEavDialog* page = m_pages.back();
        m_pages.pop_back();
        delete page;
    }
}

void CGUIManager::CreatePagesForPosition() {
    const CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    CalcModule module{};
    ModulePages pages;
    if (position && ModuleOfPosition(*position, module))
        if (const ModulePageBuilder& build = m_builders[size_t(module)])
            pages = build();
    SetViewPages(pages);
    if (position)
        SetViewModuleTitle(position->m_strProgramm);
    if (!pages.input && !pages.result) {
        // Empty entries end the run when it reaches them.
        m_pages.push_back(nullptr);
        m_pages.push_back(nullptr);
        return;
    }
    AppendModulePages(pages);
}

void CGUIManager::Run() {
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
            --i;
        } else if (r == kPageFinish) {
            CAuftrag& auftrag = GetCurrentAuftrag();
            if (AfxMessageBox(LoadResString(IDS_NEXT_POSITION).c_str(),
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
                auftrag.CloseCurrentPosition();
                i = 0;
                continue;
            }
            CloseProject(auftrag);
            return;
        } else if (r == kPageCancel) {
            GetCurrentAuftrag().Close(false);
            return;
        } else if (r == kPageNotShown) {
            // Shown again, it would fail again.
            return;
        }
        if (i < 0)
            return;
    }
}
