// The program as it starts: application object, main frame, view and the printed frame of the
// calculation sheet, in the edition this test program is built for.
#include "app/KaveroApp.h"
#include "app/KaveroView.h"
#include "app/MainFrame.h"
#include "app/RunSeams.h"
#include "app/StartDialog.h"
#include "core/Helpers.h"
#include "core/InfoDocuments.h"
#include "core/LanguageManager.h"
#include "core/Locals.h"
#include "core/RegistryManager.h"
#include "database/DataManager.h"
#include "database/MaterialList.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatManager.h"
#include "platform/Encoding.h"
#include "platform/frame/FileDialog.h"
#include "platform/frame/Print.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/DateTime.h"
#include "platform/Png.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/ui/DC.h"
#include "platform/ui/QtSupport.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "tests/app/Screenshots.h"
#include "tests/support/TestEnv.h"
#include "ui/PrintLines.h"
#include "wizard/GUIManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTreeView>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <map>
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef KV_TEST_BREVAN
// A constant instead of further #ifdef blocks, so the expectations of both editions are compiled
// in either build and cannot go stale unnoticed.
constexpr bool kBrevan = true;
#else
constexpr bool kBrevan = false;
#endif

namespace {

// One program folder per test program: the delivered files, the edition file of this edition,
// and a second folder without the language libraries.
struct ProgramFolders {
    std::string root, program, withoutLibraries;
    ProgramFolders() {
        // mkdtemp writes the unique name over the six X, so the template has to be a writable
        // array and not a pointer to a literal.
        char templ[] = "/tmp/kvtestXXXXXX";
        root = ::mkdtemp(templ) ? templ : "/tmp";
        program = root + "/Kavero";
        withoutLibraries = root + "/KaveroOhneSprachen";
        // Both folders get the same data files and the same edition file. The language libraries
        // are copied afterwards, into the first folder alone, so a missing library is the one
        // difference between them.
        for (const std::string& dir : {program, withoutLibraries}) {
            ScopedTestHome::Run("mkdir -p '" + dir + "' && cd '" KV_PROGRAM_DIR "' && cp -r " +
                                "Profdata.sdb materialdata.dat profiles infos '" + dir + "'");
            // The edition file is written here and not copied, so the edition the program reads
            // agrees with the one the expectations were compiled for.
            ScopedTestHome::WriteFile(dir + "/variante.cfg", kBrevan
                                                                 ? "[system]\nvariante=BREVAN\n"
                                                                 : "[system]\nvariante=ORVELA\n");
        }
        ScopedTestHome::Run("cp '" KV_PROGRAM_DIR "'/*.dll '" + program + "'");
        UseProgram(program);
    }
    // The instance in Folders() is static, so this runs when the test process ends and not after a
    // single test.
    ~ProgramFolders() { ScopedTestHome::Run("rm -rf '" + root + "'"); }
    // The program finds its folder through the path of its module. The last part of the path is
    // just a name: no such file is put into the folders.
    static void UseProgram(const std::string& dir) {
        OverrideModuleFileName(CString((dir + "/Kavero").c_str()));
    }
};

// The folders are made on first use and shared by the tests that follow. A test that removes or
// moves a file in them has to put it back, as the help tests do.
ProgramFolders& Folders() {
    static ProgramFolders folders;
    return folders;
}

// The expected window title is also the expected application name, and the About box's version
// line begins with it.
const wchar_t* kCaption = kBrevan ? L"Brevan Software statische Vordimensionierung"
                                  : L"Orvela Software statische Vordimensionierung";
// This name identifies the edition's instance lock, and it is also the caption of the message a
// second start shows.
const wchar_t* kMutex = kBrevan ? L"Brevan Kavero" : L"Orvela Kavero";

// As in MFC, a separator gives 0 and an entry that opens a submenu gives UINT(-1), so the expected
// lists describe the grouping as well as the commands. A null menu gives an empty list, which then
// fails the comparison instead of crashing.
std::vector<UINT> ItemIds(CMenu* menu) {
    std::vector<UINT> ids;
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
        ids.push_back(menu->GetMenuItemID(i));
    return ids;
}

// Separators count as items with the id 0, so the expected lists fix the gaps between the button
// groups too.
std::vector<UINT> ToolbarIds(CToolBar& bar) {
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

// The program's seams without the splash, which would wait for its time to pass.
RunSeams QuietSeams() {
    // Starting from the defaults keeps the real behaviour of whatever a test does not replace by
    // itself.
    RunSeams seams = DefaultRunSeams();
    seams.splash = [] {};
    return seams;
}

// A fresh user folder, registry and instance-marker folder for each start.
class Start : public ::testing::Test {
protected:
    // The order matters: the interface comes first, the program folder has to exist before it is
    // named, and the message handler and the seams are in place before a test calls InitInstance.
    // The program folder is set again here because Folders() sets it just once, when it is
    // created.
    void SetUp() override {
        InitUserInterface();
        RegisterProgramVersion();
        Folders();
        ProgramFolders::UseProgram(Folders().program);
        // The instance marker goes to this folder. A private one keeps a marker left by an earlier
        // start in this process from looking like a second instance.
        home.Set("XDG_RUNTIME_DIR", home.root);
        previousBox =
            SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
                messages.push_back(text.str());
                captions.push_back(caption.str());
                return IDOK;
            });
        previousSeams = SetRunSeams(QuietSeams());
    }
    // The message handler captures this fixture and some shell handlers capture locals of the test
    // body, so they have to go before the next test. The library and the program folder are reset
    // because they apply to the whole process.
    void TearDown() override {
        SetMessageBoxHandler(previousBox);
        SetRunSeams(previousSeams);
        SetShellOpenHandler({});
        ResetResourceModule();
        ProgramFolders::UseProgram(Folders().program);
    }
    // The frame exists after a successful InitInstance. Before that, or after a refused start, the
    // result is null.
    CMainFrame* Frame(CKaveroApp& app) { return dynamic_cast<CMainFrame*>(app.m_pMainWnd); }
    // The user's own copy of the profile table, in a folder that depends on the edition. A normal
    // start creates it and a refused one must not, so the tests look for this file to tell the two
    // apart.
    std::string UserTable() const {
        return home.root + (kBrevan ? "/home/.local/share/brevan/kavero/profdata.dat"
                                    : "/home/.local/share/orvela/kavero/profdata.dat");
    }

    // The test framework builds a new fixture for each test, so this member gives each one its own
    // home folder.
    ScopedTestHome home;
    std::vector<std::wstring> messages, captions;
    MessageBoxHandler previousBox;
    RunSeams previousSeams;
};

