// Module runs and project runs of the GUI manager, with test pages on real dialogs.
#include "TestPages.h"

#include "app/KaveroView.h"
#include "core/PathManager.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/Position.h"
#include "tests/support/TestEnv.h"
#include "wizard/GUIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace wt;
using Journal = std::vector<std::string>;

namespace {

// Module runs end with this question and project runs with kNextPosition. The scripted answers are
// tied to the text, so a change of wording in the program has to be repeated here.
const wchar_t* const kSaveQuestion = L"Soll die aktuelle Position gespeichert werden?";
const wchar_t* const kNextPosition = L"Nächste Position?";

// Narrows the path one character at a time, which is correct for ASCII paths only.
std::string ReadBytes(const CString& path) {
    return ScopedTestHome::ReadFile(std::string(path.str().begin(), path.str().end()));
}

// A fresh home, project and GUI manager per test; the module builders make test pages.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTemplates();
        // The manager is one instance shared by all tests, so the builder replaced here is kept
        // for TearDown. The lambda captures the fixture and must not stay installed after it is
        // gone. The null third page makes this a module with a single result page.
        m_oldBuilder = gm().SetModuleBuilder(CalcModule::PfostenFassade, [this] {
            return ModulePages{new RunPage("input", journal),
                               new RunPage("result", journal, kResultPage), nullptr};
        });
        // The dialog stays open after a failed save: the user then tries the next project.
        m_oldSaveAs = gm().SetSaveAsDialog([this](const CGUIManager::SavePositionAction& save) {
            journal.push_back("save as");
            if (!saveAsOk)
                return false;
            // Tries the projects in order until one save succeeds. With P1 and P2 listed and P1
            // failing, the first call returns false, the second returns true and the dialog
            // reports success. If none succeeds, the manager sees the same false as for a
            // cancelled dialog.
            for (const CString& auftrag : saveAuftraege)
                if (save(auftrag, L"Pos A", L"7"))
                    return true;
            return false;
        });
    }
    void TearDown() override {
        // Pages go first because their destructors still write "delete ..." entries into this
        // fixture's journal.
        gm().DeleteAll();
        gm().SetModuleBuilder(CalcModule::PfostenFassade, m_oldBuilder);
        gm().SetSaveAsDialog(m_oldSaveAs);
        // The current project is shared between tests as well; a position or number left in it
        // would show up in the next one.
        GetCurrentAuftrag().Close(false);
    }
    static CGUIManager& gm() { return CGUIManager::GetInstance(); }

    // The position of a module run started from the menu.
    CPosition* StartModuleRun() {
        // The test does not delete this object. The returned pointer serves to compare identity
        // with GetCurrentPosition after the run, and should not be dereferenced once a run may
        // have dropped the position.
        auto* p = new CPfostenLFWindsoganprallPosition(L"");
        GetCurrentAuftrag().SetCurrentPosition(p, false);
        gm().StartPfostenFassade();
        // Cleared after the pages are built, because building deletes the pages of an earlier
        // start and these log their deletion. The journal then holds just what the run itself
        // does.
        journal.clear();
        return p;
    }
    // A project file of that name with no positions.
    static CString WriteProject(const CString& name) {
        // A separate object, so the current project stays untouched. Calling this again for the
        // same name replaces the file with an empty project, which the failed-save test uses as a
        // reset.
        CAuftrag project;
        project.m_strAuftragsnummer = name;
        // The home is new for each test, so the project folder has to be made before a file can be
        // written into it.
        pm::CPathManager::GetInstance().CreateDirectories(
            pm::CPathManager::GetInstance().GetAuftragDir());
        CString path = CAuftrag::GetProjectFilePath(name);
        project.WriteToFile(path);
        return path;
    }

    ScopedTestHome m_home;
    Journal journal;
    std::vector<CString> saveAuftraege = {L"P1"};
    // False plays a user who cancels the save dialog: it is logged as opened, but no save is
    // attempted.
    bool saveAsOk = true;

    // Visible to the tests because one of them puts the program's own dialog back for its run.
    CGUIManager::SaveAsDialog m_oldSaveAs;

