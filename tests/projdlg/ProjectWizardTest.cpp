// The project wizard's first page in real project and module runs: projects created,
// reopened and deleted, positions added, renumbered, deleted and saved, each project file
// read back from disk.
#include "ProjDlgTestSupport.h"

#include "app/KaveroView.h"

#include "core/Helpers.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/dialogs/AuftragOeffnenDialog.h"
#include "project/dialogs/SaveAsDialog.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/Position.h"
#include "project/PositionDescription.h"
#include "project/RiegelGlaslastPosition.h"
#include "wizard/DialogAuftrag.h"
#include "wizard/GUIManager.h"

#include <chrono>
#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInputPage = 9620;
constexpr UINT kResultPage = 9621;

// clang-format off
#define KV_DLG 9620
const KvDlgItem kTemplates[] = {
    KDIALOG(200, 60, KDS_MODAL, L"MS Sans Serif", 8, L"Eingabe", L"", L"")
    KPUSH(1041, 10, 40, 50, 14, 0, L"Zurück", L"", L"")
    KPUSH(1043, 70, 40, 50, 14, 0, L"Weiter", L"", L"")
    KPUSH(2, 130, 40, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9621
    KDIALOG(200, 60, KDS_MODAL, L"MS Sans Serif", 8, L"Ergebnis", L"", L"")
    KPUSH(1041, 10, 40, 50, 14, 0, L"Zurück", L"", L"")
    KPUSH(1096, 70, 40, 50, 14, 0, L"Beenden", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

// Stands in for a module's pages.
class ResultPage : public CEavDialog {
public:
    ResultPage() : CEavDialog(kResultPage) {
        MapCommand(IDC_BEENDEN, [this] { EndDialog(kPageFinish); });
    }
};

ModulePages MakeTestPages() {
    ModulePages pages;
    pages.input = new CEavDialog(kInputPage);
    pages.result = new ResultPage;
    return pages;
}

const CalcModule kModules[] = {CalcModule::PfostenFassade, CalcModule::RiegelFassade,
                               CalcModule::RiegelGlaslast};

class ProjectWizard : public ProjDlgTest {
protected:
    ProjectWizard() { m_recordMessages = false; }
    void SetUp() override {
        ProjDlgTest::SetUp();
        CGUIManager& gui = CGUIManager::GetInstance();
        for (CalcModule m : kModules)
            m_oldBuilders.push_back(gui.SetModuleBuilder(m, MakeTestPages));
        m_oldSaveAs = gui.SetSaveAsDialog([](const CGUIManager::SavePositionAction& save) {
            CSaveAsDialog dialog;
            dialog.SetSaveAction(save);
            return dialog.DoModal() == IDOK;
        });
        m_oldDescription = SetPositionDescriptionHandler([](const CString&, CString& out) {
            out = L"Pos. 5";
            return true;
        });
    }
    void TearDown() override {
        CGUIManager& gui = CGUIManager::GetInstance();
        gui.DeleteAll();
        for (size_t i = 0; i < m_oldBuilders.size(); ++i)
            gui.SetModuleBuilder(kModules[i], m_oldBuilders[i]);
        gui.SetSaveAsDialog(m_oldSaveAs);
        SetPositionDescriptionHandler(m_oldDescription);
        ProjDlgTest::TearDown();
    }

    std::string ProjectFile(const std::string& name) const { return AuftragDir() + name + ".sjs"; }

    std::unique_ptr<CAuftrag> ReadProject(const std::string& name) const {
        auto a = std::make_unique<CAuftrag>();
        a->ReadFromFile(W(ProjectFile(name)));
        return a;
    }

    // Names and numbers of the positions in the project file.
    std::vector<std::pair<std::wstring, std::wstring>> OnDisk(const std::string& name) const {
        std::vector<std::pair<std::wstring, std::wstring>> out;
        auto a = ReadProject(name);
        for (int i = 0; i < a->m_Positionen.GetSize(); ++i) {
            const CPosition* p = a->m_Positionen.GetAt(i);
            out.emplace_back(p->m_strName.str(), p->m_strNummer.str());
        }
        return out;
    }

    static std::wstring T(unsigned id) { return LoadResString(id); }
    static std::wstring T(unsigned id, const std::wstring& arg) {
        return LoadResStringFormat(id, arg);
    }
    static std::vector<std::wstring> Path(std::initializer_list<unsigned> ids) {
        std::vector<std::wstring> out;
        for (unsigned id : ids)
            out.push_back(T(id));
        return out;
    }

    using Positions = std::vector<std::pair<std::wstring, std::wstring>>;

    std::vector<ModulePageBuilder> m_oldBuilders;
    CGUIManager::SaveAsDialog m_oldSaveAs;
    PositionDescriptionHandler m_oldDescription;
};

const std::vector<unsigned> kPfostenFassade = {33643, 33647, 33645, 33651};

TEST_F(ProjectWizard, ProjectsArePlannedReopenedSavedIntoAndDeletedWithTheFileInStep) {
    CGUIManager& gui = CGUIManager::GetInstance();
    const auto pfosten = Path({33643, 33647, 33645, 33651});
    const auto riegel = Path({33643, 33647, 33646});

    // A new project: its first position through page 0, the next after "Nächste Position?".
    {
        ScriptedUser user;
        user.In(130)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Caption(), L"Statische Berechnung");
                EXPECT_TRUE(v.Checked(1093));
                EXPECT_FALSE(v.Enabled(1094));
                EXPECT_FALSE(v.Enabled(1003));
                EXPECT_TRUE(v.Enabled(1001));
                EXPECT_EQ(v.Text(1081), L"Pos. 1");
                EXPECT_EQ(v.MaxLength(1001), 100);
                EXPECT_EQ(v.MaxLength(1081), 30);
            })
            .Type(1000, L"Halle 3")
            .Type(1001, L"P-1")
            .Type(1002, L"Bau AG")
            .Type(1076, L"Meier")
            .Type(1080, L"Pfosten A")
            .Click(1043)
            .Answer(T(33480).c_str())
            .ChooseTreeItem(1157, pfosten)
            .Click(1043)
            .In(kInputPage)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(),
                          L"Auftrag: 'P-1'   Position: 'Pfosten A'   Pfosten Fassaden");
                auto disk = ReadProject("P-1");
                EXPECT_EQ(disk->m_strProjektbezeichnung, L"Halle 3");
                EXPECT_EQ(disk->m_strFirma, L"Bau AG");
                EXPECT_EQ(disk->m_strBearbeiter, L"Meier");
                EXPECT_EQ(disk->m_Positionen.GetSize(), 0);
            })
            .Click(1043)
            .In(kResultPage)
            .Click(1096)
            .Answer(T(33585).c_str(), IDYES)
            .Answer(T(61643, L"Pfosten A").c_str(), IDYES)
            .In(130)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(1001), L"P-1");
                EXPECT_FALSE(v.Enabled(1001));
                EXPECT_TRUE(v.Enabled(1094));
                EXPECT_EQ(v.Text(1080), L"");
                EXPECT_EQ(v.Text(1081), L"Pos. 2");
                EXPECT_EQ(v.TreeSelection(1157), L"");
                // The project has positions: the user chooses between new and stored.
                EXPECT_FALSE(v.Checked(1093));
                EXPECT_FALSE(v.Checked(1094));
                EXPECT_FALSE(v.Enabled(1080));
                EXPECT_FALSE(v.Enabled(1157));
                // The stored position is in the file already.
                EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 1"}}));
            })
            .Click(1093)
            .Type(1080, L"Pfosten A")
            .ChooseTreeItem(1157, riegel)
            .Click(1043)
            .Answer((T(33464) + L" 'Pfosten A' " + T(33488)).c_str())
            .Type(1080, L"Riegel B")
            .Click(1043)
            .In(kInputPage)
            .Check([&](DialogView&) {
                EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 1"}}));
            })
            .Click(1043)
            .In(kResultPage)
            .Click(1096)
            .Answer(T(33585).c_str(), IDNO)
            .Answer(T(61643, L"Riegel B").c_str(), IDYES);
        gui.StartAuftrag(1);
        gui.Run();
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 1"}, {L"Riegel B", L"Pos. 2"}}));
    EXPECT_EQ(GetCurrentAuftrag().m_strAuftragsnummer, L"");

    // Reopened: a position renumbered, another deleted, the first opened again.
    {
        ScriptedUser user;
        user.In(152).Choose(1070, L"P-1").Click(1071);
        CAuftragOeffnenDialog open;
        ASSERT_EQ(open.DoModal(), IDOK);
        EXPECT_TRUE(user.Done());
    }
    {
        ScriptedUser user;
        user.In(130)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1000), L"Halle 3");
                EXPECT_FALSE(v.Enabled(1001));
                EXPECT_TRUE(v.Enabled(1094));
                EXPECT_EQ(v.Text(1081), L"Pos. 3");
                // Neither choice made, the position fields closed until one is.
                EXPECT_FALSE(v.Checked(1093));
                EXPECT_FALSE(v.Checked(1094));
                for (int id : {1080, 1081, 1157})
                    EXPECT_FALSE(v.Enabled(id)) << id;
            })
            .Click(1043)
            .Answer(T(33480).c_str())
            .Click(1094)
            .In(152)
            .Choose(1070, L"Pos. 1")
            .Click(1156)
            .Choose(1070, L"Pos. 2")
            .Click(1105)
            .Answer(T(61651, L"Riegel B").c_str(), IDYES)
            .Choose(1070, L"Pos. 5")
            .Click(1071)
            .In(130)
            .Check([](DialogView& v) {
                EXPECT_TRUE(v.Checked(1094));
                EXPECT_FALSE(v.Checked(1093));
                EXPECT_EQ(v.Text(1080), L"Pfosten A");
                EXPECT_EQ(v.Text(1081), L"Pos. 5");
                EXPECT_EQ(v.TreeSelection(1157), L"Einfeldträger");
                EXPECT_EQ(v.FocusId(), 1000);
            })
            .Click(1043)
            .In(kInputPage)
            .Check([&](DialogView& v) {
                EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 5"}}));
                EXPECT_EQ(v.Caption(),
                          L"Auftrag: 'P-1'   Position: 'Pfosten A'   Pfosten Fassaden");
            })
            .Click(2);
        gui.StartAuftrag(0);
        gui.Run();
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 5"}}));

    // A module run saved through the save-as dialog into the project.
    {
        ScriptedUser user;
        user.In(kInputPage)
            .Click(1043)
            .In(kResultPage)
            .Click(1096)
            .Answer(T(33591).c_str(), IDYES)
            .In(189)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1097), L"P-1");
                EXPECT_EQ(v.Cell(1147, 0, 1), L"Pfosten A");
                EXPECT_EQ(v.Text(1101), L"Pos. 2");
            })
            .Type(1100, L"Riegel C")
            .Click(1043);
        GetCurrentAuftrag().SetCurrentPosition(new CRiegelLFWindsoganprallPosition(L""), false);
        gui.Start(CalcModule::RiegelFassade);
        gui.RunModule();
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(OnDisk("P-1"), (Positions{{L"Pfosten A", L"Pos. 5"}, {L"Riegel C", L"Pos. 2"}}));

    // The project deleted.
    {
        ScriptedUser user;
        user.In(152)
            .Choose(1070, L"P-1")
            .Click(1105)
            .Answer(T(61649, L"P-1").c_str(), IDYES)
            .Check([](DialogView& v) { EXPECT_EQ(v.Count(1070), 0); })
            .Click(2);
        CAuftragOeffnenDialog open;
        EXPECT_EQ(open.DoModal(), IDCANCEL);
        EXPECT_TRUE(user.Done());
    }
    EXPECT_FALSE(std::filesystem::exists(ProjectFile("P-1")));
}