TEST_F(Start, MainWindowShowsTheEditionsMenuToolbarAndStatusBar) {
    CKaveroApp app;
    // The splash runs before any window of the program exists.
    int splashes = 0;
    // The seam takes the place of the empty splash of the fixture, so the test can count the calls
    // and look at the application at that moment. It has to be set before InitInstance, which runs
    // it.
    RunSeams seams = QuietSeams();
    seams.splash = [&] {
        ++splashes;
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    };
    SetRunSeams(seams);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(messages.empty());
    CMainFrame* frame = Frame(app);
    ASSERT_NE(frame, nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, kCaption);
    EXPECT_EQ(app.GetAppName(), kCaption);
    // The help path comes from the working folder, not from the program folder.
    char cwd[4096] = {};
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(app.m_strHelpFilePath, CString(cwd) + L"/Kavero.hlp");
    EXPECT_EQ(app.m_strProfileName, L"Kavero.ini");
    EXPECT_TRUE(frame->IsWindowVisible());

    CMenu* menu = frame->GetMenu();
    // The submenus are fetched by position below, so a wrong count would make the later
    // comparisons meaningless; the test ends here instead.
    ASSERT_EQ(menu->GetMenuItemCount(), 7);
    CString text;
    menu->GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, L"&Fenster/ Tür");
    // The zeros are separators. 57665 is MFC's ID_APP_EXIT; further down, 57670 is ID_HELP and
    // 57664 is ID_APP_ABOUT.
    EXPECT_EQ(ItemIds(menu->GetSubMenu(0)), (std::vector<UINT>{32790, 32791, 0, 57665}));
    EXPECT_EQ(ItemIds(menu->GetSubMenu(3)), (std::vector<UINT>{32795, 32843}));
    // The other edition has three more commands: 32840 in the window and door menu, 32839 in the
    // fifth menu and on the toolbar, and 32830 beside the help. Its window and door menu also
    // gains the separator before 32840.
    if (kBrevan) {
        EXPECT_EQ(ItemIds(menu->GetSubMenu(1)), (std::vector<UINT>{32800, 32801}));
        EXPECT_EQ(ItemIds(menu->GetSubMenu(4)), (std::vector<UINT>{32798, 32799}));
        EXPECT_EQ(ItemIds(menu->GetSubMenu(6)), (std::vector<UINT>{57670, 0, 57664}));
        EXPECT_EQ(
            ToolbarIds(frame->GetToolBar()),
            (std::vector<UINT>{32790, 32791, 32795, 0, 32814, 0, 32816, 32817, 0, 32798, 32799}));
    } else {
        EXPECT_EQ(ItemIds(menu->GetSubMenu(1)), (std::vector<UINT>{32800, 32801, 0, 32840}));
        EXPECT_EQ(ItemIds(menu->GetSubMenu(4)), (std::vector<UINT>{32839, 32798, 32799}));
        EXPECT_EQ(ItemIds(menu->GetSubMenu(6)), (std::vector<UINT>{57670, 32830, 0, 57664}));
        EXPECT_EQ(ToolbarIds(frame->GetToolBar()),
                  (std::vector<UINT>{32790, 32791, 32795, 0, 32814, 0, 32816, 32817, 0, 32839,
                                     32798, 32799}));
    }
    // Facade and sloped-roof submenus with their calculation commands.
    CMenu* facade = menu->GetSubMenu(2);
    // The next lines call through this pointer and through its submenus, so a missing menu must
    // end the test here.
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(ItemIds(facade->GetSubMenu(0)->GetSubMenu(0)), (std::vector<UINT>{32824, 32825}));
    // UINT(-1) is the entry that opens the nested menu. Its own commands were compared in the line
    // above.
    EXPECT_EQ(ItemIds(facade->GetSubMenu(0)), (std::vector<UINT>{UINT(-1), 32805, 32828}));
    EXPECT_EQ(ItemIds(facade->GetSubMenu(1)), (std::vector<UINT>{UINT(-1), 32808}));
    EXPECT_EQ(ItemIds(facade->GetSubMenu(1)->GetSubMenu(0)), (std::vector<UINT>{32826, 32827}));
    // Every command of the menu has a handler, the steel-profile manager's too.
    for (UINT id : {32790u, 32791u, 32795u, 32800u, 32801u, 32824u, 32825u, 32805u, 32828u, 32826u,
                    32827u, 32808u, 32798u, 32799u, 32843u, 32844u, 57670u, 57664u, 57665u})
        EXPECT_TRUE(frame->HasCommandHandler(id)) << id;

    // The checks begin at pane 1, because the first pane of an MFC status bar takes the message
    // text.
    CStatusBar& status = frame->GetStatusBar();
    ASSERT_EQ(status.GetCount(), 4);
    EXPECT_EQ(status.GetIndicatorText(1), L"UF");
    EXPECT_EQ(status.GetIndicatorText(2), L"NUM");
    EXPECT_EQ(status.GetIndicatorText(3), L"RF");

    // The first start has to create the user's table and also read records from it; an existing
    // file alone would not show that it was read.
    EXPECT_TRUE(FileExists(CString(UserTable().c_str())));
    EXPECT_GT(app.m_KaveroDataFile.GetSize(), 0);

    // The window system reports the final place and size through messages, so these are handled
    // before the frame is measured.
    PumpWaitingMessages();
    // Centred at its final size inside the screen's area for windows (the tests' screen is
    // 1366 x 768; a pixel of frame either way).
    const RECT area = kvtest::ScreenWorkArea(), r = kvtest::WindowFrame(frame);
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.right, area.right);
    EXPECT_LE(r.bottom, area.bottom);
    // The free space left and right must be equal up to two pixels. If the whole 1366 pixels are
    // available, a frame of 1000 leaves 366, so 183 on either side.
    EXPECT_LE(std::abs((r.left - area.left) - (area.right - r.right)), 2);
    EXPECT_LE(std::abs((r.top - area.top) - (area.bottom - r.bottom)), 2);
    EXPECT_EQ(r.right - r.left, 1000);
    EXPECT_TRUE(kvtest::SaveScreenshot(
        frame, ScreenshotPath(home.root, kBrevan ? "main_brevan.png" : "main_orvela.png")));
    // The data manager is a singleton and outlives the application object, so leaving the program
    // has to close its database explicitly.
    app.ExitInstance();
    EXPECT_FALSE(CDataManager::GetInstance().GetDatabase().IsOpen());
}

// A program folder without "*.sdb": the shipped program asks for the file with the open
// dialog and reads the chosen one; cancelled, it starts with an empty table and no message.
class StartWithoutProfileData : public Start {
protected:
    // Starts the program without its catalogue, answers the file dialog with a choice or with
    // Cancel, and returns how many records were read. Both tests use it, so they differ in nothing
    // but the answer.
    int StartAndAnswer(bool choose) {
        const std::string program = home.root + "/ohneDaten";
        const std::string elsewhere = home.root + "/daten/Katalog.sdb";
        // The shared program folder is copied before the catalogue is moved out, so other tests
        // still find theirs. The moved file gets another name and folder, so it can be reached
        // through the dialog alone.
        ScopedTestHome::Run("cp -r '" + Folders().program + "' '" + program + "' && mkdir -p '" +
                            home.root + "/daten' && mv '" + program + "/Profdata.sdb' '" +
                            elsewhere + "'");
        ProgramFolders::UseProgram(program);
        CKaveroApp app;
        // The dialog is modal and opens inside InitInstance, so its answers have to be prepared
        // before that call. Done() afterwards shows that the dialog really came and used up the
        // script.
        kvtest::ScriptedUser user;
        // The dialog has to open with the name of the missing file filled in, so the user can see
        // what is asked for.
        user.In(kFileOpenDialogId).Check([](kvtest::DialogView& v) {
            EXPECT_EQ(v.Caption().str(), L"Öffnen");
            EXPECT_EQ(v.Text(kFileNameEditId).str(), L"Profdata");
        });
        user.Screenshot(ScreenshotPath(home.root, "profile_data_dialog.png"));
        if (choose)
            user.Type(kFileNameEditId, CString(elsewhere.c_str())).Click(IDOK);
        else
            user.Click(IDCANCEL);
        EXPECT_TRUE(app.InitInstance());
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(messages.empty());
        // The count is taken while the program is still running, since ExitInstance ends its use
        // of the data.
        const int records = app.m_KaveroDataFile.GetSize();
        app.ExitInstance();
        return records;
    }
};

TEST_F(StartWithoutProfileData, TheChosenFileIsRead) {
    // The limit is well below a full catalogue but above what a few stray records would give, so a
    // change to the delivered data does not break the test.
    EXPECT_GT(StartAndAnswer(true), 100);
}

TEST_F(StartWithoutProfileData, CancelledNothingIsRead) {
    EXPECT_EQ(StartAndAnswer(false), 0);
}

TEST_F(Start, SecondInstanceOfTheEditionIsRefusedAndTheTableIsNotTouched) {
    // The other instance holds the edition's marker.
    ASSERT_EQ(AcquireInstanceLock(kMutex), InstanceLockResult::acquired);
    CKaveroApp app;
    EXPECT_FALSE(app.InitInstance());
    // A false result alone could mean some other failure. This flag, the text and the caption
    // together show that the start was refused because of the running instance.
    EXPECT_EQ(app.m_bRefused, 1);
    EXPECT_EQ(messages, (std::vector<std::wstring>{L"the application is already running!"}));
    EXPECT_EQ(captions, (std::vector<std::wstring>{kMutex}));
    // A refused start still goes through ExitInstance, which has to cope with a program that has
    // no main window.
    app.ExitInstance();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_FALSE(FileExists(CString(UserTable().c_str())));
}

TEST_F(Start, TheOtherEditionsInstanceDoesNotBlock) {
    // The names are the reverse of kMutex: the test holds the lock of the edition it was not built
    // for.
    ASSERT_EQ(AcquireInstanceLock(kBrevan ? L"Orvela Kavero" : L"Brevan Kavero"),
              InstanceLockResult::acquired);
    CKaveroApp app;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_bRefused, 0);
    app.ExitInstance();
}

TEST_F(Start, MissingLanguageLibraryIsReportedOnceAndGermanIsUsed) {
    // The folder has the data files but no language library, so the English one chosen in the next
    // line cannot be loaded.
    ProgramFolders::UseProgram(Folders().withoutLibraries);
    // The language is stored before the application object starts, because InitInstance chooses
    // the resources by it.
    CRegistryManager::Instance().SetLanguage(1);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(messages, (std::vector<std::wstring>{
                            L"the ressource container for the selected language was not found!"}));
    EXPECT_TRUE(IsBuiltinResourceModule());
    CString text;
    Frame(app)->GetMenu()->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, L"&Auftrag");
    // Only the texts fall back to German. The chosen language itself is kept, so the rest of the
    // program still works with English.
    EXPECT_EQ(locals::CLocals::Instance().GetLanguage(), L"EN");
    app.ExitInstance();
}

TEST_F(Start, DefaultLoadSetStartsEmptyForTheStoredCountry) {
    // The singleton first gets a filled load set for another area. Without it the checks after the
    // start would also pass if the start had done nothing.
    la::CLastDat filled;
    filled.Reset(0);
    filled.SetData(la::CLastDatDE());
    CLastDatManager::Instance().SetArea(0);
    CLastDatManager::Instance().Assign(filled);
    // This checks the starting point: the set really is filled before the program runs.
    ASSERT_NE(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
    CRegistryManager::Instance().SetArea(2);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetType(), la::kTypeNone);
    // The country has to come from the stored area 2, not from the area 0 the manager held before
    // the start.
    EXPECT_EQ(CLastDatManager::Instance().GetLastDat()->GetCountry(), 2u);
    app.ExitInstance();
    // Both managers are singletons, so area 2 would otherwise stay in force for the tests that run
    // later.
    CRegistryManager::Instance().SetArea(0);
    CLastDatManager::Instance().SetArea(0);
}

TEST_F(Start, EnglishLibraryTranslatesTheMainWindow) {
    CRegistryManager::Instance().SetLanguage(1);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    // No message means that the library was found. The menu text below then shows that it is also
    // used.
    EXPECT_TRUE(messages.empty());
    CString text;
    Frame(app)->GetMenu()->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, L"&Project");
    app.ExitInstance();
}

