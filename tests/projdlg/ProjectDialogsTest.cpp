// The project and position dialogs driven by the scripted user, with the project files on
// disk read back after each step.
#include "ProjDlgTestSupport.h"

#include "core/Helpers.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/dialogs/AuftragErstellenDialog.h"
#include "project/dialogs/AuftragOeffnenDialog.h"
#include "project/dialogs/PositionOeffnenDialog.h"
#include "project/dialogs/SaveAsDialog.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/Position.h"
#include "project/PositionDescription.h"

#include <memory>
#include <regex>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// The tests queue their steps on a ScriptedUser first and then call DoModal, which plays them
// against the real dialog. user.Done() afterwards proves that no queued step was left over, so a
// dialog that ends too early fails the test.
class ProjectDialogs : public ProjDlgTest {
protected:
    // The flag is cleared in the constructor because the base SetUp, which runs after
    // construction, already reads it. Set any later, the recording handler would swallow the boxes
    // that the script's Answer steps wait for.
    ProjectDialogs() { m_recordMessages = false; }

    CString ProjectPath(const std::string& name) const { return W(AuftragDir() + name + ".sjs"); }

    // Writes a project file holding positions of the given names and numbers.
    void WriteProject(const std::string& name, const std::string& firma,
                      const std::vector<std::pair<std::wstring, std::wstring>>& positions = {}) {
        std::filesystem::create_directories(AuftragDir());
        CAuftrag a;
        a.m_strAuftragsnummer = W(name);
        a.m_strFirma = W(firma);
        for (const auto& [pos, nummer] : positions) {
            auto* p = new CPfostenLFWindsoganprallPosition(CString(pos));
            p->SetNummer(CString(nummer));
            a.m_Positionen.Add(p);
        }
        a.WriteToFile(ProjectPath(name));
    }

    // The project file as it is on disk.
    std::unique_ptr<CAuftrag> ReadProject(const std::string& name) const {
        auto a = std::make_unique<CAuftrag>();
        a->ReadFromFile(ProjectPath(name));
        return a;
    }

    // The names come in the order of the position list, so comparisons also check where a position
    // stands.
    static std::vector<std::wstring> Names(const CAuftrag& a) {
        std::vector<std::wstring> out;
        for (int i = 0; i < a.m_Positionen.GetSize(); ++i)
            out.push_back(a.m_Positionen.GetAt(i)->m_strName.str());
        return out;
    }

    // Cells are read in the order of the displayed rows, which lets a test check sorting and
    // deleted rows with one comparison.
    static std::vector<std::wstring> Column(DialogView& v, int id, int column) {
        std::vector<std::wstring> out;
        for (int r = 0; r < v.Count(id); ++r)
            out.push_back(v.Cell(id, r, column).str());
        return out;
    }

    // Expected message texts are loaded from the resources by id, so the tests check which message
    // appears and do not depend on its wording.
    static std::wstring Text(unsigned id) { return LoadResString(id); }
    static std::wstring Text(unsigned id, const std::wstring& arg) {
        return LoadResStringFormat(id, arg);
    }
};

// The list control of template 152, which the project dialog and the position dialog share.
constexpr int kList = 1070;

TEST_F(ProjectDialogs, OpenDialogSortsByNameIgnoringCaseAndOpensTheChosenProject) {
    // The mixed case tells the two sort orders apart: by code units the names would come as A, C,
    // b, ignoring case as A, b, C.
    for (const char* name : {"b", "A", "C"})
        WriteProject(name, std::string("Firma ") + name, {{L"Pos 1", L"Pos. 1"}});
    CAuftragOeffnenDialog dialog;
    ScriptedUser user;
    user.In(152)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Auftrag öffnen");
            // The button for renumbering belongs to positions only. The position dialog uses the
            // same template and shows it.
            EXPECT_FALSE(v.Visible(1156));
            EXPECT_EQ(v.Count(kList), 3);
        })
        .ClickColumn(kList, 0)
        .Check([](DialogView& v) {
            EXPECT_EQ(Column(v, kList, 0), (std::vector<std::wstring>{L"A", L"b", L"C"}));
            EXPECT_FALSE(v.Cell(kList, 0, 1).IsEmpty());
        })
        .Choose(kList, L"b")
        .Click(1071);
    // DoModal returns once the script has ended the dialog. Code 1 means that the choice was
    // carried out, code 2 that the dialog was cancelled or closed.
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(GetCurrentAuftrag().m_strFirma, L"Firma b");
    EXPECT_EQ(Names(GetCurrentAuftrag()), (std::vector<std::wstring>{L"Pos 1"}));
}