TEST_F(ProjectWizard, APositionSavedForTheNextOneIsKeptWhenTheProjectPageIsCancelled) {
    CGUIManager& gui = CGUIManager::GetInstance();
    ScriptedUser user;
    user.In(130)
        .Type(1001, L"N-1")
        .Type(1080, L"Achse 1")
        .ChooseTreeItem(1157, Path({33643, 33647, 33645, 33651}))
        .Click(1043)
        .In(kInputPage)
        .Click(1043)
        .In(kResultPage)
        .Click(1096)
        .Answer(T(33585).c_str(), IDYES)
        .Answer(T(61643, L"Achse 1").c_str(), IDYES)
        .In(130)
        .Click(2);
    gui.StartAuftrag(1);
    gui.Run();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(OnDisk("N-1"), (Positions{{L"Achse 1", L"Pos. 1"}}));
}

TEST_F(ProjectWizard, SaveAsSkipsADamagedProjectAndStaysOpenUntilThePositionIsSaved) {
    std::filesystem::create_directories(AuftragDir());
    CAuftrag gut;
    gut.m_strAuftragsnummer = L"Gut";
    gut.m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"Pos A"));
    gut.WriteToFile(W(ProjectFile("Gut")));
    std::filesystem::last_write_time(
        ProjectFile("Gut"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The newest project file, cut short.
    const std::string whole = ScopedTestHome::ReadFile(ProjectFile("Gut"));
    const std::string damaged = whole.substr(0, whole.size() - 9);
    ScopedTestHome::WriteFile(ProjectFile("Kaputt"), damaged);
    const std::wstring broken = T(77000, Utf8ToWide(ProjectFile("Kaputt")));

    CGUIManager& gui = CGUIManager::GetInstance();
    ScriptedUser user;
    user.In(kInputPage)
        .Click(1043)
        .In(kResultPage)
        .Click(1096)
        .Answer(T(33591).c_str(), IDYES)
        .In(189)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1148), 2);
            EXPECT_EQ(v.Cell(1148, 1, 0), L"Kaputt");
            EXPECT_EQ(v.Text(1097), L"Gut");
            EXPECT_EQ(v.Cell(1147, 0, 1), L"Pos A");
        })
        .Choose(1148, L"Kaputt")
        .Answer(broken.c_str())
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1097), L"Kaputt");
            EXPECT_EQ(v.Count(1147), 0) << "no positions of another project";
        })
        .Type(1100, L"Riegel C")
        .Click(1043)
        .Answer((T(40801, L"Kaputt") + L"\n" + broken).c_str())
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 189u); })
        .Choose(1148, L"Gut")
        .Type(1100, L"Pos A")
        .Click(1043)
        .Answer(T(61642, L"Pos A").c_str(), IDNO)
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 189u); })
        .Type(1100, L"Riegel C")
        .Click(1043);
    GetCurrentAuftrag().SetCurrentPosition(new CRiegelLFWindsoganprallPosition(L""), false);
    gui.Start(CalcModule::RiegelFassade);
    gui.RunModule();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(OnDisk("Gut"), (Positions{{L"Pos A", L""}, {L"Riegel C", L"Pos. 2"}}));
    EXPECT_EQ(ScopedTestHome::ReadFile(ProjectFile("Kaputt")), damaged);
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
}