private:
    ModulePageBuilder m_oldBuilder;
};

TEST_F(RunTest, BackFromTheFirstPageEndsTheModuleRunAndKeepsThePosition) {
    CPosition* position = StartModuleRun();
    // The whole script is laid down before the run starts, since RunModule returns only when the
    // run is over. Done() afterwards shows that every scripted step was used, so a page or
    // question that never appeared fails the test.
    ScriptedUser user;
    user.In(kRunPage).Click(IDC_ZURUECK);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    // Back stores the page's input just as Next does, even where no earlier page exists.
    EXPECT_EQ(journal, (Journal{"input", "store input"}));
    EXPECT_TRUE(user.MessageTexts().empty());
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), position);
    // The pages outlive the run, so the view can still print through them.
    ASSERT_EQ(gm().GetPageCount(), 2);
    EXPECT_EQ(gm().GetViewPages().input, gm().GetPage(0));
    EXPECT_EQ(gm().GetViewPages().result, gm().GetPage(1));
    EXPECT_EQ(gm().GetViewPages().result2, nullptr);
}

TEST_F(RunTest, CancelDropsThePositionAndTheProjectWithoutAQuestion) {
    // Gives the project a number, so that finding it empty at the end proves that Cancel cleared
    // it.
    GetCurrentAuftrag().m_strAuftragsnummer = L"A-1";
    StartModuleRun();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_ZURUECK)
        .In(kRunPage)
        .Click(IDCANCEL);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    // The input page is shown twice but stored once: Next stores it, Back stores the result page,
    // and Cancel on the second visit leaves no store entry.
    EXPECT_EQ(journal, (Journal{"input", "store input", "result", "store result", "input"}));
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
    EXPECT_TRUE(GetCurrentAuftrag().m_strAuftragsnummer.IsEmpty());
}

TEST_F(RunTest, FinishAnsweredNoKeepsThePositionCurrentAndWritesNothing) {
    // The project exists although No should never reach it; its bytes are compared afterwards to
    // prove that nothing was written.
    CString path = WriteProject(L"P1");
    std::string before = ReadBytes(path);
    CPosition* position = StartModuleRun();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Screenshot("/tmp/wizard_result_page.png")
        .PressEnter() // "Beenden" is the default push button
        .Answer(kSaveQuestion, IDNO);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), position);
    EXPECT_EQ(ReadBytes(path), before);
    // The answer No must end the run before the save dialog is even opened.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "save as"), 0);
}

TEST_F(RunTest, FinishAnsweredYesSavesThePositionIntoTheChosenProject) {
    CString path = WriteProject(L"P1");
    StartModuleRun();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kSaveQuestion, IDYES);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    // The save dialog comes after the question, so it is the last entry.
    EXPECT_EQ(journal.back(), "save as");
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr) << "saving clears the project";
    CAuftrag saved;
    // Read back from disk into a second object, because the current project has already been
    // cleared and could not show what was saved.
    saved.ReadFromFile(path);
    // Stops the test here if the position is missing, since the next line dereferences the result
    // of Find.
    ASSERT_TRUE(saved.m_Positionen.Contains(L"Pos A"));
    EXPECT_EQ(saved.m_Positionen.Find(L"Pos A")->GetNummer(), CString(L"7"));
}

TEST_F(RunTest, TheProgramsSaveAsDialogChoosesWhereThePositionGoes) {
    CString path = WriteProject(L"P1");
    gm().SetSaveAsDialog(m_oldSaveAs);
    StartModuleRun();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kSaveQuestion, IDYES)
        .In(189)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1097), CString(L"P1")); })
        .Type(1100, L"Pos B")
        .Type(1101, L"12")
        .Click(IDC_WEITER);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    CAuftrag saved;
    saved.ReadFromFile(path);
    ASSERT_TRUE(saved.m_Positionen.Contains(L"Pos B"));
    EXPECT_EQ(saved.m_Positionen.Find(L"Pos B")->GetNummer(), CString(L"12"));
}