// Alt and a letter reach one entry of a menu: no two entries of one menu share an access key,
// in any language (in English "&Project" and "&Profile data" once did).
TEST_F(Start, AccessKeysOfEveryMenuAreDistinctInEachLanguage) {
    // The numbers are the stored language codes: 0 is German, 1 is English and 3 is French.
    for (int language : {0, 1, 3}) {
        CRegistryManager::Instance().SetLanguage(language);
        // Several starts in one process need separate marker folders; with a shared one the second
        // pass could be refused as a second instance.
        ScopedTestHome::Run("mkdir -p '" + home.root + "/run" + std::to_string(language) + "'");
        home.Set("XDG_RUNTIME_DIR", home.root + "/run" + std::to_string(language));
        CKaveroApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(messages.empty());
        int menus = 0;
        // A std::function, because the check calls itself for submenus. The map of used keys is
        // local to a call, so the same key may occur in two different menus but not twice in one.
        std::function<void(CMenu*, const std::wstring&)> check = [&](CMenu* menu,
                                                                     const std::wstring& where) {
            ++menus;
            std::map<wchar_t, std::wstring> keys;
            for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
                CString text;
                menu->GetMenuString(i, text, MF_BYPOSITION);
                const std::wstring& t = text.str();
                // The access key is the character after the first ampersand. Entries without one,
                // such as separators, and a lone ampersand at the end are passed over.
                const size_t amp = t.find(L'&');
                if (amp != std::wstring::npos && amp + 1 < t.size()) {
                    // Alt with a letter ignores case, so keys are compared in lower case:
                    // "&Project" and "&profile" would both give p.
                    const wchar_t key = static_cast<wchar_t>(std::towlower(t[amp + 1]));
                    // emplace leaves the first entry in place when the key is taken and returns
                    // it, so the failure message can name both entries that clash.
                    const auto [at, added] = keys.emplace(key, t);
                    EXPECT_TRUE(added)
                        << "language " << language << ", menu '" << WideToUtf8(where) << "': '"
                        << WideToUtf8(at->second) << "' and '" << WideToUtf8(t) << "'";
                }
                // Ordinary commands and separators have no submenu and end the recursion here.
                if (CMenu* sub = menu->GetSubMenu(i))
                    check(sub, where + L" / " + t);
            }
        };
        check(Frame(app)->GetMenu(), L"");
        // The menu bar counts as one of the twelve. The fixed number keeps the test from passing
        // when the walk misses submenus and therefore finds no clash.
        EXPECT_EQ(menus, 12);
        app.ExitInstance();
    }
    CRegistryManager::Instance().SetLanguage(0);
}

// The program's language reaches what it does not draw itself: the month names of dates and
// default names, the toolkit's own dialogs, the topic documents and a new material list.
TEST_F(Start, DatesToolkitDialogsTopicDocumentsAndNewMaterialsFollowTheLanguage) {
    // One row per language, with one sample for each place where the language has to arrive.
    // December is useful here because its short name differs in all three: Dez, Dec and déc.
    const struct {
        int language;
        const char* date;
        const char* open; // the toolkit's file dialog
        const wchar_t* roofDocument;
        const wchar_t* steel; // the second material of a new list
    } cases[] = {
        {0, "19.Dez.2026", "Öffnen", L"/infos/infodach.pdf", L"Stahl S 235"},
        {1, "19.Dec.2026", "Open", L"/infos/infodachEN.pdf", L"Steel S 235"},
        {3, "19.déc.2026", "Ouvrir", L"/infos/infodachFR.pdf", L"Acier S 235"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CRegistryManager::Instance().SetLanguage(c.language);
        const std::string run = home.root + "/run" + std::to_string(c.language);
        // The folder holds the instance marker and also the user's material list, so neither is
        // carried over from the previous language.
        ScopedTestHome::Run("mkdir -p '" + run + "'");
        home.Set("XDG_RUNTIME_DIR", run);
        CKaveroApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(WideToUtf8(COleDateTime(2026, 12, 19, 8, 5, 0).Format(L"%d.%b.%Y").str()),
                  c.date);
        // The text is asked for in the toolkit's own context, so it is translated only if the
        // translations for that language are installed.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), c.open);
        std::vector<std::wstring> opened;
        // Nothing is really opened: the handler records the address and reports success. It refers
        // to a vector of this pass and is replaced in the next one.
        SetShellOpenHandler([&](const CString& url) {
            opened.push_back(url.str());
            return true;
        });
        EXPECT_TRUE(OpenInfoDocument(L"infodach", true));
        for (const wchar_t* topic : {L"infobkbdk", L"kgt"})
            EXPECT_TRUE(OpenInfoDocument(topic, false));
        ASSERT_EQ(opened.size(), 3u);
        // The address starts with the folder of this test run, so it is compared by its end alone.
        EXPECT_EQ(opened[0].substr(opened[0].size() - wcslen(c.roofDocument)), c.roofDocument);
        EXPECT_TRUE(messages.empty());
        {
            // This file does not exist yet, so the list is filled from the delivered one and its
            // material names are put into the current language.
            const std::string user = run + "/materialdata.dat";
            CMaterialList fresh(CString(user.c_str()),
                                CString((Folders().program + "/materialdata.dat").c_str()));
            ASSERT_GT(fresh.entries.size(), 2u);
            EXPECT_EQ(fresh.entries[1]->name, c.steel);
            // The new name is not saved by a call here. The list goes out of scope right after it,
            // and the next list, opened on the same file, has to find the name.
            fresh.entries[1]->name = L"Mein Stahl";
        }
        // A list of the user's keeps his names.
        CMaterialList kept(CString((run + "/materialdata.dat").c_str()),
                           CString((Folders().program + "/materialdata.dat").c_str()));
        // The entry is accessed by index below, so a list that is too short must end the test
        // first.
        ASSERT_GT(kept.entries.size(), 2u);
        EXPECT_EQ(kept.entries[1]->name, L"Mein Stahl");
        app.ExitInstance();
    }
    CRegistryManager::Instance().SetLanguage(0);
}

// The module tree of the project page shows its names whole, the deepest and longest too, in
// every language.
TEST_F(Start, TheModuleTreeShowsWholeNamesInEachLanguage) {
    for (int language : {0, 1, 3}) {
        SCOPED_TRACE(language);
        CRegistryManager::Instance().SetLanguage(language);
        const std::string run = home.root + "/tree" + std::to_string(language);
        ScopedTestHome::Run("mkdir -p '" + run + "'");
        home.Set("XDG_RUNTIME_DIR", run);
        CKaveroApp app;
        ASSERT_TRUE(app.InitInstance());
        kvtest::ScriptedUser user;
        // The script is prepared now and runs when the menu command further down opens the project
        // page.
        user.In(130)
            .Check([&](kvtest::DialogView& v) {
                auto* tree = dynamic_cast<QTreeView*>(kvui::WidgetOf(v.Control(1157)));
                // Inside a lambda this assertion leaves the lambda and not the test; the steps
                // that close the page still follow.
                ASSERT_NE(tree, nullptr);
                // Rows under a closed branch have no rectangle, so the whole tree is opened and
                // laid out before anything is measured.
                tree->expandAll();
                PumpWaitingMessages();
                // Each name with its icon inside the room its row gives it.
                int names = 0;
                // Walks the model depth first. An invalid index stands for the root, so the first
                // call lists the top-level names.
                std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
                    QAbstractItemModel* model = tree->model();
                    for (int r = 0; r < model->rowCount(parent); ++r) {
                        const QModelIndex i = model->index(r, 0, parent);
                        const QString name = i.data().toString();
                        // The text, its icon and 12 pixels for the gaps have to fit the row. The
                        // row's rectangle starts behind the indentation, so a deep name has less
                        // room than a short one at the top.
                        const int needed = tree->fontMetrics().horizontalAdvance(name) +
                                           tree->iconSize().width() + 12;
                        EXPECT_LE(needed, tree->visualRect(i).width()) << name.toStdString();
                        ++names;
                        walk(i);
                    }
                };
                walk(QModelIndex());
                // A fixed count makes an empty or half-filled tree fail, where the loop would
                // otherwise have nothing to complain about.
                EXPECT_EQ(names, 20);
            })
            .Screenshot(
                ScreenshotPath(home.root, "project_page_" + std::to_string(language) + ".png"))
            .PressEscape();
        // The command returns when the page is closed, so by the next line the script must have
        // been used up.
        Frame(app)->OnCmdMsg(32790, 0);
        EXPECT_TRUE(user.Done());
        app.ExitInstance();
    }
    CRegistryManager::Instance().SetLanguage(0);
}

