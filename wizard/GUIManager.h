#pragma once
// The pages of the current run and the loops that run them.
#include "platform/Object.h"
#include "platform/String.h"
#include "wizard/ModulePages.h"

#include <array>
#include <functional>
#include <vector>

class CEavDialog;

// Owns the ordered pages of the current module run or project run and runs them modally by
// the page protocol.
class CGUIManager : public CObject {
public:
    static CGUIManager& GetInstance();
    CGUIManager();
    ~CGUIManager() override;
    CGUIManager(const CGUIManager&) = delete;
    CGUIManager& operator=(const CGUIManager&) = delete;

    // Builders of the module runs: each deletes all pages, makes the module's pages and hands
    // them to the view.
    void StartPfostenFassade();
    void StartRiegelFassade();
    void StartPfostenFensterTuer();
    void StartRiegelFensterTuer();
    void StartZweifeldtraegerWind();
    void StartSchraegdach();
    void StartZweifeldtraegerDach();
    void StartRiegelGlaslast();
    void StartArdolit();
    void StartLamelle();
    void StartWaermedehnung();
    void StartStatischeWerte();
    void Start(CalcModule module);

    // Deletes every page, the last first.
    void DeleteAll();
    // The module run: until the run leaves its pages; at "Beenden" the position may be saved
    // into a project file.
    void RunModule();

    // The project run: page 0 is the project page of a new (1) or an opened (0) project.
    void StartAuftrag(int mode);
    // As StartAuftrag with the given first page, which the manager owns from now on.
    void StartAuftrag(CEavDialog* firstPage);
    // Appends the pages of the current position's module behind the pages in the list.
    void CreatePagesForPosition();
    // Deletes every page but the first, the last first.
    void DeleteAllButFirst();
    // The project run: page 0 and the pages of the positions behind it.
    void Run();

    int GetPageCount() const { return int(m_pages.size()); }
    // The page at the index; null for an empty entry.
    CEavDialog* GetPage(int index) const;
    // The pages the view prints from, as last handed to it.
    const ModulePages& GetViewPages() const { return m_viewPages; }

    // Replaces the builder of a module's pages (tests, or a module that is not linked in);
    // returns the previous one.
    ModulePageBuilder SetModuleBuilder(CalcModule module, ModulePageBuilder builder);
    // Saves the current position into a project under a name and number; false when it was
    // not saved, the user having been told why.
    using SavePositionAction =
        std::function<bool(const CString& auftrag, const CString& position, const CString& nummer)>;
    // The save-as dialog of a module run: runs the action on OK and stays open until it
    // succeeds; true when the position was saved, false when the user cancelled.
    using SaveAsDialog = std::function<bool(const SavePositionAction& save)>;
    SaveAsDialog SetSaveAsDialog(SaveAsDialog dialog);
    // Makes the project page of a project run for the mode.
    using ProjectPageFactory = std::function<CEavDialog*(int mode)>;
    ProjectPageFactory SetProjectPageFactory(ProjectPageFactory factory);

private:
    void AppendModulePages(const ModulePages& pages);
    // Tells the active view which pages it prints from.
    void SetViewPages(const ModulePages& pages);
    void SetViewModuleTitle(const CString& title);
    // Saves the current position at the end of a module run through the save-as dialog.
    void SavePosition();
    // Saves the current position into the project; a failure is shown and writes nothing.
    static bool SavePositionInto(const CString& auftrag, const CString& position,
                                 const CString& nummer);

    std::vector<CEavDialog*> m_pages;
    ModulePages m_viewPages;
    std::array<ModulePageBuilder, kCalcModuleCount> m_builders;
    SaveAsDialog m_saveAs;
    ProjectPageFactory m_projectPage;
};