TEST_F(ProjectDialogs, OpeningWithoutSelectionOrADamagedFileKeepsTheDialogAndTheProject) {
    std::filesystem::create_directories(AuftragDir());
    ScopedTestHome::WriteFile(AuftragDir() + "kaputt.sjs", std::string(40, '\x7f'));
    // A whole file of another program version: the position list's version is 48.
    WriteProject("alt", "");
    std::string old = ScopedTestHome::ReadFile(AuftragDir() + "alt.sjs");
    // 0x30 is the 48 named above. The offset counts from the end of the file and fits a project
    // written without positions, so "alt" must be written with an empty list.
    old[old.size() - 4] = 0x30;
    ScopedTestHome::WriteFile(AuftragDir() + "alt.sjs", old);
    // The older write time puts kaputt in row 0 of the freshly opened list, ahead of alt. The
    // double click on row 0 further down relies on this.
    std::filesystem::last_write_time(AuftragDir() + "kaputt.sjs",
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1));
    const std::wstring damaged = Text(77000, Utf8ToWide(AuftragDir() + "kaputt.sjs"));
    CAuftrag& current = GetCurrentAuftrag();
    // The project in memory gets a recognisable number and one position, so that the check in the
    // script can tell whether a failed opening touched it.
    current.m_strAuftragsnummer = L"vorher";
    current.m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"bleibt"));
    CAuftragOeffnenDialog dialog;
    ScriptedUser user;
    // Four openings fail in turn: without a selection, with the damaged file by button and by
    // double click, and with the file of the other version, which has a message of its own. Each
    // must leave the dialog open, or the next step would find no list to work on.
    user.In(152)
        .Click(1071)
        .Answer(Text(33475).c_str())
        .Choose(kList, L"kaputt")
        .Click(1071)
        .Answer(damaged.c_str())
        .DoubleClickRow(kList, 0)
        .Answer(damaged.c_str())
        .Choose(kList, L"alt")
        .Click(1071)
        .Answer(Text(61453).c_str())
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), 152u);
            EXPECT_EQ(current.m_strAuftragsnummer, L"vorher");
            EXPECT_EQ(Names(current), (std::vector<std::wstring>{L"bleibt"}));
        })
        .CloseBox();
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectDialogs, EnterInTheOpenDialogsOpensTheSelectionOrSaysNothingIsSelected) {
    WriteProject("A", "Firma A", {{L"Pos 1", L"Pos. 1"}});
    CAuftragOeffnenDialog projects;
    ScriptedUser user;
    // Enter with nothing selected must bring the same message as the open button, and the dialog
    // must survive it. Only the second Enter, after a row is chosen, ends it.
    user.In(152)
        .PressEnter()
        .Answer(Text(33475).c_str())
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 152u); })
        .Choose(kList, L"A")
        .PressEnter();
    EXPECT_EQ(projects.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(GetCurrentAuftrag().m_strFirma, L"Firma A")
        << "end code 1 means the project was read";

    // This dialog lists the positions of the current project, so the second half of the test
    // depends on project A having been opened by the first half.
    CPositionOeffnenDialog positions;
    ScriptedUser user2;
    user2.In(152)
        .PressEnter()
        .Answer(Text(33506).c_str())
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 152u); })
        .Choose(kList, 0)
        .PressEnter();
    EXPECT_EQ(positions.DoModal(), 1);
    EXPECT_TRUE(user2.Done());
    EXPECT_EQ(positions.GetSelectedName(), L"Pos 1");
    EXPECT_EQ(positions.GetSelectedNummer(), L"Pos. 1");
}