// The pictures carry no words of a language: the splash page and the background get theirs
// from the string table, so English users read English.
TEST_F(Start, TheWordsOnTheSplashAndTheBackgroundAreInTheUsersLanguage) {
    // Both pictures are kept per language, with the language code 0 or 1 as the index, because
    // they can be compared only after both starts are over.
    struct Shots {
        CDib splash, main;
    } shots[2];
    for (int language : {0, 1}) {
        CRegistryManager::Instance().SetLanguage(language);
        const std::string tag = language ? "_en" : "_de";
        // Each start takes the instance marker anew, so each gets a folder of its own.
        ScopedTestHome::Run("mkdir -p '" + home.root + "/run" + tag + "'");
        home.Set("XDG_RUNTIME_DIR", home.root + "/run" + tag);
        CKaveroApp app;
        const std::string splash = ScreenshotPath(home.root, "splash" + tag + ".png");
        const std::string main = ScreenshotPath(home.root, "main_wide" + tag + ".png");
        RunSeams seams = QuietSeams();
        // Here the real splash dialog runs. The script takes its picture and then fires its timer,
        // so the dialog closes without the test waiting for the time to pass.
        seams.splash = [&] {
            kvtest::ScriptedUser user;
            user.In(CStartDialog::kTemplateId)
                .Screenshot(splash)
                .ElapseTimer(CStartDialog::kTimerId);
            ShowStartDialog();
        };
        SetRunSeams(seams);
        ASSERT_TRUE(app.InitInstance());
        // A wide, low window: the background keeps its proportions.
        Frame(app)->MoveWindow(0, 0, 1300, 520);
        PumpWaitingMessages();
        // The view alone is taken, without title bar and menu, whose words differ between the
        // languages anyway.
        ASSERT_TRUE(kvtest::SaveScreenshot(Frame(app)->GetActiveView(), main));
        // The pictures are read back from their files and decoded, so the comparison works on
        // exactly what was saved.
        auto load = [](const std::string& path, CDib& out) {
            const std::string bytes = ScopedTestHome::ReadFile(path);
            return DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
        };
        ASSERT_TRUE(load(splash, shots[language].splash));
        ASSERT_TRUE(load(main, shots[language].main));
        app.ExitInstance();
    }
    // Counts the pixels of the rectangle in which one of the three colour channels differs. Right
    // and bottom are exclusive, and a point for which GetPixel reports failure in either picture
    // is not counted.
    auto differs = [](const CDib& a, const CDib& b, RECT r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                uint8_t r1, g1, b1, r2, g2, b2;
                if (a.GetPixel(x, y, r1, g1, b1) && b.GetPixel(x, y, r2, g2, b2) &&
                    (r1 != r2 || g1 != g2 || b1 != b2))
                    ++n;
            }
        return n;
    };
    // The description and "loading" of the splash differ; "Kavero" and the facade do not.
    EXPECT_GT(differs(shots[0].splash, shots[1].splash, RECT{30, 146, 262, 206}), 100);
    // The limit is lower here because the area is smaller and holds a single word: 174 x 40 pixels
    // against 232 x 60 for the description above.
    EXPECT_GT(differs(shots[0].splash, shots[1].splash, RECT{300, 330, 474, 370}), 20);
    EXPECT_EQ(differs(shots[0].splash, shots[1].splash, RECT{30, 62, 240, 130}), 0);
    EXPECT_EQ(differs(shots[0].splash, shots[1].splash, RECT{280, 40, 470, 280}), 0);
    // The background's subtitle differs by language; the title above it does not.
    const CDib& de = shots[0].main;
    // The rectangles below are shares of the view's height, because the background is scaled with
    // the window. At a height of 400 the subtitle is looked for in rows 168 to 247 and the title
    // in rows 112 to 159.
    const int w = de.GetWidth(), h = de.GetHeight();
    ASSERT_GT(w, 1000);
    EXPECT_GT(differs(de, shots[1].main, RECT{0, h * 42 / 100, w / 2, h * 62 / 100}), 100);
    // Kept proportions: the title block spans as much of the height as the picture holds.
    EXPECT_EQ(differs(de, shots[1].main, RECT{0, h * 28 / 100, w / 2, h * 40 / 100}), 0);
}

// Three calls on one running program: the document opens, then no viewer takes it, then the file
// is gone. The two failures have to give different messages.
TEST_F(Start, HelpOpensTheDocumentOfTheLanguageOrSaysItCannot) {
    std::vector<CString> opened;
    SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url);
        return true;
    });
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    Frame(app)->OnCmdMsg(ID_HELP, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find(L"/infos/KaveroHelpDE.pdf"), -1);
    // The document is passed on as a file address, not as a bare path.
    EXPECT_EQ(opened[0].Find(L"file://"), 0);
    EXPECT_TRUE(messages.empty());

    // The message names the document, which the user can then open himself.
    const std::wstring document = std::wstring(Folders().program.begin(), Folders().program.end()) +
                                  L"/infos/KaveroHelpDE.pdf";
    SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url);
        // A false answer stands for a system without a suitable program, so the message has to add
        // the hint about a viewer.
        return false; // no viewer for PDF documents
    });
    Frame(app)->OnCmdMsg(ID_HELP, 0);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(messages,
              (std::vector<std::wstring>{
                  L"Konnte die Hilfe nicht öffnen!\nKein Programm konnte das Dokument anzeigen; "
                  L"ist ein PDF-Betrachter installiert?\nDokument: " +
                  document}));
    // The next comparison expects exactly one message, so the earlier one is removed.
    messages.clear();
    ScopedTestHome::Run("rm -f '" + Folders().program + "/infos/KaveroHelpDE.pdf'");
    Frame(app)->OnCmdMsg(ID_HELP, 0);
    // The count stays at 2: with the file missing, the program reports it without asking the
    // system to open anything.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(messages, (std::vector<std::wstring>{L"Konnte die Hilfe nicht öffnen!\nDokument: " +
                                                   document}));
    // The program folder is shared by the tests, so the deleted document is copied back from the
    // delivered files.
    ScopedTestHome::Run("cp '" KV_PROGRAM_DIR "/infos/KaveroHelpDE.pdf' '" + Folders().program +
                        "/infos/'");
    app.ExitInstance();
}

TEST_F(Start, MissingFrenchHelpIsReportedInFrench) {
    CRegistryManager::Instance().SetLanguage(3);
    // The handler would accept any document, so the message can come only from the missing file.
    SetShellOpenHandler([](const CString&) { return true; });
    // The document is moved aside and not deleted, and it goes back at the end, because other
    // tests use the same folder.
    ScopedTestHome::Run("mv '" + Folders().program + "/infos/KaveroHelpFR.pdf' '" + Folders().root +
                        "/'");
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    Frame(app)->OnCmdMsg(ID_HELP, 0);
    ASSERT_EQ(messages.size(), 1u);
    // Only the beginning is compared. The slash at its end shows that a full path follows, which
    // differs from run to run.
    EXPECT_EQ(messages[0].find(L"Impossible d'ouvrir l'aide !\nDocument : /"), 0u);
    ScopedTestHome::Run("mv '" + Folders().root + "/KaveroHelpFR.pdf' '" + Folders().program +
                        "/infos/'");
    app.ExitInstance();
}

TEST_F(Start, CalculationCommandsStartTheirModuleWithAClearedHeader) {
    // A row links a command with the class of the position it creates, the module it runs and the
    // title for the sheet. 32828 and 32808 share class and module and differ in title and roof
    // pitch. The last two commands are missing from the menu of the kBrevan edition, but its frame
    // has to handle them as well.
    struct Case {
        UINT command;
        const char* positionClass;
        CalcModule builder;
        const wchar_t* title;
    } cases[] = {
        {32800, "CPfostenFTWindsoganprallPosition", CalcModule::PfostenFensterTuer,
         L"Pfosten Fenster/Türen(Winddruck / Windsog / horz. Nutzlast)"},
        {32801, "CRiegelFTWindsoganprallPosition", CalcModule::RiegelFensterTuer,
         L"Riegel Fenster/Türen(Winddruck / Windsog / horz. Nutzlast)"},
        {32824, "CPfostenLFWindsoganprallPosition", CalcModule::PfostenFassade,
         L"Pfosten Fassaden(Winddruck / Windsog / horz. Nutzlast)"},
        {32825, "CZweifeldtraegerWinsogAnprallPosition", CalcModule::ZweifeldtraegerWind,
         L"Zweifeldträger (Winddruck/ Windsog + horz. Nutzlast)"},
        {32805, "CRiegelLFWindsoganprallPosition", CalcModule::RiegelFassade,
         L"Riegel Fassaden(Winddruck / Windsog / horz. Nutzlast)"},
        {32828, "CRiegelGlaslastPosition", CalcModule::RiegelGlaslast,
         L"Riegel Vertikalfassade (Glaslast) "},
        {32826, "CSchraegdachPosition", CalcModule::Schraegdach, L"Schrägdach"},
        {32827, "CZweifeldtraegerLFPosition", CalcModule::ZweifeldtraegerDach, L"Zweifeldträger"},
        {32808, "CRiegelGlaslastPosition", CalcModule::RiegelGlaslast, L"Riegel ( Glaslast )"},
        {32798, "CWaermedehnungPosition", CalcModule::Waermedehnung, L"Wärmedehnung"},
        {32799, "CStatischeWertePosition", CalcModule::StatischeWerte,
         L"Statische Werte von Profilen"},
        {32839, "CLamellePosition", CalcModule::Lamelle, L"Orvela Großlamellensystem Trivon"},
        {32840, "CArdolitPosition", CalcModule::Ardolit, L"Ardolit II Türen (horz. Nutzlast)"},
    };
    std::vector<CalcModule> runs;
    RunSeams seams = QuietSeams();
    // The module is recorded instead of run, so no pages open and the state right after the
    // command can be examined.
    seams.runModule = [&](CalcModule b) { runs.push_back(b); };
    SetRunSeams(seams);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = Frame(app);
    auto* view = dynamic_cast<CKaveroView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        // The fields a project run left in the view.
        view->m_strProjektbezeichnung = L"Altes Projekt";
        // Each field gets a value that is not empty, so a field that a command fails to clear
        // shows up below.
        view->m_strAuftragsnummer = L"A-17";
        view->m_strFirma = L"Fremdfirma";
        view->m_strBearbeiter = L"Meier";
        view->m_strPosition = L"Pos 3";
        // This is an arbitrary date other than zero. Zero is the state in which no print has fixed
        // a date yet, and the command has to return to it.
        view->m_PrintDate = COleDateTime(40000.5);
        runs.clear();
        // The pointer is cleared before the command, so the check after it shows that this very
        // command set it.
        g_pActiveView = nullptr;
        EXPECT_TRUE(frame->OnCmdMsg(c.command, 0));
        EXPECT_EQ(g_pActiveView, view);
        // The list was emptied for this pass, so the comparison also fails if a module runs twice
        // or not at all.
        EXPECT_EQ(runs, std::vector<CalcModule>{c.builder}) << c.command;
        EXPECT_EQ(view->m_strModulTitel, c.title);
        CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
        // The next line and the cast further down use this pointer, so a missing position ends the
        // test.
        ASSERT_NE(position, nullptr);
        EXPECT_STREQ(position->GetRuntimeClass()->m_lpszClassName, c.positionClass);
        EXPECT_TRUE(view->m_strProjektbezeichnung.IsEmpty());
        EXPECT_TRUE(view->m_strAuftragsnummer.IsEmpty());
        EXPECT_TRUE(view->m_strFirma.IsEmpty());
        EXPECT_TRUE(view->m_strBearbeiter.IsEmpty());
        EXPECT_TRUE(view->m_strPosition.IsEmpty());
        EXPECT_TRUE(view->m_PrintDate == COleDateTime(0.0));
        if (c.command == 32828 || c.command == 32808) {
            // Both glass load commands create this class. The vertical facade sets the pitch to 90
            // degrees, while the sloped roof keeps the default, which is read from a new object so
            // that no second copy of the number stands here.
            auto* glass = static_cast<CRiegelGlaslastPosition*>(position);
            const double pitch = CRiegelGlaslastPosition(CString()).m_dDachneigung;
            EXPECT_DOUBLE_EQ(glass->m_dDachneigung, c.command == 32828 ? 90.0 : pitch);
        }
    }
    app.ExitInstance();
}