TEST_F(RunTest, ACancelledSaveAsDialogWritesNothing) {
    CString path = WriteProject(L"P1");
    std::string before = ReadBytes(path);
    // Differs from answering No: here the user wants to save and then backs out of the dialog. The
    // position must survive this too, as it exists nowhere else.
    saveAsOk = false;
    CPosition* position = StartModuleRun();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kSaveQuestion, IDYES);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), position);
}

TEST_F(RunTest, AFailedSaveIsShownLeavesTheFileAsItWasAndAnotherProjectCanBeChosen) {
    const CString path = CAuftrag::GetProjectFilePath(L"P1");
    const std::string narrow(path.str().begin(), path.str().end());
    // The message joins this fixed part, which names the project, with a reason that differs for
    // each case.
    const CString prefix =
        L"Die Position konnte nicht im Auftrag 'P1' gespeichert werden; es wurde nichts "
        L"geschrieben.\n";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        CString reason;
    };
    const Case cases[] = {
        {"damaged file",
         [&] {
             WriteProject(L"P1");
             // Half of a valid file keeps its beginning intact and breaks off in the middle of the
             // data.
             const std::string bytes = ReadBytes(path);
             ScopedTestHome::WriteFile(narrow, bytes.substr(0, bytes.size() / 2));
         },
         L"Die Auftragsdatei '" + path + L"' ist beschädigt und kann nicht gelesen werden."},
        {"another version",
         [&] {
             WriteProject(L"P1");
             std::string bytes = ReadBytes(path);
             bytes[36] = 0x30; // the version after the header and the count
             ScopedTestHome::WriteFile(narrow, bytes);
         },
         L"Der Auftrag wurde mit einer inkompatiblen Version des Progamms erzeugt!"},
        {"missing file", [&] { ::unlink(narrow.c_str()); },
         L"Die Auftragsdatei '" + path + L"' wurde nicht gefunden."},
        // A folder in the file's place: read as a file, it cannot be opened.
        {"folder", [&] { ::mkdir(narrow.c_str(), 0755); },
         L"Die Auftragsdatei '" + path + L"' kann nicht geöffnet werden."},
    };
    saveAuftraege = {L"P1", L"P2"};
    // Also creates the project folder, in which the cases below place their own version of P1.
    const CString other = WriteProject(L"P2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(narrow.c_str());
        ::rmdir(narrow.c_str());
        // Nothing is left at the path at this point: unlink removes a file and rmdir an empty
        // folder, and the call that does not fit simply fails. Without this, the folder case could
        // not create its folder over an earlier file.
        c.prepare();
        // Gives an empty string for a missing file and for a folder, so the comparison works in
        // all four cases. A save that created a file where there was none would yield bytes and
        // fail.
        auto content = [&] {
            return std::filesystem::is_regular_file(narrow) ? ReadBytes(path) : std::string();
        };
        const std::string before = content();
        StartModuleRun();
        ScriptedUser user;
        // One run covers both projects: the save into P1 fails, its message is answered, and the
        // dialog, still open, then saves into P2.
        user.In(kRunPage)
            .Click(IDC_WEITER)
            .In(kResultPage)
            .Click(IDC_BEENDEN)
            .Answer(kSaveQuestion, IDYES)
            .Answer(prefix + c.reason);
        gm().RunModule();
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(content(), before);
        // Saved into the second project instead.
        EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
        CAuftrag saved;
        saved.ReadFromFile(other);
        EXPECT_TRUE(saved.m_Positionen.Contains(L"Pos A"));
        // Empties P2 again. Otherwise the position saved in the first case would still be there
        // and satisfy the check in the later ones, even if they saved nothing.
        WriteProject(L"P2");
    }
}

