/*
 * Connects the application shell to the wizard, the dialogs and page printing through one set of
 * replaceable functions. DefaultRunSeams fills every entry with a small adapter, GetRunSeams
 * builds that set on first use and hands out the one shared instance, and SetRunSeams exchanges it
 * as a whole and returns the old set, which can be passed back to restore it.
 */
#include "app/RunSeams.h"

#include "app/DlgAnsprechpartner.h"
#include "app/KaveroApp.h"
#include "app/StartDialog.h"
#include "core/Helpers.h"
#include "database/dialogs/ProfileManagerDialog.h"
#include "modules/waermedehnung/ErgebnisseWaermedehnung.h"
#include "platform/frame/FileDialog.h"
#include "project/dialogs/AuftragOeffnenDialog.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "ui/EavDialog.h"
#include "wizard/GUIManager.h"

RunSeams DefaultRunSeams() {
    RunSeams s;
    s.runModule = [](CalcModule module) {
        CGUIManager& manager = CGUIManager::GetInstance();
        // Start receives the module and has to come before RunModule, which takes no argument.
        manager.Start(module);
        manager.RunModule();
    };
    s.runProject = [](bool newProject) {
        CGUIManager& manager = CGUIManager::GetInstance();
        manager.StartAuftrag(newProject ? 1 : 0);
        manager.Run();
    };
    s.openProjectDialog = [] {
        CAuftragOeffnenDialog dialog(nullptr);
        return dialog.DoModal() == IDOK;
    };
    s.profileManagerDialog = []() -> int {
        CKaveroApp* app = GetKaveroApp();
        // Without an application object the dialog is given a null data file.
        CProfileManagerDialog dialog(nullptr, app ? &app->m_KaveroDataFile : nullptr);
        // A text thrown while it runs ends it quietly.
        try {
            return static_cast<int>(dialog.DoModal());
        } catch (const CString&) {
            // Both text types end with the same code; exceptions of other types pass on to the
            // caller.
            return 3;
        } catch (const std::wstring&) {
            return 3;
        }
    };
    s.steelProfileManager = [] {
        int index = -1;
        const double length = 0.0;
        RunMontanstahlManager(nullptr, &length, &index, true);
    };
    s.contactsDialog = [] {
        CDlgAnsprechpartner dialog(nullptr);
        dialog.DoModal();
    };
    s.splash = [] { ShowStartDialog(); };
    s.profileDataFileDialog = [](const CString& ext, const CString& name, const CString& filter,
                                 CString& path) {
        return RunFileOpenDialog(nullptr, LoadResString(48101).c_str(), ext, name, filter, path);
    };
    s.printPage = [](CEavDialog* page, CDC* dc, CRect& rect) { page->PrintPage(dc, rect); };
    s.isThermalExpansionResult = [](CEavDialog* page) {
        // The check is false for a null page as well.
        return dynamic_cast<CErgebnisseWaermedehnung*>(page) != nullptr;
    };
    return s;
}

RunSeams& GetRunSeams() {
    static RunSeams seams = DefaultRunSeams();
    return seams;
}

RunSeams SetRunSeams(RunSeams seams) {
    // The old handlers are moved out before the shared object is overwritten. References from
    // GetRunSeams stay valid and then see the new handlers.
    RunSeams old = std::move(GetRunSeams());
    GetRunSeams() = std::move(seams);
    return old;
}