TEST_F(Start, ProjectCommandsRunTheWizardAndExitEndsCleanly) {
    // Each entry is one run of the wizard: true for a new project, false for an opened one.
    std::vector<bool> projectRuns;
    bool openAnswer = false;
    int opened = 0;
    RunSeams seams = QuietSeams();
    seams.runProject = [&](bool newProject) { projectRuns.push_back(newProject); };
    // The answer is read when the dialog is called, so the test can switch from Cancel to OK
    // between two commands without setting new seams.
    seams.openProjectDialog = [&] {
        ++opened;
        return openAnswer;
    };
    SetRunSeams(seams);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = Frame(app);
    auto* view = dynamic_cast<CKaveroView*>(frame->GetActiveView());
    g_pActiveView = nullptr;
    frame->OnCmdMsg(32790, 0);
    EXPECT_EQ(g_pActiveView, view);
    EXPECT_EQ(projectRuns, std::vector<bool>{true});
    frame->OnCmdMsg(32791, 0); // the open dialog is cancelled: nothing runs
    EXPECT_EQ(opened, 1);
    // The list is unchanged after the cancelled dialog, so the one entry is still from the new
    // project.
    EXPECT_EQ(projectRuns, std::vector<bool>{true});
    openAnswer = true;
    frame->OnCmdMsg(32791, 0);
    EXPECT_EQ(projectRuns, (std::vector<bool>{true, false}));

    // "Beenden" in the running program ends its loop; the exit hook closes the open table.
    ASSERT_TRUE(CDataManager::GetInstance().IsOpen());
    // The hook may be called many times before the loop ends, so the flag makes sure that the exit
    // command is sent once.
    bool sent = false;
    // Run() does not return by itself, so the command has to be sent from within the loop, when it
    // has nothing else to do.
    const int hook = AddIdleHook([&] {
        if (!sent) {
            sent = true;
            frame->OnCmdMsg(ID_APP_EXIT, 0);
        }
    });
    EXPECT_EQ(app.Run(), 0);
    // The hook refers to local variables of this test and must not outlive them.
    RemoveIdleHook(hook);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_FALSE(CDataManager::GetInstance().GetDatabase().IsOpen());

    // The end of the program deletes the view; the pages' manager, which outlives it, must
    // not write through it afterwards.
    app.CloseDocTemplate();
    // Deleting the view has to clear the global pointer as well; otherwise the call to the page
    // manager at the end would use a deleted object.
    EXPECT_EQ(g_pActiveView, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    CGUIManager::GetInstance().DeleteAll();
}

TEST_F(Start, AboutBoxShowsNameVersionAndTheEditionsCopyright) {
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    kvtest::ScriptedUser user;
    user.In(100)
        .Check([](kvtest::DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Info");
            // Find() giving 0 means that the text begins this way, so the build number behind it
            // may change without breaking the test.
            EXPECT_EQ(v.Text(1176).Find(CString(kCaption) + L", Version 1.0.0, Build "), 0);
            EXPECT_EQ(v.Text(1168).Find(kBrevan ? L"Brevan Fassadentechnik" : L"Copyright"), 0);
            EXPECT_EQ(v.Text(1097).Find(L"Dieses Programm dient"), 0);
            EXPECT_FALSE(v.Enabled(1097));
        })
        .Screenshot(ScreenshotPath(home.root, kBrevan ? "about_brevan.png" : "about.png"))
        .Click(1);
    EXPECT_TRUE(Frame(app)->OnCmdMsg(ID_APP_ABOUT, 0));
    EXPECT_TRUE(user.Done());
    // The disabled disclaimer stays readable: its letters are clearly darker than its face.
    const std::string bytes = ScopedTestHome::ReadFile(
        ScreenshotPath(home.root, kBrevan ? "about_brevan.png" : "about.png"));
    CDib shot;
    ASSERT_TRUE(DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), shot));
    // The search starts at white, so a picture from which no pixel can be read fails the test as
    // well.
    int darkest = 255;
    for (int y = 85; y < 180; ++y)
        for (int x = 20; x < 330; ++x) {
            uint8_t r, g, b;
            // The three channels are averaged and the darkest point of the text area is kept. That
            // point lies in a letter, and it has to be below 130 of 255 to stand out from the grey
            // face.
            if (shot.GetPixel(x, y, r, g, b))
                darkest = std::min(darkest, (r + g + b) / 3);
        }
    EXPECT_LT(darkest, 130);
    app.ExitInstance();
}

TEST_F(Start, ProjectPageFieldsReachTheSheetUntilAModuleRunsFromTheMenu) {
    // Only the header fields matter here: the member modules run without pages.
    CGUIManager& manager = CGUIManager::GetInstance();
    // SetModuleBuilder returns the builder it replaces. Both are kept and put back at the end,
    // because the manager is a singleton that later tests use too.
    const ModulePageBuilder postPages =
        manager.SetModuleBuilder(CalcModule::PfostenFassade, [] { return ModulePages{}; });
    const ModulePageBuilder transomPages =
        manager.SetModuleBuilder(CalcModule::RiegelFassade, [] { return ModulePages{}; });
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = Frame(app);
    auto* view = dynamic_cast<CKaveroView*>(frame->GetActiveView());
    // The names from the top of the module tree down to the entry, read from the string table so
    // that the path follows the program's own texts.
    std::vector<std::wstring> post;
    for (unsigned id : {33643u, 33647u, 33645u, 33651u})
        post.push_back(LoadResString(id));
    // A position an earlier menu run left current keeps the position fields disabled until
    // "Neue Position" is chosen.
    frame->OnCmdMsg(32824, 0);
    kvtest::ScriptedUser user;
    // The click on 1093 has to come first, because the position field 1080 accepts no text before
    // it. The click on 1043 ends the page, and with the empty module builders no further page
    // follows.
    user.In(130)
        .Click(1093)
        .Type(1000, L"Halle 3")
        .Type(1001, L"P-1")
        .Type(1002, L"Bau AG")
        .Type(1076, L"Meier")
        .Type(1080, L"Pfosten A")
        .ChooseTreeItem(1157, post)
        .Click(1043);
    frame->OnCmdMsg(32790, 0);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(g_pActiveView, view);

    // Each call prints the page anew with what the view holds at that moment, so the same helper
    // serves for the project and for the later menu run.
    auto texts = [&] {
        std::vector<std::wstring> out;
        for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
            if (d.kind == RecordedDrawing::text)
                out.push_back(d.string.str());
        return out;
    };
    // The whole text has to match, which is why the values below carry the colon and blank they
    // are printed with.
    auto has = [](const std::vector<std::wstring>& all, const std::wstring& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    const auto project = texts();
    EXPECT_TRUE(has(project, L": Halle 3"));
    EXPECT_TRUE(has(project, L": P-1"));
    EXPECT_TRUE(has(project, L": Bau AG"));
    EXPECT_TRUE(has(project, L": Meier"));
    EXPECT_TRUE(has(project, L": Pfosten A"));
    // The module line, wrapped where it is wider than the sheet.
    EXPECT_TRUE(std::any_of(project.begin(), project.end(), [](const std::wstring& t) {
        // Only the start of the line is compared, since the place of the wrap depends on the width
        // of the font.
        return t.rfind(L"Programmteil :  Pfosten Fassaden(Winddruck / Windsog", 0) == 0;
    }));

    // A module run from the menu belongs to no project: none of its fields on the sheet.
    frame->OnCmdMsg(32805, 0);
    // The sheet is recorded again after the command. The five values must be gone, while the
    // module line has to name the new module.
    const auto module = texts();
    for (const wchar_t* field : {L": Halle 3", L": P-1", L": Bau AG", L": Meier", L": Pfosten A"})
        EXPECT_FALSE(has(module, field)) << WideToUtf8(field);
    EXPECT_TRUE(
        has(module, L"Programmteil :  Riegel Fassaden(Winddruck / Windsog / horz. Nutzlast)"));
    app.ExitInstance();
    // The original builders are put back; later tests would otherwise run these modules without
    // pages.
    manager.SetModuleBuilder(CalcModule::PfostenFassade, postPages);
    manager.SetModuleBuilder(CalcModule::RiegelFassade, transomPages);
}

TEST_F(Start, PickerRunsTheClickedEntryOrNothingOnEscape) {
    std::vector<CalcModule> runs;
    RunSeams seams = QuietSeams();
    seams.runModule = [&](CalcModule m) { runs.push_back(m); };
    SetRunSeams(seams);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = Frame(app);
    CToolBar& bar = frame->GetToolBar();
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(32814), &button);
    const int size = button.Width();
    ASSERT_GT(size, 0);

    kvtest::ScriptedUser user;
    // The script holds two visits to the picker: the first is left with Escape, the second clicks
    // an entry. The two commands below use them in this order.
    user.In(185)
        .Check([&](kvtest::DialogView& v) {
            EXPECT_EQ(v.Count(1), kBrevan ? 2 : 3);
            // The button has to look pressed while its list is open. The other bits of the state
            // do not matter here, so the flag is masked out.
            EXPECT_EQ(frame->GetToolBar().GetToolBarCtrl().GetState(32814) & TBSTATE_CHECKED,
                      int(TBSTATE_CHECKED));
        })
        .Screenshot(ScreenshotPath(home.root, kBrevan ? "picker_brevan.png" : "picker.png"))
        .PressEscape()
        .In(185)
        .Choose(1, 1); // a click on the transom entry
    frame->OnCmdMsg(32814, 0);
    EXPECT_TRUE(runs.empty());
    // This compares the whole state, so the pressed flag must be gone again after Escape; the
    // button must not stay down.
    EXPECT_EQ(frame->GetToolBar().GetToolBarCtrl().GetState(32814), int(TBSTATE_ENABLED));
    frame->OnCmdMsg(32814, 0);
    EXPECT_TRUE(user.Done());
    // Index 1 is the second entry, the transom of the window and door group, and the cancelled
    // first visit has left nothing in the list.
    EXPECT_EQ(runs, std::vector<CalcModule>{CalcModule::RiegelFensterTuer});
    EXPECT_EQ(frame->GetToolBar().GetToolBarCtrl().GetState(32814), int(TBSTATE_ENABLED));
    app.ExitInstance();
}