TEST_F(RunTest, AnUnknownEndCodeInAModuleRunAsksLikeFinish) {
    StartModuleRun();
    ScriptedUser user;
    // The button ends the page with a code that is not one of the usual ones. A module run treats
    // it as the end of the work and must ask, so that the input is not lost silently.
    user.In(kRunPage).Click(kOddButton).Answer(kSaveQuestion, IDNO);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
}

TEST_F(RunTest, ALastPageThatEndsWithNextEndsTheRun) {
    StartModuleRun();
    ScriptedUser user;
    // Nothing follows the result page, so Next runs off the end of the list. Unlike Finish, this
    // asks nothing, and both pages are stored.
    user.In(kRunPage).Click(IDC_WEITER).In(kResultPage).Click(IDC_WEITER);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(user.MessageTexts().empty());
    EXPECT_EQ(journal, (Journal{"input", "store input", "result", "store result"}));
}

TEST_F(RunTest, APageThatCannotBeShownEndsEitherRun) {
    gm().SetModuleBuilder(CalcModule::PfostenFassade, [] {
        // Uses a template number for which no dialog can be created.
        return ModulePages{new CEavDialog(4242), nullptr, nullptr};
    });
    StartModuleRun();
    // That this call returns at all is part of the test: a run that kept trying to show the page
    // would hang here.
    gm().RunModule();
    EXPECT_NE(GetCurrentAuftrag().GetCurrentPosition(), nullptr) << "no question, nothing closed";
    // This overload takes the first page directly, without the factory and its mode.
    gm().StartAuftrag(new CEavDialog(4242));
    gm().Run();
}

TEST_F(RunTest, BuildersReplaceThePagesAndTellTheViewAboutThem) {
    gm().SetModuleBuilder(CalcModule::PfostenFassade, [this] {
        return ModulePages{new RunPage("input", journal),
                           new RunPage("result", journal, kResultPage),
                           new RunPage("second", journal, kResultPage)};
    });
    gm().StartPfostenFassade();
    ASSERT_EQ(gm().GetPageCount(), 3);
    EXPECT_EQ(gm().GetViewPages().result2, gm().GetPage(2));
    journal.clear();
    gm().StartPfostenFassade();
    // The second start deletes the three pages of the first before its own take their place, the
    // last page first.
    EXPECT_EQ(journal, (Journal{"delete second", "delete result", "delete input"}));
    journal.clear();
    // A module whose builder makes no pages builds nothing, and its run ends at once.
    ModulePageBuilder lamelle =
        gm().SetModuleBuilder(CalcModule::Lamelle, [] { return ModulePages{}; });
    gm().StartLamelle();
    EXPECT_EQ(gm().GetPageCount(), 0);
    EXPECT_EQ(gm().GetViewPages().input, nullptr);
    // An empty result from the builder still removes the old pages; keeping them would leave the
    // view with pages of another module.
    EXPECT_EQ(journal, (Journal{"delete second", "delete result", "delete input"}));
    gm().RunModule();
    // TearDown puts back only the PfostenFassade builder, so this one has to be restored here.
    gm().SetModuleBuilder(CalcModule::Lamelle, lamelle);
}