TEST_F(ProjectWizard, ANewProjectNamedLikeAFileIsReplacedOnlyWhenTheUserSaysSo) {
    std::filesystem::create_directories(AuftragDir());
    CAuftrag old;
    old.m_strAuftragsnummer = L"Alt";
    old.m_strFirma = L"Alte Firma";
    old.m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"alt"));
    old.WriteToFile(W(ProjectFile("Alt")));
    const std::string before = ScopedTestHome::ReadFile(ProjectFile("Alt"));
    CDialogAuftrag page(true);
    ScriptedUser user;
    user.In(130)
        .Type(1001, L"Alt")
        .Type(1002, L"Neue Firma")
        .ChooseTreeItem(1157, Path({33644, 33455}))
        .Click(1043)
        .Answer(T(61647, L"Alt").c_str(), IDNO)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), 130u);
            EXPECT_EQ(ScopedTestHome::ReadFile(ProjectFile("Alt")), before);
        })
        .Click(1043)
        .Answer(T(61647, L"Alt").c_str(), IDYES);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    auto disk = ReadProject("Alt");
    EXPECT_EQ(disk->m_strFirma, L"Neue Firma");
    EXPECT_EQ(disk->m_strBearbeiter, L"Unbenannt");
    EXPECT_EQ(disk->m_Positionen.GetSize(), 0);
    // The question comes once per run.
    ScriptedUser again;
    again.In(130).Click(1043);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(again.Done());
}