TEST_F(Start, PickerHighlightsTheEntryUnderTheMouseAndReturnRunsIt) {
    std::vector<CalcModule> runs;
    RunSeams seams = QuietSeams();
    seams.runModule = [&](CalcModule m) { runs.push_back(m); };
    SetRunSeams(seams);
    CKaveroApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = Frame(app);
    CToolBar& bar = frame->GetToolBar();
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(32816), &button);
    // The entries of the list are as high as the button is wide. With a width of 40 the mouse goes
    // to (20, 100), the middle of the third row, which spans 80 to 120.
    const int size = button.Width();

    kvtest::ScriptedUser user;
    user.In(185)
        .MouseMove(size / 2, 2 * size + size / 2) // the facade transom entry
        .PressEnter();
    // Return is pressed without a click, so the module can only come from the entry that the mouse
    // move highlighted.
    frame->OnCmdMsg(32816, 0);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(runs, std::vector<CalcModule>{CalcModule::RiegelFassade});
    EXPECT_EQ(frame->GetToolBar().GetToolBarCtrl().GetState(32816), int(TBSTATE_ENABLED));
    app.ExitInstance();
}

TEST(Pickers, GroupButtonsListTheEditionsModulesInOrder) {
    // The entries can be asked for without a running program, so this test needs no fixture. Just
    // the command ids are taken, in the order of the list.
    auto commands = [](UINT button) {
        std::vector<UINT> out;
        for (const auto& e : CCustomBar::GetPickerEntries(button))
            out.push_back(e.command);
        return out;
    };
    EXPECT_EQ(commands(32817), (std::vector<UINT>{32826, 32827, 32808}));
    // The third entry exists in one edition only, which is why the picker test counts two or three
    // rows.
    EXPECT_EQ(commands(32814), kBrevan ? (std::vector<UINT>{32800, 32801})
                                       : (std::vector<UINT>{32800, 32801, 32840}));
    EXPECT_EQ(commands(32816), (std::vector<UINT>{32824, 32825, 32805, 32828}));
}