TEST_F(RunTest, TheActiveViewPrintsFromTheRunsPagesAndNeverFromDeletedOnes) {
    CKaveroView view;
    // The manager reaches the view through this global pointer, so it must be set before the pages
    // are built.
    g_pActiveView = &view;
    gm().SetModuleBuilder(CalcModule::PfostenFassade, [this] {
        return ModulePages{new RunPage("input", journal),
                           new RunPage("result", journal, kResultPage),
                           new RunPage("second", journal, kResultPage)};
    });
    gm().StartPfostenFassade();
    EXPECT_EQ(view.m_pInputPage, gm().GetPage(0));
    EXPECT_EQ(view.m_pResultPage, gm().GetPage(1));
    EXPECT_EQ(view.m_pSecondResultPage, gm().GetPage(2));
    gm().DeleteAll();
    // The view holds plain pointers, so they have to be cleared together with the pages or
    // printing would follow them into freed memory.
    EXPECT_EQ(view.m_pInputPage, nullptr);
    EXPECT_EQ(view.m_pResultPage, nullptr);
    EXPECT_EQ(view.m_pSecondResultPage, nullptr);

    // A project run's position: its pages and its program title.
    auto* position = new CPfostenLFWindsoganprallPosition(L"Pos 1");
    position->m_strProgramm = L"Pfosten Fassaden(Winddruck / Windsog / horz. Nutzlast)";
    // CreatePagesForPosition works from the current position, which therefore has to be set before
    // it is called.
    GetCurrentAuftrag().SetCurrentPosition(position, false);
    gm().StartAuftrag(new RunPage("project", journal));
    gm().CreatePagesForPosition();
    // One project page plus three module pages. The module's pages thus start at index 1, and the
    // second result page is at index 3.
    ASSERT_EQ(gm().GetPageCount(), 4);
    EXPECT_EQ(view.m_pInputPage, gm().GetPage(1));
    EXPECT_EQ(view.m_pSecondResultPage, gm().GetPage(3));
    EXPECT_EQ(view.m_strModulTitel, position->m_strProgramm);
    // Keeps the project page at index 0 but drops the pages the view was printing from, so its
    // pointers must be cleared here as well.
    gm().DeleteAllButFirst();
    EXPECT_EQ(gm().GetPageCount(), 1);
    EXPECT_EQ(view.m_pInputPage, nullptr);
    // The view is a local object, while TearDown still deletes pages after it is gone; the global
    // pointer must not refer to it by then.
    g_pActiveView = nullptr;
}

// Page 0 of the project run: on "Weiter" it makes the position current once and puts its
// module's pages behind itself.
class ProjectPage : public RunPage {
public:
    ProjectPage(Journal& journal, std::function<CPosition*()> make)
        : RunPage("project", journal), m_make(std::move(make)) {}
    void OnNext() override {
        CAuftrag& auftrag = GetCurrentAuftrag();
        // True on the first pass and again after a position has been stored for the next one. When
        // the user merely comes back from a module page, the position is still current and its
        // pages are reused.
        if (!auftrag.GetCurrentPosition()) {
            auftrag.SetCurrentPosition(m_make(), true);
            // Not DeleteAll: this page is itself page 0 and is executing at this moment. The
            // position was set just before, because the next call chooses the pages by it.
            CGUIManager::GetInstance().DeleteAllButFirst();
            CGUIManager::GetInstance().CreatePagesForPosition();
        }
        // Comes last, as it ends the dialog and the run then moves to page 1, which must exist by
        // that time.
        CEavDialog::OnNext();
    }

private:
    std::function<CPosition*()> m_make;
};

class ProjectRunTest : public RunTest {
protected:
    void StartProject(std::function<CPosition*()> make = nullptr) {
        // Without a factory the project gets a position whose module has pages, one input and one
        // result page from the fixture's builder.
        if (!make)
            make = [] { return new CPfostenLFWindsoganprallPosition(L"Pos 1"); };
        CAuftrag& auftrag = GetCurrentAuftrag();
        auftrag.m_strAuftragsnummer = L"A-1";
        // Starts from an unmodified project, so a later question about changes can only stem from
        // what the run did.
        auftrag.m_bModified = false;
        // As the menu starts it: the project page comes from the factory with the mode.
        m_oldFactory = gm().SetProjectPageFactory([this, make](int mode) {
            modes.push_back(mode);
            return new ProjectPage(journal, make);
        });
        // The factory must be in place before this call, which makes the project page through it
        // and passes the 1 on as the mode.
        gm().StartAuftrag(1);
        journal.clear();
    }
    // Puts the old factory back unconditionally, so each test of this fixture has to call
    // StartProject first; otherwise an empty factory would be installed.
    void TearDown() override {
        gm().SetProjectPageFactory(m_oldFactory);
        RunTest::TearDown();
    }
    // Modes handed to the page factory, in order of the calls.
    std::vector<int> modes;

private:
    CGUIManager::ProjectPageFactory m_oldFactory;
};