TEST_F(ProjectWizard, AProjectNameThatWouldLeaveTheProjectFolderIsRefused) {
    CDialogAuftrag page(true);
    ScriptedUser user;
    user.In(130)
        .Type(1001, L"../weg")
        .ChooseTreeItem(1157, Path({33644, 33455}))
        .Click(1043)
        .Answer(T(40100, L"../weg").c_str())
        .Check([&](DialogView&) {
            EXPECT_FALSE(std::filesystem::exists(UserDir() + "weg.sjs"));
            EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
        })
        .Click(2);
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectWizard, AProjectFileThatCannotBeWrittenIsReportedAndThePageStays) {
    // A file where the project folder belongs.
    std::filesystem::create_directories(UserDir());
    ScopedTestHome::WriteFile(UserDir() + "Auftrag", "x");
    CDialogAuftrag page(true);
    ScriptedUser user;
    user.In(130)
        .Type(1001, L"W")
        .ChooseTreeItem(1157, Path({33644, 33455}))
        .Click(1043)
        .Answer(T(40602, Utf8ToWide(ProjectFile("W"))).c_str())
        .Check([](DialogView& v) { EXPECT_EQ(v.TemplateId(), 130u); })
        .Click(2);
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectWizard, GoingBackToPageZeroKeepsTheVerticalFacadeGlassLoadPosition) {
    CGUIManager& gui = CGUIManager::GetInstance();
    CPosition* first = nullptr;
    ScriptedUser user;
    user.In(130)
        .Type(1001, L"G")
        .Type(1080, L"Glas")
        .ChooseTreeItem(1157, Path({33643, 33647, 33450}))
        .Click(1043)
        .In(kInputPage)
        .Do([&] {
            first = GetCurrentAuftrag().GetCurrentPosition();
            ASSERT_TRUE(first);
            EXPECT_TRUE(first->IsRiegelGlaslast());
            EXPECT_DOUBLE_EQ(static_cast<CRiegelGlaslastPosition*>(first)->m_dDachneigung, 90.0);
        })
        .Click(1041)
        .In(130)
        .Check([](DialogView& v) {
            EXPECT_FALSE(v.Enabled(1080));
            EXPECT_FALSE(v.Enabled(1157));
        })
        // No save question: the position and its pages stay.
        .Click(1043)
        .In(kInputPage)
        .Check([&](DialogView&) { EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), first); })
        .Click(2);
    gui.StartAuftrag(1);
    gui.Run();
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectWizard, AChosenPositionDeletedBeforeWeiterIsReportedAndThePageStays) {
    CAuftrag& auftrag = GetCurrentAuftrag();
    auftrag.m_strAuftragsnummer = L"K";
    for (const auto& [name, nummer] : Positions{{L"P", L"Pos. 1"}, {L"Q", L"Pos. 2"}}) {
        auto* p = new CPfostenLFWindsoganprallPosition(CString(name));
        p->SetNummer(CString(nummer));
        auftrag.m_Positionen.Add(p);
    }
    CGUIManager& gui = CGUIManager::GetInstance();
    ScriptedUser user;
    user.In(130)
        .Click(1093)
        .Type(1080, L"Neu")
        .ChooseTreeItem(1157, Path({33643, 33647, 33645, 33651}))
        .Click(1043)
        .In(kInputPage)
        .Click(1041)
        // Back on page 0 with the module pages of "Neu" behind it: choose P, then delete it
        // in the position dialog and cancel that dialog.
        .In(130)
        .Click(1094)
        .In(152)
        .Choose(1070, 0)
        .Click(1071)
        .Answer(T(61643, L"Neu").c_str(), IDNO)
        .In(130)
        .Click(1094)
        .In(152)
        .Choose(1070, 0)
        .Click(1105)
        .Answer(T(61651, L"P").c_str(), IDYES)
        .PressEscape()
        .In(130)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1094));
            EXPECT_EQ(v.Text(1080), L"P");
        })
        .Click(1043)
        .Answer(L"P:position not found")
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), 130u) << "the page stays instead of running stale pages";
            EXPECT_EQ(auftrag.GetCurrentPosition(), nullptr);
        })
        .Click(2);
    gui.StartAuftrag(0);
    gui.Run();
    EXPECT_TRUE(user.Done());
}