TEST_F(ProjectDialogs, DeletingAProjectAsksAndKeepsTheListInStepWithTheFolder) {
    for (const char* name : {"A", "B", "C"})
        WriteProject(name, "F");
    const std::string dir = AuftragDir();
    CAuftragOeffnenDialog dialog;
    ScriptedUser user;
    // The first click has no selection and brings only the hint. The next one asks and is answered
    // No, which must leave both the file and its row. The third is answered Yes and removes both.
    user.In(152)
        .Click(1105)
        .Answer(Text(33475).c_str())
        .Choose(kList, L"A")
        .Click(1105)
        .Answer(Text(61649, L"A").c_str(), IDNO)
        .Check([&](DialogView& v) {
            EXPECT_TRUE(std::filesystem::exists(dir + "A.sjs"));
            EXPECT_EQ(v.Count(kList), 3);
        })
        .Click(1105)
        .Answer(Text(61649, L"A").c_str(), IDYES)
        .Check([&](DialogView& v) {
            EXPECT_FALSE(std::filesystem::exists(dir + "A.sjs"));
            EXPECT_EQ(Column(v, kList, 0), (std::vector<std::wstring>{L"B", L"C"}));
        })
        // Removed behind the dialog's back: the row goes without a complaint.
        .Do([&] { std::filesystem::remove(dir + "C.sjs"); })
        .Choose(kList, L"C")
        .Click(1105)
        .Answer(Text(61649, L"C").c_str(), IDYES)
        .Check([](DialogView& v) {
            EXPECT_EQ(Column(v, kList, 0), (std::vector<std::wstring>{L"B"}));
        })
        // Something that cannot be deleted stays listed, and the user is told.
        .Do([&] {
            std::filesystem::remove(dir + "B.sjs");
            // A folder with content takes the place of the file, because a plain delete fails on a
            // folder that is not empty. That forces the error message without depending on file
            // permissions.
            std::filesystem::create_directories(dir + "B.sjs/inhalt");
        })
        .Choose(kList, L"B")
        .Click(1105)
        .Answer(Text(61649, L"B").c_str(), IDYES)
        .Answer(Text(40600, L"B").c_str())
        .Check([](DialogView& v) {
            EXPECT_EQ(Column(v, kList, 0), (std::vector<std::wstring>{L"B"}));
        })
        .Click(2);
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectDialogs, CreatingAProjectWritesItsHeaderAndRefusesTakenOrUnsafeNames) {
    CAuftrag& current = GetCurrentAuftrag();
    // The position gives the current project some content, so that the later count of 0 proves
    // that creating a project starts from an empty one.
    current.m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"alt"));
    {
        CAuftragErstellenDialog dialog(L"P-1");
        ScriptedUser user;
        // The day 31.02.2026 does not exist, so the first click is refused with a message and the
        // dialog stays open. The corrected date then lets the second click through, with the other
        // fields still holding what was typed.
        user.In(190)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1001), L"P-1");
                EXPECT_FALSE(v.Text(1003).IsEmpty());
            })
            .Type(1000, L"Halle 3")
            .Type(1076, L"Meier")
            .Type(1003, L"31.02.2026")
            .Click(1043)
            .Answer(Text(40800).c_str())
            .Type(1003, L"01.03.2026")
            .Click(1043);
        EXPECT_EQ(dialog.DoModal(), 1);
        EXPECT_TRUE(user.Done());
    }
    auto disk = ReadProject("P-1");
    EXPECT_EQ(disk->m_strAuftragsnummer, L"P-1");
    EXPECT_EQ(disk->m_strProjektbezeichnung, L"Halle 3");
    // The script types no Firma, and the file then holds this placeholder text instead of an empty
    // one.
    EXPECT_EQ(disk->m_strFirma, L"Unbenannt");
    EXPECT_EQ(disk->m_strBearbeiter, L"Meier");
    EXPECT_EQ(disk->m_Datum.Format(L"%d.%m.%Y"), L"01.03.2026");
    EXPECT_EQ(disk->m_Positionen.GetSize(), 0);
    // The project in memory has become the new one as well: the old position is gone and the
    // project counts as modified.
    EXPECT_EQ(current.m_Positionen.GetSize(), 0);
    EXPECT_TRUE(current.m_bModified);

    // The whole file is kept for a byte comparison, which would also reveal a refused creation
    // that rewrote the project with the same number.
    const std::string before = ScopedTestHome::ReadFile(AuftragDir() + "P-1.sjs");
    {
        CAuftragErstellenDialog dialog(L"P-1");
        ScriptedUser user;
        // The number P-1 is taken and is refused first. The second attempt contains a path, which
        // brings a different message that quotes the typed text. The dialog is then cancelled,
        // hence end code 2.
        user.In(190)
            .Type(1002, L"Andere")
            .Click(1043)
            .Answer(Text(61652).c_str())
            .Type(1001, L"../P-2")
            .Click(1043)
            .Answer(Text(40100, L"../P-2").c_str())
            .Click(2);
        EXPECT_EQ(dialog.DoModal(), 2);
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(ScopedTestHome::ReadFile(AuftragDir() + "P-1.sjs"), before);
    // Joined to the project folder, ../P-2 would lead one level up into the user folder, so that
    // is where a stray file would appear.
    EXPECT_FALSE(std::filesystem::exists(UserDir() + "P-2.sjs"));

    {
        CAuftragErstellenDialog dialog(L"");
        ScriptedUser user;
        // No number is passed in and none is typed. The dialog must still succeed by supplying one
        // itself.
        user.In(190).Click(1043);
        EXPECT_EQ(dialog.DoModal(), 1);
        EXPECT_TRUE(user.Done());
        // The supplied number is built from date and time, so only its shape can be checked.
        // Auf_05Mar2026_143000, for example, matches.
        EXPECT_TRUE(std::regex_match(U(dialog.m_strAuftragsnummer),
                                     std::regex("Auf_\\d\\d[A-Z][a-z][a-z]\\d{4}_\\d{6}")));
        EXPECT_TRUE(std::filesystem::exists(AuftragDir() + U(dialog.m_strAuftragsnummer) + ".sjs"));
    }
}