TEST_F(ProjectRunTest, BackOnTheProjectPageEndsTheRunAndKeepsTheProject) {
    StartProject();
    ScriptedUser user;
    user.In(kRunPage).Click(IDC_ZURUECK);
    gm().Run();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(GetCurrentAuftrag().m_strAuftragsnummer, CString(L"A-1"));
    EXPECT_EQ(journal, (Journal{"project", "store project"}));
    EXPECT_EQ(modes, std::vector<int>{1});
    // Back does not run OnNext, so no position was made and no module pages were added.
    EXPECT_EQ(gm().GetPageCount(), 1);
}

TEST_F(ProjectRunTest, NextPositionYesShowsTheProjectPageAgainWithTheProjectKept) {
    StartProject();
    ScriptedUser user;
    // The project page and the input page share one template, so the second click already belongs
    // to the input page although In is not repeated.
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kNextPosition, IDYES)
        .Answer(L"Soll die Position 'Pos 1' gespeichert werden?", IDYES)
        .In(kRunPage)
        .Check([](DialogView&) {
            // Runs while the project page is open for the second time, which is the only moment to
            // see the state between two positions: the old one is in the list and none is current.
            CAuftrag& auftrag = GetCurrentAuftrag();
            EXPECT_EQ(auftrag.m_strAuftragsnummer, CString(L"A-1"));
            EXPECT_TRUE(auftrag.m_Positionen.Contains(L"Pos 1"));
            EXPECT_EQ(auftrag.GetCurrentPosition(), nullptr);
        })
        .Click(IDC_ZURUECK);
    gm().Run();
    EXPECT_TRUE(user.Done());
    // Finish leaves no store entry for the result page. The last two entries are the second visit
    // to the project page, left with Back.
    Journal expected = {"project", "store project", "input",        "store input",
                        "result",  "project",       "store project"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(GetCurrentAuftrag().m_Positionen.Contains(L"Pos 1"));
}

TEST_F(ProjectRunTest, APositionStoredForTheNextOneIsWrittenBeforeTheProjectPageIsCancelled) {
    StartProject();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kNextPosition, IDYES)
        .Answer(L"Soll die Position 'Pos 1' gespeichert werden?", IDYES)
        .In(kRunPage)
        .Click(IDCANCEL);
    gm().Run();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(GetCurrentAuftrag().m_strAuftragsnummer.IsEmpty()) << "cancel drops the project";
    // Cancel has emptied the project in memory, so only the file can show that the position was
    // written before that.
    CAuftrag saved;
    saved.ReadFromFile(CAuftrag::GetProjectFilePath(L"A-1"));
    EXPECT_TRUE(saved.m_Positionen.Contains(L"Pos 1"));
}

TEST_F(ProjectRunTest, NextPositionNoOffersThePositionWritesItAndEndsTheProject) {
    pm::CPathManager::GetInstance().CreateDirectories(
        pm::CPathManager::GetInstance().GetAuftragDir());
    StartProject();
    ScriptedUser user;
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kNextPosition, IDNO)
        .Answer(L"Soll die Position 'Pos 1' gespeichert werden?", IDYES);
    gm().Run();
    EXPECT_TRUE(user.Done());
    // Declining a next position closes the project once it is written, so the position has to be
    // looked up in the file.
    EXPECT_TRUE(GetCurrentAuftrag().m_strAuftragsnummer.IsEmpty());
    CAuftrag saved;
    saved.ReadFromFile(CAuftrag::GetProjectFilePath(L"A-1"));
    EXPECT_TRUE(saved.m_Positionen.Contains(L"Pos 1"));
}