TEST_F(ProjectWizard, WeiterHandsTheHeaderToThePrintedSheetOnlyWhenThePositionIsMade) {
    CKaveroView view;
    g_pActiveView = &view;
    GetCurrentAuftrag().m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"Ecke"));
    CGUIManager& gui = CGUIManager::GetInstance();
    ScriptedUser user;
    user.In(130)
        .Click(1093)
        .Type(1000, L"Halle Nord")
        .Type(1001, L"H-1")
        .Type(1002, L"Metallbau Berg")
        .Type(1076, L"K. Sommer")
        .Type(1080, L"Ecke")
        .Click(1043)
        .Answer(T(33480).c_str())
        .ChooseTreeItem(1157, Path({33643, 33647, 33645, 33651}))
        .Click(1043)
        .Answer((T(33464) + L" 'Ecke' " + T(33488)).c_str())
        .Check([&](DialogView&) {
            EXPECT_TRUE(view.m_strAuftragsnummer.IsEmpty()) << "a refused pass hands nothing over";
            EXPECT_TRUE(view.m_strPosition.IsEmpty());
        })
        .Type(1080, L"Achse 4")
        .Click(1043)
        .In(kInputPage)
        .Check([&](DialogView&) {
            const CAuftrag& auftrag = GetCurrentAuftrag();
            EXPECT_EQ(view.m_strProjektbezeichnung, L"Halle Nord");
            EXPECT_EQ(view.m_strAuftragsnummer, L"H-1");
            EXPECT_EQ(view.m_strFirma, L"Metallbau Berg");
            EXPECT_EQ(view.m_strBearbeiter, L"K. Sommer");
            EXPECT_EQ(view.m_strPosition, L"Achse 4");
            EXPECT_EQ(view.m_PrintDate, auftrag.m_Datum);
            EXPECT_EQ(view.m_strModulTitel, auftrag.GetCurrentPosition()->m_strProgramm);
            EXPECT_EQ(view.m_pInputPage, gui.GetPage(1));
        })
        .Click(2);
    gui.StartAuftrag(1);
    gui.Run();
    EXPECT_TRUE(user.Done());
    g_pActiveView = nullptr;
}