// The caller's part after the save-as dialog: save the current position there.
bool SaveThrough(CSaveAsDialog& dialog) {
    return GetCurrentAuftrag().SavePositionToFile(dialog.GetAuftragName(), dialog.GetPositionName(),
                                                  dialog.GetPositionNummer());
}

TEST_F(ProjectDialogs, SaveAsStoresANewPositionAndOverwritesAnExistingOneOnlyWhenAsked) {
    WriteProject("Alt", "F");
    WriteProject("Halle", "F", {{L"Pos A", L"Pos. 1"}});
    // The last project file is the newer one.
    std::filesystem::last_write_time(AuftragDir() + "Alt.sjs",
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1));
    // One complete save-as run: a fresh current position, the dialog driven by the given script,
    // and the save that follows it. The result is true only if the dialog ended with 1 and the
    // save succeeded.
    auto run = [&](std::function<void(ScriptedUser&)> script) {
        GetCurrentAuftrag().SetCurrentPosition(new CPfostenLFWindsoganprallPosition(L"neu"), false);
        CSaveAsDialog dialog;
        ScriptedUser user;
        script(user);
        const INT_PTR result = dialog.DoModal();
        // The save is reached only after end code 1, so a dialog that ends otherwise cannot change
        // the project file.
        const bool saved = result == 1 && SaveThrough(dialog);
        EXPECT_TRUE(user.Done());
        return saved;
    };

    // A new name.
    EXPECT_TRUE(run([](ScriptedUser& user) {
        // The newer project, Halle, is preselected and its single position listed. As Pos. 1 is
        // taken, Pos. 2 is suggested as the number. The name is left blank with the focus on it,
        // since the user has to supply it.
        user.In(189)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1097), L"Halle");
                EXPECT_EQ(v.Count(1147), 1);
                EXPECT_EQ(v.Text(1100), L"");
                EXPECT_EQ(v.Text(1101), L"Pos. 2");
                EXPECT_EQ(v.FocusId(), 1100);
            })
            .Type(1100, L"Pos B")
            .Click(1043);
    }));
    auto disk = ReadProject("Halle");
    EXPECT_EQ(Names(*disk), (std::vector<std::wstring>{L"Pos A", L"Pos B"}));
    EXPECT_EQ(disk->m_Positionen.Find(L"Pos B")->GetNummer(), L"Pos. 2");

    // An existing name, the overwrite question answered no: the file stays as it was.
    const std::string before = ScopedTestHome::ReadFile(AuftragDir() + "Halle.sjs");
    EXPECT_FALSE(run([&](ScriptedUser& user) {
        // Choosing the row copies its name and number into the edit fields, and the short wait
        // lets that happen before they are checked. The project and the row count must stay as
        // they were. Only the number is changed afterwards, so the name still collides and the
        // overwrite question appears.
        user.In(189)
            .Check([](DialogView& v) {
                EXPECT_EQ(U(v.Text(1100)), "");
                EXPECT_EQ(v.Count(1147), 2);
                EXPECT_EQ(U(v.Cell(1147, 0, 1)), "Pos A");
                EXPECT_EQ(v.Selection(1147), -1);
            })
            .Choose(1147, 0)
            .Wait(50)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Selection(1147), 0);
                EXPECT_EQ(U(v.Text(1100)), "Pos A");
                EXPECT_EQ(U(v.Text(1101)), "Pos. 1");
                EXPECT_EQ(v.Count(1147), 2);
                EXPECT_EQ(U(v.Text(1097)), "Halle");
            })
            .Type(1101, L"Pos. 9")
            .Click(1043)
            .Answer(Text(61642, L"Pos A").c_str(), IDNO);
    }));
    EXPECT_EQ(ScopedTestHome::ReadFile(AuftragDir() + "Halle.sjs"), before);

    // ... and yes: the position is replaced.
    EXPECT_TRUE(run([&](ScriptedUser& user) {
        // The same steps as in the run before, differing only in the answer, so the changed file
        // can be put down to the Yes alone.
        user.In(189)
            .Choose(1147, 0)
            .Wait(50)
            .Type(1101, L"Pos. 9")
            .Click(1043)
            .Answer(Text(61642, L"Pos A").c_str(), IDYES);
    }));
    disk = ReadProject("Halle");
    // Pos A still stands ahead of Pos B: the replaced position keeps its place in the list and is
    // not appended at the end.
    EXPECT_EQ(Names(*disk), (std::vector<std::wstring>{L"Pos A", L"Pos B"}));
    EXPECT_EQ(disk->m_Positionen.Find(L"Pos A")->GetNummer(), L"Pos. 9");
}

