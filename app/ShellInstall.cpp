/*
 * Connects the shell to the parts below it by handing them functions and objects to call back. The
 * first two installers run during static initialization, through the initializer of
 * kv_shell_installed, while InstallSteelProfileDesigner is not part of that and needs a call of
 * its own. The handlers look up the active view or the application at each call, so they can be
 * installed before either exists, and without one they do nothing or return null.
 */
#include "app/ShellInstall.h"

#include "app/KaveroApp.h"
#include "app/KaveroView.h"
#include "modules/ardolit/ArdolitPages.h"
#include "modules/common/SteelResultBranch.h"
#include "modules/einfeldtraeger/EinfeldtraegerPages.h"
#include "modules/lamelle/LamellePages.h"
#include "modules/riegelglaslast/GlassLoadSteel.h"
#include "modules/riegelglaslast/RiegelGlaslastPages.h"
#include "modules/schraegdach/SchraegdachPages.h"
#include "modules/statprofile/StatProfilePages.h"
#include "modules/waermedehnung/WaermedehnungPages.h"
#include "modules/zweifelddach/ZweifeldtraegerDachPages.h"
#include "modules/zweifeldwind/ZweifeldtraegerWindPages.h"
#include "ui/ShellSeams.h"
#include "wizard/ModulePages.h"

void InstallModuleBuilders() {
    SetDefaultModulePageBuilder(CalcModule::PfostenFassade, MakePfostenFassadePages);
    SetDefaultModulePageBuilder(CalcModule::RiegelFassade, MakeRiegelFassadePages);
    SetDefaultModulePageBuilder(CalcModule::PfostenFensterTuer, MakePfostenFensterTuerPages);
    SetDefaultModulePageBuilder(CalcModule::RiegelFensterTuer, MakeRiegelFensterTuerPages);
    SetDefaultModulePageBuilder(CalcModule::ZweifeldtraegerWind, MakeZweifeldtraegerWindPages);
    SetDefaultModulePageBuilder(CalcModule::Schraegdach, MakeSchraegdachPages);
    SetDefaultModulePageBuilder(CalcModule::ZweifeldtraegerDach, MakeZweifeldtraegerDachPages);
    SetDefaultModulePageBuilder(CalcModule::RiegelGlaslast, MakeRiegelGlaslastPages);
    SetDefaultModulePageBuilder(CalcModule::Ardolit, MakeArdolitPages);
    SetDefaultModulePageBuilder(CalcModule::Lamelle, MakeLamellePages);
    SetDefaultModulePageBuilder(CalcModule::Waermedehnung, MakeWaermedehnungPages);
    SetDefaultModulePageBuilder(CalcModule::StatischeWerte, MakeStatischeWertePages);
}

void InstallShellSeams() {
    ShellSeams s;
    s.printResult = [](BOOL second) {
        if (g_pActiveView)
            g_pActiveView->PrintResult(second);
    };
    // Each call replaces all three pages together, so a null result2 clears the second page left
    // by an earlier call.
    s.viewPages = [](CEavDialog* input, CEavDialog* result, CEavDialog* result2) {
        if (!g_pActiveView)
            return;
        g_pActiveView->m_pInputPage = input;
        g_pActiveView->m_pResultPage = result;
        g_pActiveView->m_pSecondResultPage = result2;
    };
    s.viewModuleTitle = [](const CString& title) {
        if (g_pActiveView)
            g_pActiveView->m_strModulTitel = title;
    };
    // Without an active view the header is dropped, not kept for a view made later.
    s.viewHeader = [](const SheetHeader& header) {
        if (!g_pActiveView)
            return;
        g_pActiveView->m_PrintDate = header.date;
        g_pActiveView->m_strProjektbezeichnung = header.projektbezeichnung;
        g_pActiveView->m_strAuftragsnummer = header.auftragsnummer;
        g_pActiveView->m_strFirma = header.firma;
        g_pActiveView->m_strBearbeiter = header.bearbeiter;
        g_pActiveView->m_strPosition = header.position;
    };
    // The pointer refers to a member of the application object, so it must not be used after that
    // object is gone, and callers have to expect null.
    s.profileData = []() -> CKaveroDataFile* {
        CKaveroApp* app = GetKaveroApp();
        return app ? &app->m_KaveroDataFile : nullptr;
    };
    // Handlers have to be set before this point, since s is moved from here.
    SetShellSeams(std::move(s));
}

void InstallSteelProfileDesigner() {
    // Static, because only the addresses are handed over and the objects must outlive this
    // function; a second call passes the same two again.
    static CSteelResultBranch branch;
    static CGlassLoadSteelBranch glassLoad;
    SetResultSteelBranch(&branch);
    SetGlaslastSteelBranch(&glassLoad);
}

// The builders and the shell's handlers are there from the program's start, before any page
// is made; the build makes every program and test link this file.
extern "C" const bool kv_shell_installed = [] {
    InstallModuleBuilders();
    InstallShellSeams();
    return true;
}();