TEST_F(ProjectRunTest, AProjectFileThatCannotBeWrittenIsReportedAndTheProjectStaysOpen) {
    pm::CPathManager::GetInstance().CreateDirectories(
        pm::CPathManager::GetInstance().GetAuftragDir());
    // A folder where the file should be: nothing can be renamed over it.
    CString path = CAuftrag::GetProjectFilePath(L"A-1");
    ::mkdir(std::string(path.str().begin(), path.str().end()).c_str(), 0755);
    StartProject();
    ScriptedUser user;
    // Saving the position only puts it into the project in memory; writing the project is a
    // separate step, and that is the one that fails. The failure is reported, the project is
    // offered once more, and the second attempt fails in the same way.
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_BEENDEN)
        .Answer(kNextPosition, IDNO)
        .Answer(L"Soll die Position 'Pos 1' gespeichert werden?", IDYES)
        .Answer(L"Der Auftrag 'A-1' konnte nicht gespeichert werden; die Auftragsdatei wurde "
                L"nicht verändert.")
        // Still modified, so the project is offered again.
        .Answer(L"Sollen die Änderungen im Auftrag 'A-1' gespeichert werden?", IDYES)
        .Answer(L"Der Auftrag 'A-1' konnte nicht gespeichert werden; die Auftragsdatei wurde "
                L"nicht verändert.");
    gm().Run();
    EXPECT_TRUE(user.Done());
    // After two failed writes the data exists only in memory, so the run must end without closing
    // the project.
    EXPECT_EQ(GetCurrentAuftrag().m_strAuftragsnummer, CString(L"A-1"));
    EXPECT_TRUE(GetCurrentAuftrag().m_Positionen.Contains(L"Pos 1"));
}

TEST_F(ProjectRunTest, AnUnknownEndCodeShowsThePageAgainAndCancelDropsTheProject) {
    StartProject();
    ScriptedUser user;
    // A project run shows the same page again after an unknown code, where a module run would ask
    // about saving. The two odd clicks and the final Cancel make three displays of the input page,
    // none of them stored.
    user.In(kRunPage).Click(IDC_WEITER).Click(kOddButton).Click(kOddButton).Click(IDCANCEL);
    gm().Run();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(journal, (Journal{"project", "store project", "input", "input", "input"}));
    EXPECT_TRUE(user.MessageTexts().empty());
    EXPECT_TRUE(GetCurrentAuftrag().m_strAuftragsnummer.IsEmpty());
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
}

TEST_F(ProjectRunTest, BackFromTheFirstModulePageReachesTheProjectPageWithItsPages) {
    StartProject();
    ScriptedUser user;
    // The clicks go from the project page to the input page, back, forward again, and on to the
    // result page, where Next ends the run.
    user.In(kRunPage)
        .Click(IDC_WEITER)
        .Click(IDC_ZURUECK)
        .Click(IDC_WEITER)
        .Click(IDC_WEITER)
        .In(kResultPage)
        .Click(IDC_WEITER);
    gm().Run();
    EXPECT_TRUE(user.Done());
    Journal expected = {"project", "store project", "input", "store input",
                        "project", "store project", "input", "store input",
                        "result",  "store result"};
    EXPECT_EQ(journal, expected);
    // The project page and two module pages. A rebuild on the second pass would also have left
    // "delete" entries in the journal.
    EXPECT_EQ(gm().GetPageCount(), 3) << "the pages were made once";
}

TEST_F(ProjectRunTest, APositionWithoutPagesEndsTheRunAfterTheProjectPage) {
    // This class belongs to no module, so there is no builder to ask for pages.
    StartProject([] { return new CPfostenWinddruckPosition(L"Alt"); });
    ScriptedUser user;
    user.In(kRunPage).Click(IDC_WEITER);
    gm().Run();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(journal, (Journal{"project", "store project"}));
    // Two empty slots are added behind the project page and are counted, so GetPageCount may
    // exceed the number of real pages and GetPage may return null. The run ends when it reaches
    // such a slot.
    ASSERT_EQ(gm().GetPageCount(), 3);
    EXPECT_EQ(gm().GetPage(1), nullptr);
    EXPECT_EQ(gm().GetPage(2), nullptr);
    EXPECT_EQ(gm().GetViewPages().input, nullptr);
}

} // namespace