TEST_F(ProjectDialogs, SaveAsTakesTheListedSpellingOfATypedProjectName) {
    WriteProject("Halle", "F");
    GetCurrentAuftrag().SetCurrentPosition(new CPfostenLFWindsoganprallPosition(L"neu"), false);
    CSaveAsDialog dialog;
    ScriptedUser user;
    // The typed name differs from the listed project only in case. It must be matched to that
    // project without a question about creating a new one, for which the script has no answer.
    user.In(189).Type(1097, L"HALLE").Type(1100, L"P").Click(1043);
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(dialog.GetAuftragName(), L"Halle");
    ASSERT_TRUE(SaveThrough(dialog));
    EXPECT_EQ(Names(*ReadProject("Halle")), (std::vector<std::wstring>{L"P"}));
    // On a file system that distinguishes case, using the typed spelling would have left a second
    // project file beside Halle.
    EXPECT_FALSE(std::filesystem::exists(AuftragDir() + "HALLE.sjs"));
}

TEST_F(ProjectDialogs, SaveAsCreatesAMissingProjectFirstAndThenSavesIntoIt) {
    GetCurrentAuftrag().SetCurrentPosition(new CPfostenLFWindsoganprallPosition(L"neu"), false);
    CSaveAsDialog dialog;
    ScriptedUser user;
    // The question is put together from two resource texts with the project name in quotes between
    // them.
    const std::wstring missing = Text(33473) + L" 'Neu' " + Text(33592);
    // Answering No leads back to the save-as dialog with the typed name kept, so a second click
    // asks again. Yes opens the creation dialog, 190, with that name filled in. Once it is
    // confirmed, the save-as dialog returns with the new project listed, and a further click is
    // needed to finish.
    user.In(189)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1148), 0);
            // With no project in the list, the position name is filled in from date and time,
            // whereas the dialog leaves it blank when it offers an existing project.
            EXPECT_TRUE(std::regex_match(U(v.Text(1100)),
                                         std::regex("Pos_\\d\\d[A-Z][a-z][a-z]\\d{4}_\\d{6}")));
        })
        .Type(1097, L"Neu")
        .Click(1043)
        .Answer(missing.c_str(), IDNO)
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 189u); })
        .Click(1043)
        .Answer(missing.c_str(), IDYES)
        .In(190)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1001), L"Neu"); })
        .Type(1000, L"Neubau")
        .Click(1043)
        .In(189)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1097), L"Neu");
            EXPECT_EQ(v.Count(1148), 1);
            EXPECT_EQ(v.Cell(1148, 0, 0), L"Neu");
        })
        .Click(1043);
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    ASSERT_TRUE(SaveThrough(dialog));
    auto disk = ReadProject("Neu");
    // The description typed in the creation dialog and the saved position end up in the same file,
    // so the save has added to the project and not replaced its header.
    EXPECT_EQ(disk->m_strProjektbezeichnung, L"Neubau");
    EXPECT_EQ(disk->m_Positionen.GetSize(), 1);
}