TEST_F(ProjectWizard, ANewPositionMayDifferFromASavedOneInCaseOnly) {
    CAuftrag& auftrag = GetCurrentAuftrag();
    auftrag.m_strAuftragsnummer = L"K";
    auftrag.m_Positionen.Add(new CPfostenLFWindsoganprallPosition(L"Ecke"));
    CDialogAuftrag page(false);
    ScriptedUser user;
    user.In(130)
        .Check([](DialogView& v) {
            EXPECT_FALSE(v.Enabled(1080));
            EXPECT_TRUE(v.Enabled(1094));
            EXPECT_FALSE(v.Checked(1093));
        })
        .Click(1093)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Enabled(1080));
            EXPECT_TRUE(v.Checked(1093));
        })
        .Type(1080, L"ecke")
        .ChooseTreeItem(1157, Path({33644, 33456}))
        .Click(1043);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    ASSERT_TRUE(auftrag.GetCurrentPosition());
    EXPECT_EQ(auftrag.GetCurrentPosition()->m_strName, L"ecke");
    EXPECT_TRUE(auftrag.GetCurrentPosition()->IsStatischeWerte());
    EXPECT_EQ(auftrag.GetCurrentPosition()->GetNummer(), L"Pos. 2");
    EXPECT_EQ(OnDisk("K"), (Positions{{L"Ecke", L""}}));
}

} // namespace
