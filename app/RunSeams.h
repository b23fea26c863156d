#pragma once
// What the main frame, the view and the start-up call of the page runs, dialogs and splash
// of their neighbours. Each call goes through a replaceable handler (tests record them);
// the default handlers are the neighbours' own code.
#include "platform/String.h"
#include "platform/ui/Rect.h"
#include "wizard/ModulePages.h"

#include <functional>

class CDC;
class CEavDialog;

// The neighbours' entry points as the shell calls them.
struct RunSeams {
    // Builds the module's pages and runs them (a module run).
    std::function<void(CalcModule)> runModule;
    // The project wizard: page 0 of a new (true) or an opened project, then its run.
    std::function<void(bool newProject)> runProject;
    // The open-project dialog; true on OK.
    std::function<bool()> openProjectDialog;
    // The profile manager dialog; its end code.
    std::function<int()> profileManagerDialog;
    // The steel-profile manager.
    std::function<void()> steelProfileManager;
    // The contacts dialog.
    std::function<void()> contactsDialog;
    // The splash page before the main window.
    std::function<void()> splash;
    // Asks for the profile data file when the program folder has none (default extension,
    // proposed name, filter); true with the chosen path.
    std::function<bool(const CString&, const CString&, const CString&, CString&)>
        profileDataFileDialog;
    // Prints a page's part of the calculation sheet and moves the rectangle's top below it.
    std::function<void(CEavDialog*, CDC*, CRect&)> printPage;
    // The page is the thermal-expansion result page.
    std::function<bool(CEavDialog*)> isThermalExpansionResult;
};

// The seams in use.
RunSeams& GetRunSeams();
// Replaces the seams (tests); returns the previous ones.
RunSeams SetRunSeams(RunSeams seams);
// The program's own seams.
RunSeams DefaultRunSeams();