TEST_F(ProjectDialogs, SaveAsWithoutProjectNameOffersOneFromTheClock) {
    // The question names the clock's second, so it is answered by a recording handler.
    std::vector<std::wstring> asked;
    auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
        asked.push_back(text.str());
        // The question has already been appended when the size is read, so 1 stands for the first
        // question, answered No, and the second gets Yes.
        return asked.size() == 1 ? IDNO : IDYES;
    });
    GetCurrentAuftrag().SetCurrentPosition(new CPfostenLFWindsoganprallPosition(L"neu"), false);
    CSaveAsDialog dialog;
    ScriptedUser user;
    CString offered;
    // The first click is declined and must leave the project field empty, so that the second click
    // asks again. After the Yes, the number shown in the creation dialog is remembered for
    // comparison with the question.
    user.In(189)
        .Type(1100, L"P1")
        .Click(1043)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1097), L""); })
        .Click(1043)
        .In(190)
        .Check([&](DialogView& v) { offered = v.Text(1001); })
        .Click(1043)
        .In(189)
        .Click(1043);
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    SetMessageBoxHandler(old);
    ASSERT_EQ(asked.size(), 2u);
    const std::regex question(
        "Kein Auftrag ausgewählt, soll der Auftrag '(Auf_\\w+)' erstellt werden\\?");
    std::smatch m;
    // Index 1 is the question answered Yes, which is the one that led to the creation dialog. The
    // declined question may name an earlier second and is not compared.
    const std::string first = U(CString(asked[1]));
    // The whole text has to match, and the group in quotes captures the offered number for the
    // comparison below.
    ASSERT_TRUE(std::regex_match(first, m, question));
    EXPECT_EQ(m[1].str(), U(offered));
    EXPECT_EQ(dialog.GetAuftragName(), offered);
    EXPECT_TRUE(std::filesystem::exists(AuftragDir() + U(offered) + ".sjs"));
}

