#pragma once
// The started program for whole module runs: a program folder with the delivered files, a
// private user folder and registry, the application object with its main frame and view, and
// the printer dialog answered with a PDF file.
#include "app/KaveroApp.h"
#include "app/KaveroView.h"
#include "app/MainFrame.h"
#include "app/RunSeams.h"
#include "core/PathManager.h"
#include "core/RegistryManager.h"
#include "platform/frame/Print.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "platform/ui/UserInterface.h"
#include "project/Auftrag.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

class StartedProgram {
public:
    // language: the registry's value (0 German, 1 English, 3 French); brevan: the edition.
    explicit StartedProgram(int language = 0, bool brevan = false) {
        InitUserInterface();
        RegisterProgramVersion();
        program = home.root + "/Kavero";
        ScopedTestHome::Run("mkdir -p '" + program + "' && cd '" KV_PROGRAM_DIR "' && cp -r " +
                            "Profdata.sdb materialdata.dat profiles infos '" + program + "'");
        ScopedTestHome::Run("cp '" KV_PROGRAM_DIR "'/*.dll '" + program + "'");
        ScopedTestHome::WriteFile(program + "/variante.cfg", brevan
                                                                 ? "[system]\nvariante=BREVAN\n"
                                                                 : "[system]\nvariante=ORVELA\n");
        OverrideModuleFileName(CString((program + "/Kavero").c_str()));
        home.Set("XDG_RUNTIME_DIR", home.root);
        RunSeams seams = DefaultRunSeams();
        seams.splash = [] {};
        previousSeams = SetRunSeams(seams);
        previousPrint = SetPrintDialogHandler([this](PrintTarget& target) {
            KeepSheet();
            ++prints;
            target.outputFile = CString((home.root + "/sheet.pdf").c_str());
            return true;
        });
        CRegistryManager::Instance().SetLanguage(language);
        app = std::make_unique<CKaveroApp>();
        started = app->InitInstance();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        view = frame ? dynamic_cast<CKaveroView*>(frame->GetActiveView()) : nullptr;
    }
    ~StartedProgram() {
        KeepSheet();
        if (started)
            app->ExitInstance();
        app.reset();
        SetPrintDialogHandler(previousPrint);
        SetRunSeams(previousSeams);
        GetCurrentAuftrag().Close(false);
        OverrideModuleFileName(CString());
        ResetResourceModule();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Runs a menu command of the main frame.
    bool Command(UINT id) { return frame && frame->OnCmdMsg(id, 0); }
    // An empty project file of that name in the user's project folder.
    static void WriteProject(const CString& name) {
        CAuftrag project;
        project.m_strAuftragsnummer = name;
        pm::CPathManager::GetInstance().CreateDirectories(
            pm::CPathManager::GetInstance().GetAuftragDir());
        project.WriteToFile(CAuftrag::GetProjectFilePath(name));
    }
    // The last printed sheet as PNG pages (pdftoppm) into the folder, with the name's prefix.
    bool SheetToPng(const std::string& folder, const std::string& name) const {
        const std::string cmd =
            "pdftoppm -r 100 -png '" + home.root + "/sheet.pdf' '" + folder + "/" + name + "'";
        return std::system(cmd.c_str()) == 0;
    }
    std::string SheetPath() const { return home.root + "/sheet.pdf"; }
    // Where pictures of pages go: $KV_SCREENSHOT_DIR when set, else the private folder.
    std::string PicturePath(const std::string& name) const {
        const char* dir = std::getenv("KV_SCREENSHOT_DIR");
        return (dir && *dir ? std::string(dir) : home.root) + "/" + name;
    }
    std::string PictureFolder() const {
        const char* dir = std::getenv("KV_SCREENSHOT_DIR");
        return dir && *dir ? std::string(dir) : home.root;
    }

    ScopedTestHome home;
    std::string program;
    std::unique_ptr<CKaveroApp> app;
    bool started = false;
    CMainFrame* frame = nullptr;
    CKaveroView* view = nullptr;
    int prints = 0;

private:
    // With $KV_SHEET_DIR set, each printed sheet is kept there, named after the test, so the
    // sheets of two builds can be compared.
    void KeepSheet() const {
        const char* dir = std::getenv("KV_SHEET_DIR");
        if (!dir || !*dir || prints == 0)
            return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." +
                           std::to_string(prints) + ".pdf";
        std::replace(name.begin(), name.end(), '/', '_');
        ScopedTestHome::Run("cp -f '" + SheetPath() + "' '" + dir + "/" + name +
                            "' 2>/dev/null || true");
    }

    RunSeams previousSeams;
    PrintDialogHandler previousPrint;
};