// The printed frame of an A4 sheet at 600 dpi, measured on the recorded drawing calls.
class PrintFrame : public Start {
protected:
    void SetUp() override {
        Start::SetUp();
        seams = QuietSeams();
        seams.printPage = [this](CEavDialog* page, CDC*, CRect& rect) {
            printed.push_back(page);
            tops.push_back(rect.top);
            rect.top += 100;
        };
        SetRunSeams(seams);
        ASSERT_TRUE(app.InitInstance());
        view = dynamic_cast<CKaveroView*>(Frame(app)->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    // The program is left while the handlers and seams of the test are still in place; the base
    // class removes them afterwards.
    void TearDown() override {
        app.ExitInstance();
        Start::TearDown();
    }
    // Returns the first text in drawing order that begins with the prefix, or null. The pointer
    // leads into the list passed in, so that list has to be kept in a variable for as long as the
    // result is used.
    static const RecordedDrawing* FindText(const std::vector<RecordedDrawing>& calls,
                                           const std::wstring& prefix) {
        for (const auto& c : calls)
            if (c.kind == RecordedDrawing::text && c.string.str().rfind(prefix, 0) == 0)
                return &c;
        return nullptr;
    }
    // The order of drawing is kept. The tests rely on it: the two header lines come first, then
    // the footer's line.
    static std::vector<CRect> Lines(const std::vector<RecordedDrawing>& calls) {
        std::vector<CRect> out;
        for (const auto& c : calls)
            if (c.kind == RecordedDrawing::line)
                out.push_back(c.rect);
        return out;
    }

    // A test changes this copy and has to call SetRunSeams again for the change to take effect.
    RunSeams seams;
    std::vector<CEavDialog*> printed;
    std::vector<int> tops;
    CKaveroApp app;
    CKaveroView* view = nullptr;
};

// A4 at 600 dpi: 4961 x 7016 device units.
constexpr int kLeft = 4961 * 2 / 21, kRight = 4961 - 4961 / 14;
// Multiplying before dividing keeps the precision of whole numbers: 7016 * 5 / 297 is 118, while
// 7016 / 297 * 5 would give 115. The bottom is 7016 - 23 = 6993.
constexpr int kTop = 7016 * 5 / 297, kBottom = 7016 - 7016 / 297;

TEST_F(PrintFrame, MarginsLineHeightHeaderAndFooterOnA4) {
    view->m_strProjektbezeichnung = L"Verwaltungsbau Nord";
    view->m_strAuftragsnummer = L"2026-041";
    view->m_strFirma = L"Metallbau Berg";
    view->m_strBearbeiter = L"K. Sommer";
    view->m_strPosition = L"Pfosten Achse 4";
    view->m_strModulTitel = L"Pfosten Fassaden(Winddruck / Windsog / horz. Nutzlast)";
    auto* position = new CPfostenLFWindsoganprallPosition(L"Pfosten Achse 4");
    position->SetNummer(L"4.1");
    GetCurrentAuftrag().SetCurrentPosition(position, false);

    CRect after;
    // The drawing calls are recorded at 600 dpi instead of going to a printer. The rectangle
    // receives the room that the frame leaves for the pages.
    const auto calls = RecordPrintedPage(view, 600, &after);
    ASSERT_FALSE(calls.empty());
    // 20 mm left, 15 mm right, 5 mm top, 1 mm bottom; 65 lines between top and bottom.
    EXPECT_EQ(kLeft, 472);
    EXPECT_EQ(g_nPrintLineHeight, (kBottom - kTop) / 65);
    // From 118 to 6993 there are 6875 units, and 6875 / 65 cut to a whole number is 105.
    EXPECT_EQ(g_nPrintLineHeight, 105);

    // Two header lines and the footer line, from margin to margin.
    const auto lines = Lines(calls);
    // The count is fixed because the lines are used by index below: 0 and 1 enclose the header, 2
    // belongs to the footer.
    ASSERT_EQ(lines.size(), 3u);
    for (const CRect& l : lines) {
        EXPECT_EQ(l.left, kLeft);
        EXPECT_EQ(l.right, kRight);
        EXPECT_EQ(l.top, l.bottom);
    }
    // The firm line's height h sets the header rows.
    const RecordedDrawing* firm = FindText(calls, kBrevan ? L"Brevan" : L"Orvela");
    ASSERT_NE(firm, nullptr);
    EXPECT_EQ(firm->fontWeight, 700);
    EXPECT_EQ(firm->fontFace, L"Tahoma");
    EXPECT_NEAR(firm->rect.top, kTop, 2);
    // The header lines lie at 1.5 and 14.5 rows, thus 13 rows apart. The row height is measured
    // from them, because the real font need not be exactly as high as asked for; 35 percent of 105
    // allows about 37 units either way.
    const double h = (lines[1].top - lines[0].top) / 13.0;
    EXPECT_NEAR(h, g_nPrintLineHeight, g_nPrintLineHeight * 0.35);
    EXPECT_NEAR(lines[0].top, kTop + 1.5 * h, 2);

    // The rows lie 1.5 line heights apart, starting at 3. With a height of 105 the first label
    // would be at 118 + 315 = 433.
    struct Row {
        const wchar_t* label;
        double rows;
        const wchar_t* value;
    } rows[] = {{L"Projektbezeichnung ", 3.0, L": Verwaltungsbau Nord"},
                {L"Auftragsnummer ", 4.5, L": 2026-041"},
                {L"Firma", 6.0, L": Metallbau Berg"},
                {L"Datum", 7.5, L": "},
                {L"Bearbeiter", 9.0, L": K. Sommer"},
                {L"Position", 10.5, L": Pfosten Achse 4"},
                {L"Positionsnummer", 12.0, L": 4.1"}};
    const int x0 = firm->rect.left;
    int column = -1;
    for (const Row& r : rows) {
        // The label has to match exactly, since the firm line and other texts may share its
        // beginning.
        const RecordedDrawing* label = nullptr;
        for (const auto& c : calls)
            if (c.kind == RecordedDrawing::text && c.string == r.label)
                label = &c;
        ASSERT_NE(label, nullptr) << WideToUtf8(r.label);
        EXPECT_EQ(label->fontWeight, 500);
        EXPECT_EQ(label->rect.left, x0);
        EXPECT_NEAR(label->rect.top, kTop + r.rows * h, 2) << WideToUtf8(r.label);
        // A value is recognised by its place: on the same line up to two units, and to the right
        // of the label.
        const RecordedDrawing* value = nullptr;
        for (const auto& c : calls)
            if (c.kind == RecordedDrawing::text && &c != label &&
                std::abs(c.rect.top - label->rect.top) <= 2 && c.rect.left > label->rect.right)
                value = &c;
        ASSERT_NE(value, nullptr) << WideToUtf8(r.label);
        EXPECT_EQ(value->string.Find(r.value), 0) << WideToUtf8(value->string.str());
        EXPECT_EQ(value->fontWeight, 400);
        // The row of the date has the time in the same text, after the date, so the time is looked
        // for behind the start. 7.5 is exact in binary, which makes the comparison reliable.
        if (r.rows == 7.5) {
            EXPECT_GT(value->string.Find(L"   Uhrzeit: "), 0);
        }
        // One value column for all fields, behind the first label and two "Xg".
        if (column < 0)
            column = value->rect.left;
        EXPECT_EQ(value->rect.left, column);
    }
    EXPECT_GT(column, FindText(calls, L"Projektbezeichnung ")->rect.right);

    // Module and material lines from the new top.
    const int bodyTop = static_cast<int>(kTop + 15.5 * h);
    const RecordedDrawing* module = FindText(calls, L"Programmteil :  Pfosten Fassaden");
    ASSERT_NE(module, nullptr);
    EXPECT_NEAR(module->rect.top, bodyTop, 2);
    // The title is wider than the sheet at this resolution: its second line, then the
    // material, each one line lower; the pages begin below them.
    const RecordedDrawing* rest = FindText(calls, L"Nutzlast)");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->rect.left, module->rect.left);
    EXPECT_NEAR(rest->rect.top, bodyTop + h, 2);
    const RecordedDrawing* material = FindText(calls, L"Werkstoff       :  ");
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(material->rect.top, bodyTop + 2 * h, 2);

    // The logo: 284 x 49 pixels at 0.1 mm each, top right corner at the margins.
    const RecordedDrawing* logo = nullptr;
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::picture)
            logo = &c;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->rect.right, kRight);
    EXPECT_EQ(logo->rect.top, kTop);
    // 284 pixels of 0.1 mm are 28.4 mm, or about 671 units at 600 dpi. The height of 4.9 mm gives
    // about 116.
    EXPECT_NEAR(logo->rect.Width(), 28.4 / 25.4 * 600, 10);
    EXPECT_NEAR(logo->rect.Height(), 4.9 / 25.4 * 600, 10);

    // Footer: the two disclaimers centred above the bottom margin at the body size, the
    // second wrapped (it is wider than the sheet), its last line 2 lines above the bottom,
    // the first 1.2 lines above it; the line above them.
    const RecordedDrawing* f1 = FindText(calls, L"Diese Vordimensionierung ersetzt");
    const RecordedDrawing* f2 = FindText(calls, L"Alle Angaben sowie das Programm");
    ASSERT_TRUE(f1 && f2);
    // The wrapped rest of a text is the next recorded call, so it is the next element of the list.
    // The kind is checked before it is used as a text.
    const RecordedDrawing* f3 = &f2[1];
    ASSERT_EQ(f3->kind, RecordedDrawing::text);
    // The footer's line height is measured from the two parts of the wrapped text, and the places
    // below are counted upwards from the bottom margin with it.
    const double cy = f3->rect.top - f2->rect.top;
    EXPECT_NEAR(cy, g_nPrintLineHeight, g_nPrintLineHeight * 0.35);
    for (const RecordedDrawing* f : {f1, f2, f3}) {
        EXPECT_NEAR((f->rect.left + f->rect.right) / 2.0, (kLeft + kRight) / 2.0, 3);
        EXPECT_GE(f->rect.left, kLeft);
        EXPECT_LE(f->rect.right, kRight);
        EXPECT_EQ(f->fontStretch, 100);
        EXPECT_EQ(f->fontPixels, firm->fontPixels);
    }
    // The two parts joined by a blank give the whole string, so the wrap loses no words and
    // repeats none.
    EXPECT_EQ(CString(f2->string + L" " + f3->string), CString(LoadResString(33470).c_str()));
    // With a line height of 105 the texts are at 6783, 6678 and 6552 and the line at about 6520.
    EXPECT_NEAR(f3->rect.top, kBottom - 2.0 * cy, 3);
    EXPECT_NEAR(f2->rect.top, kBottom - 3.0 * cy, 3);
    EXPECT_NEAR(f1->rect.top, kBottom - 4.2 * cy, 3);
    EXPECT_LT(f3->rect.bottom, kBottom + 3);
    EXPECT_NEAR(lines[2].top, kBottom - 4.5 * cy, 3);

    // What is left for the pages: from below the module and material lines to just above
    // the footer's line.
    EXPECT_EQ(after.left, kLeft);
    EXPECT_EQ(after.right, kRight);
    EXPECT_NEAR(after.top, bodyTop + h, 2);
    EXPECT_NEAR(after.bottom, lines[2].top - cy / 4, 2);
}

TEST_F(PrintFrame, EmptyProjectPrintsFirmDateAndModuleAndKeepsTheFirstPrintsDate) {
    view->m_strModulTitel = L"Wärmedehnung";
    // Closing the current project leaves no position, so the sheet has neither a position nor its
    // number to print.
    GetCurrentAuftrag().Close(false);
    const auto first = RecordPrintedPage(view, 300);
    int texts = 0;
    // The comparison counts as 1 or 0, so this adds up the text calls.
    for (const auto& c : first)
        texts += c.kind == RecordedDrawing::text;
    // Firm, date label and value, module, material, the footer's three lines (the second
    // disclaimer wraps).
    EXPECT_EQ(texts, 8);
    EXPECT_EQ(FindText(first, L"Projektbezeichnung"), nullptr);
    EXPECT_EQ(FindText(first, L"Positionsnummer"), nullptr);
    // With the project fields empty and not printed, the first text that starts with a colon is
    // the date's value.
    const RecordedDrawing* date = FindText(first, L": ");
    ASSERT_NE(date, nullptr);
    const CString printed = date->string;
    // The first print has to store its date in the view; the second one reads it from there.
    EXPECT_NE(view->m_PrintDate, COleDateTime(0.0));
    // The clock moves on before the second print, so a time taken anew would differ from the first
    // one.
    PumpWaitingMessages();
    ::sleep(1);
    const auto second = RecordPrintedPage(view, 300);
    EXPECT_EQ(FindText(second, L": ")->string, printed);
}

TEST_F(PrintFrame, PagesPrintInOrderAndTheThermalSheetHasNoMaterial) {
    // Made-up addresses serve as pages. They are only compared and passed on, never followed,
    // because the seams replace the functions that would read the pages.
    auto* input = reinterpret_cast<CEavDialog*>(0x10);
    auto* result = reinterpret_cast<CEavDialog*>(0x20);
    auto* second = reinterpret_cast<CEavDialog*>(0x30);
    // The stand-in pages are no real pages: the program's own test of the page would read them.
    seams.isThermalExpansionResult = [](CEavDialog*) { return false; };
    SetRunSeams(seams);
    view->m_pInputPage = input;
    view->m_pResultPage = result;
    view->m_pSecondResultPage = second;
    CRect after;
    RecordPrintedPage(view, 300, &after);
    EXPECT_EQ(printed, (std::vector<CEavDialog*>{input, result}));
    ASSERT_EQ(tops.size(), 2u);
    // The second page starts where the first one ended, so the printing has to hand the moved top
    // on from page to page.
    EXPECT_EQ(tops[1], tops[0] + 100);
    EXPECT_EQ(after.top, tops[1] + 100);

    printed.clear();
    // The flag puts the second result page in the place of the first one; the input page is
    // printed in either case.
    view->m_bPrintSecondResult = 1;
    RecordPrintedPage(view, 300);
    EXPECT_EQ(printed, (std::vector<CEavDialog*>{input, second}));

    // The flag from before is still set, so the second result page is printed while the answer is
    // true for the first one alone. The missing material line shows that the program asks about
    // the first.
    seams.isThermalExpansionResult = [result](CEavDialog* page) { return page == result; };
    SetRunSeams(seams);
    const auto calls = RecordPrintedPage(view, 300);
    EXPECT_EQ(FindText(calls, L"Werkstoff"), nullptr);
    // Just the material line is left out; the module line still has to be there.
    EXPECT_NE(FindText(calls, L"Programmteil"), nullptr);
}