TEST_F(ProjectDialogs, PositionDialogSortsRenumbersDeletesAndChoosesPositions) {
    CAuftrag& current = GetCurrentAuftrag();
    // Names and numbers are chosen so that the orders differ: by number text the names run Achse,
    // Ecke, Dach, by name Achse, Dach, Ecke.
    for (const auto& [name, nummer] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"Ecke", L"Pos. 2"}, {L"Achse", L"Pos. 10"}, {L"Dach", L"Pos. 3"}}) {
        auto* p = new CPfostenLFWindsoganprallPosition(name);
        p->SetNummer(nummer);
        current.m_Positionen.Add(p);
    }
    // Filling the project by hand is not what is tested. With the flag cleared, the checks in the
    // script see only what the dialog itself sets.
    current.m_bModified = false;
    std::vector<CString> offered;
    // Stands in for the prompt that asks for a new number: it records the number it is offered and
    // always returns Pos. 7.
    auto oldHandler = SetPositionDescriptionHandler([&](const CString& in, CString& out) {
        offered.push_back(in);
        out = L"Pos. 7";
        return true;
    });
    CPositionOeffnenDialog dialog;
    ScriptedUser user;
    // Without a selection, both the renumber and the open button bring only the hint. After
    // sorting by name, row 1 is Dach, so renumbering turns its Pos. 3 into Pos. 7. Deleting Ecke
    // afterwards leaves Dach in row 1, where the last steps choose and open it.
    user.In(152)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Position öffnen");
            EXPECT_TRUE(v.Visible(1156));
            // Number texts by code units: Pos. 10 before Pos. 2.
            EXPECT_EQ(Column(v, kList, 0),
                      (std::vector<std::wstring>{L"Pos. 10", L"Pos. 2", L"Pos. 3"}));
        })
        .ClickColumn(kList, 3)
        .Check([](DialogView& v) {
            // The names stand just as they did before this click.
            EXPECT_EQ(Column(v, kList, 1), (std::vector<std::wstring>{L"Achse", L"Ecke", L"Dach"}));
        })
        .ClickColumn(kList, 1)
        .Check([](DialogView& v) {
            EXPECT_EQ(Column(v, kList, 1), (std::vector<std::wstring>{L"Achse", L"Dach", L"Ecke"}));
        })
        .Click(1156)
        .Answer(Text(33506).c_str())
        .Click(1071)
        .Answer(Text(33506).c_str())
        .Choose(kList, 1)
        .Click(1156)
        .Check([&](DialogView& v) {
            // The rows keep their order by name after the renumbering: Achse, Dach and Ecke now
            // show 10, 7 and 2.
            EXPECT_EQ(Column(v, kList, 0),
                      (std::vector<std::wstring>{L"Pos. 10", L"Pos. 7", L"Pos. 2"}));
            // Renumbering alone leaves the project unmodified, while the deletion that follows
            // sets the flag.
            EXPECT_FALSE(current.m_bModified);
        })
        .Choose(kList, L"Pos. 2")
        .Click(1105)
        .Answer(Text(61651, L"Ecke").c_str(), IDYES)
        .Check([&](DialogView& v) {
            EXPECT_EQ(Column(v, kList, 1), (std::vector<std::wstring>{L"Achse", L"Dach"}));
            EXPECT_TRUE(current.m_bModified);
        })
        .Choose(kList, 1)
        .Click(1071);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    // The handler refers to the local list of offered numbers, so it has to be taken out before
    // the test returns.
    SetPositionDescriptionHandler(oldHandler);
    // A single entry proves that the click without a selection never reached the prompt.
    EXPECT_EQ(offered, (std::vector<CString>{L"Pos. 3"}));
    EXPECT_EQ(dialog.GetSelectedName(), L"Dach");
    EXPECT_EQ(dialog.GetSelectedNummer(), L"Pos. 7");
    EXPECT_EQ(dialog.GetSelectedProgramm(), current.m_Positionen.Find(L"Dach")->m_strProgramm);
    EXPECT_EQ(Names(current), (std::vector<std::wstring>{L"Achse", L"Dach"}));
}

} // namespace