// The label-and-value lines of the page bodies: fonts, value texts and the shared column.
TEST_F(PrintFrame, LabelLinesShareTheColumnOfTheFirstLabel) {
    // The expected columns are worked out inside the printing callback, because text widths depend
    // on the fonts and the device of the recorded page.
    struct Expected {
        int valueLine, labelValue, textLine;
    } expected{};
    int columns[3] = {};
    seams.printPage = [&](CEavDialog*, CDC* dc, CRect& rect) {
        const int x = rect.left, y = rect.top;
        // Measuring needs the font to be selected first, so this leaves the last measured font
        // active in the device.
        auto width = [dc](CFont* font, const wchar_t* text) {
            dc->SelectObject(font);
            return dc->GetTextExtent(CString(text)).cx;
        };
        // A value line puts two widths of "Xg" between label and value, the other two kinds put
        // one. The text line is measured in bold because it is printed in bold.
        expected.valueLine =
            x + width(GetPrintFontNormal(), L"Länge") + 2 * width(GetPrintFontNormal(), L"Xg");
        expected.labelValue =
            x + width(GetPrintFontNormal(), L"Profil") + width(GetPrintFontNormal(), L"Xg");
        expected.textLine =
            x + width(GetPrintFontBold(), L"Ergebnis") + width(GetPrintFontBold(), L"Xg");
        PrintValueLine(dc, x, y, columns[0], L"Länge", 2.5, L"m");
        // The format brings its own colon and blank, so 3.14159 is printed as ": 3.1 " with the
        // unit behind it.
        PrintValueLineAlt(dc, x, y + 200, columns[0], L"Erforderliches Trägheitsmoment", L": %.1f ",
                          3.14159, L"cm4");
        PrintLabelValue(dc, x, y + 400, columns[1], L"Profil", L"AB 12");
        PrintTextLine(dc, x, y + 600, columns[2], L"Ergebnis", L"ausreichend");
        // Reports to the caller that the body has used up 800 units.
        rect.top += 800;
    };
    SetRunSeams(seams);
    view->m_pInputPage = reinterpret_cast<CEavDialog*>(0x10);
    const auto calls = RecordPrintedPage(view, 600);

    struct Row {
        const wchar_t* label;
        int labelWeight;
        const wchar_t* value;
        int valueWeight;
        int column;
    } rows[] = {
        {L"Länge", 500, L": 2.50 m", 400, expected.valueLine},
        // A longer label later in the group runs into the column the first one fixed.
        {L"Erforderliches Trägheitsmoment", 500, L": 3.1 cm4", 400, expected.valueLine},
        {L"Profil", 500, L": AB 12", 400, expected.labelValue},
        {L"Ergebnis", 700, L": ausreichend", 700, expected.textLine},
    };
    for (const Row& r : rows) {
        const RecordedDrawing* label = FindText(calls, r.label);
        // The values are found by their whole text, which is different in each row.
        const RecordedDrawing* value = FindText(calls, r.value);
        ASSERT_TRUE(label && value) << WideToUtf8(r.label);
        EXPECT_EQ(label->string, r.label);
        EXPECT_EQ(value->string, r.value);
        EXPECT_EQ(label->fontWeight, r.labelWeight) << WideToUtf8(r.label);
        EXPECT_EQ(value->fontWeight, r.valueWeight) << WideToUtf8(r.label);
        EXPECT_EQ(value->rect.left, r.column) << WideToUtf8(r.label);
        // None of the routines moves the line.
        EXPECT_EQ(value->rect.top, label->rect.top) << WideToUtf8(r.label);
    }
    // The routines have to hand the column back to the caller, not just print at it; otherwise the
    // next line of a group could not use it.
    EXPECT_EQ(columns[0], expected.valueLine);
    EXPECT_EQ(columns[1], expected.labelValue);
    EXPECT_EQ(columns[2], expected.textLine);
}

// A group of lines: the values behind the widest label (a padded first label does not push
// them further), a value too long for the room wrapped under its first character, the next
// row below its last line, nothing past the group's right edge.
TEST_F(PrintFrame, AGroupPutsItsValuesBehindTheWidestLabelAndWrapsLongValues) {
    int right = 0, lineHeight = 0;
    seams.printPage = [&](CEavDialog*, CDC* dc, CRect& rect) {
        const int x = rect.left, y = rect.top;
        right = x + 3000;
        dc->SelectObject(GetPrintFontNormal());
        // The height of one line in the normal font is the unit in which the rows are placed and
        // checked.
        lineHeight = dc->GetTextExtent(CString(L"Xg")).cy;
        // The group only collects its rows at first. The value column needs the widest label, so
        // nothing can be printed before all rows are known.
        CPrintGroup group(dc, x, right);
        // The blanks behind this label must not count; with them it could push the column further
        // to the right than needed.
        group.Value(y, L"Länge       ", 2.5, L"m");
        group.Text(y + 2 * lineHeight, L"Flächenträgheitsmoment", L"AB 12");
        group.Text(y + 3 * lineHeight, L"Bereiche",
                   L"A: 3.75 m; B: 15.00 m; C: 23.75 m; D: 12.50 m; E: 7.25 m");
        group.Text(y + 4 * lineHeight, L"Profil", L"FA50P-240");
        // The last row is asked for at 4 lines, the wrapped value above it pushes it down to 5,
        // and the next free line is therefore 6.
        EXPECT_EQ(group.Print(), y + 6 * lineHeight);
        rect.top += 800;
    };
    SetRunSeams(seams);
    view->m_pInputPage = reinterpret_cast<CEavDialog*>(0x10);
    const auto calls = RecordPrintedPage(view, 600);
    const RecordedDrawing* widest = FindText(calls, L"Flächenträgheitsmoment");
    ASSERT_NE(widest, nullptr);
    const RecordedDrawing* length = FindText(calls, L": 2.50 m");
    const RecordedDrawing* moment = FindText(calls, L": AB 12");
    const RecordedDrawing* areas = FindText(calls, L": A: 3.75 m;");
    const RecordedDrawing* profile = FindText(calls, L": FA50P-240");
    ASSERT_TRUE(length && moment && areas && profile);
    // The values start behind the ink of the widest label, although that label belongs to a
    // different row.
    EXPECT_GT(length->rect.left, widest->inked.right);
    for (const RecordedDrawing* v : {moment, areas, profile})
        EXPECT_EQ(v->rect.left, length->rect.left);
    // The areas' second line under their first character, the profile one line lower.
    const RecordedDrawing* more = areas + 1;
    // The second line of the wrapped value is the next recorded call; the check of its kind comes
    // before its text is used.
    ASSERT_EQ(more->kind, RecordedDrawing::text);
    EXPECT_EQ(more->rect.top - areas->rect.top, lineHeight);
    // (": " is narrower than a line is high.)
    EXPECT_GT(more->rect.left, areas->rect.left);
    // The line is set in by the width of the colon and blank. The two limits check this without
    // fixing a font-dependent number.
    EXPECT_LT(more->rect.left, areas->rect.left + lineHeight);
    EXPECT_EQ(CString(areas->string + L" " + more->string),
              L": A: 3.75 m; B: 15.00 m; C: 23.75 m; D: 12.50 m; E: 7.25 m");
    // The rows were asked for one line apart. Two lines here show that the wrapped value moved the
    // following row down.
    EXPECT_EQ(profile->rect.top - areas->rect.top, 2 * lineHeight);
    // The header and the footer may reach past the edge of the group, so only texts within 1000
    // units of the group's rows are checked.
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::text && c.rect.top > widest->rect.top - 1000 &&
            c.rect.top < widest->rect.top + 1000) {
            EXPECT_LE(c.inked.right, right) << WideToUtf8(c.string.str());
        }
}

TEST_F(PrintFrame, PrintResultGoesThroughThePrinterDialogToAPdf) {
    view->m_strProjektbezeichnung = L"Verwaltungsbau Nord";
    view->m_strAuftragsnummer = L"2026-041";
    view->m_strModulTitel = L"Riegel ( Glaslast )";
    const std::string pdf = ScreenshotPath(home.root, kBrevan ? "sheet_brevan.pdf" : "sheet.pdf");
    int asked = 0;
    // The handler stands in for the printer dialog: it names a file as the target and answers true
    // to print or false to cancel.
    SetPrintDialogHandler([&](PrintTarget& target) {
        ++asked;
        target.outputFile = CString(pdf.c_str());
        return asked == 1; // the second print is cancelled
    });
    view->PrintResult(FALSE);
    const std::string bytes = ScopedTestHome::ReadFile(pdf);
    // A PDF file begins with this mark, so the test sees that a real document was written and not
    // an empty file.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    // Wine's bold Tahoma would print letter-spaced ("Gm bH"): the bold lines use a sound face.
    EXPECT_EQ(bytes.find("WineTahomaBold"), std::string::npos);
    EXPECT_NE(bytes.find("DejaVuSans-Bold"), std::string::npos);
    // The file is removed so that its absence after the next call proves that a cancelled print
    // writes nothing.
    ScopedTestHome::Run("rm -f '" + pdf + "'");
    view->PrintResult(TRUE);
    // The choice of the second result is stored in the view even though the dialog was cancelled.
    EXPECT_EQ(view->m_bPrintSecondResult, 1);
    EXPECT_FALSE(FileExists(CString(pdf.c_str())));
    SetPrintDialogHandler({});
    // Keep a copy to look at.
    SetPrintDialogHandler([&](PrintTarget& target) {
        target.outputFile = CString(pdf.c_str());
        return true;
    });
    view->PrintResult(FALSE);
    // The handler refers to a local variable of this test, so it is removed before that goes out
    // of scope.
    SetPrintDialogHandler({});
}

} // namespace
