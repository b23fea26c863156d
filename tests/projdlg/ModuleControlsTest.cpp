// The module tree and the series combo box on a page, driven by the scripted user.
#include "ProjDlgTestSupport.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "database/SerieManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Position.h"
#include "ui/SerieAuswahlComboBox.h"
#include "wizard/PositionFactories.h"
#include "wizard/ProgrammTreeCtrl.h"

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// clang-format off
#define KV_DLG 9610
// One template, 9610, with the tree 1157, the combo box 1158 and the button 2. The tests address
// the controls by these numbers, and KC_END closes the table.
const KvDlgItem kTemplates[] = {
    KDIALOG(260, 160, KDS_MODAL, L"MS Sans Serif", 8, L"Module", L"", L"")
    KTREE(1157, 7, 7, 150, 140, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)
    KCOMBO(1158, 165, 7, 88, 80, CBS_DROPDOWNLIST | WS_VSCROLL)
    KPUSH(2, 203, 139, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    // Runs while the globals are initialized, so the template is known before a test opens the
    // page.
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

// A position that offers the given series.
class SeriesPosition : public CPosition {
public:
    explicit SeriesPosition(std::vector<int> series) : m_series(std::move(series)) {}
    // Stands in for a real module, so that a test decides which series are offered and in which
    // order.
    std::vector<int> GetSerien() const override { return m_series; }

private:
    std::vector<int> m_series;
};

int g_calls = 0;
int32_t g_argument = 0;
// Notes the number of calls and the last argument in globals, because a plain function pointer can
// carry no state of its own.
void OnSeriesChanged(int32_t argument) {
    ++g_calls;
    g_argument = argument;
}

class ModulePage : public CDialog {
public:
    ModulePage() : CDialog(9610) {}
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 1157, m_tree);
        DDX_Control(dx, 1158, m_combo);
    }
    BOOL OnInitDialog() override {
        // Has to come first: the data exchange binds m_tree and m_combo to their controls, and the
        // calls below fill those controls.
        CDialog::OnInitDialog();
        m_tree.BuildTree();
        // Set before FillAll, so that the selection made while filling is reported too. The tests
        // count it as call 1.
        m_combo.SetChangeCallback(OnSeriesChanged, 42);
        m_combo.FillAll();
        return TRUE;
    }
    CProgrammTreeCtrl m_tree;
    CSerieAuswahlComboBox m_combo;
};

class ModuleControls : public ProjDlgTest {
protected:
    ModuleControls() { m_recordMessages = false; }
    void SetUp() override {
        ProjDlgTest::SetUp();
        // The counters outlive a test, so each one starts them again at 0.
        g_calls = 0;
        g_argument = 0;
    }
};

std::wstring T(unsigned id) {
    return LoadResString(id);
}

// Each module leaf of the tree, reached by its path, gives its title, and the factory of
// that title makes a position of the module's class.
struct LeafCase {
    // String ids from the root down to the leaf. The texts along the way repeat, for example 33645
    // in two branches, so only the whole path identifies a module.
    std::vector<unsigned> path;
    unsigned titleId;
    bool (CPosition::*test)() const;
};

// The text of a leaf and its title may differ: 33450 gives the title 33658 under 33647 but 33450
// under 33648. Both lead to the same class of position.
const LeafCase kLeaves[] = {
    {{33642, 33645}, 33654, &CPosition::IsPfostenFT},
    {{33642, 33646}, 33653, &CPosition::IsRiegelFT},
    {{33642, 61496}, 61495, &CPosition::IsArdolit},
    {{33643, 33647, 33645, 33651}, 33656, &CPosition::IsPfostenLF},
    {{33643, 33647, 33645, 33652}, 33452, &CPosition::IsZweifeldtraegerWinsogAnprall},
    {{33643, 33647, 33646}, 33655, &CPosition::IsRiegelLF},
    {{33643, 33647, 33450}, 33658, &CPosition::IsRiegelGlaslast},
    {{33643, 33648, 33650, 33651}, 33454, &CPosition::IsSchraegdach},
    {{33643, 33648, 33650, 33652}, 33453, &CPosition::IsZweifeldtraegerLF},
    {{33643, 33648, 33450}, 33450, &CPosition::IsRiegelGlaslast},
    {{33644, 61474}, 61474, &CPosition::IsLamelle},
    {{33644, 33455}, 33455, &CPosition::IsWaermedehnung},
    {{33644, 33456}, 33456, &CPosition::IsStatischeWerte},
};

std::vector<std::wstring> Path(const std::vector<unsigned>& ids) {
    std::vector<std::wstring> out;
    for (unsigned id : ids)
        out.push_back(T(id));
    return out;
}

TEST_F(ModuleControls, EveryModuleLeafGivesTheTitleOfItsPositionClassAndFoldersGiveNone) {
    ModulePage page;
    const PositionFactoryTable factories = MakePositionFactoryTable();
    ScriptedUser user;
    // The steps are only queued here and run inside DoModal below, so whatever the lambdas refer
    // to must live until then.
    user.In(9610).Check([&](DialogView& v) {
        EXPECT_EQ(v.TreeSelection(1157), L"");
        // 13 modules and 7 folders.
        EXPECT_EQ(page.m_tree.GetCount(), 20u);
    });
    for (const LeafCase& leaf : kLeaves) {
        // Capturing leaf by reference works although the loop is over when the step runs, because
        // it refers to an element of the static table.
        user.ChooseTreeItem(1157, Path(leaf.path)).Check([&](DialogView&) {
            SCOPED_TRACE(T(leaf.titleId).c_str());
            const CString title = page.m_tree.GetSelectedName();
            ASSERT_EQ(title, CString(T(leaf.titleId)));
            ASSERT_TRUE(factories.count(title.str()));
            // Clears the position of the previous leaf, so that the one found below must come from
            // this factory.
            GetCurrentAuftrag().SetCurrentPosition(nullptr, false);
            factories.at(title.str()).create(L"p");
            const CPosition* made = GetCurrentAuftrag().GetCurrentPosition();
            ASSERT_TRUE(made);
            EXPECT_TRUE((made->*leaf.test)());
        });
    }
    // A folder selects no module.
    user.ChooseTreeItem(1157, Path({33643, 33647, 33645})).Check([&](DialogView& v) {
        // The folder is selected in the tree all the same; only the module name stays empty.
        EXPECT_EQ(v.TreeSelection(1157), T(33645));
        EXPECT_EQ(page.m_tree.GetSelectedName(), L"");
    });
    user.Click(2);
    // The result is the id of the button that was clicked.
    EXPECT_EQ(page.DoModal(), 2);
    // Checks that no step was left over, which would mean that some checks never ran.
    EXPECT_TRUE(user.Done());
}

TEST_F(ModuleControls, SelectByNameKeepsUnknownTitlesOutAndSurvivesARebuild) {
    ModulePage page;
    ScriptedUser user;
    // A module title, not the text of its tree item: the leaf that carries 33656 shows 33651.
    const std::wstring einfeld = T(33656);
    user.In(9610)
        .Do([&] { page.m_tree.SelectByName(einfeld); })
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.TreeSelection(1157), T(33651));
            EXPECT_EQ(page.m_tree.GetSelectedName(), einfeld);
        })
        .Do([&] { page.m_tree.SelectByName(L"Kein Modul"); })
        .Check([&](DialogView& v) {
            // An unknown title leaves the former selection in place and does not clear it.
            EXPECT_EQ(v.TreeSelection(1157), T(33651));
            EXPECT_EQ(page.m_tree.GetSelectedName(), einfeld);
        })
        .Do([&] { page.m_tree.BuildTree(); })
        .Check([&](DialogView& v) {
            // Still 20 items: building again replaces the old ones, and the selection is found
            // again in the new tree.
            EXPECT_EQ(page.m_tree.GetCount(), 20u);
            EXPECT_EQ(v.TreeSelection(1157), T(33651));
            EXPECT_EQ(page.m_tree.GetSelectedName(), einfeld);
        })
        .Do([&] { page.m_tree.SelectByName(L""); })
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.TreeSelection(1157), L"");
            EXPECT_EQ(page.m_tree.GetSelectedName(), L"");
            // An empty name also collapses the tree. The loop walks the top level, so the folders
            // below it are not looked at.
            for (HTREEITEM i = page.m_tree.GetRootItem(); i; i = page.m_tree.GetNextSiblingItem(i))
                EXPECT_FALSE(page.m_tree.GetItemState(i, TVIS_EXPANDED) & TVIS_EXPANDED);
        })
        .Click(2);
    EXPECT_EQ(page.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

TEST_F(ModuleControls, SeriesComboOffersThePositionsSeriesAndSetsTheMaterial) {
    WriteSeriesNames("DE", {{14, L"Fassade 50"},
                            {99, L"Edel 99"},
                            {28, L"Edel 28"},
                            {70, L"Lamelle"},
                            {1, L"Stahl 1"}});
    // Set before the page opens, since OnInitDialog already fills the combo box. The series are in
    // no numeric order, and the entries must keep the order given here.
    GetCurrentAuftrag().SetCurrentPosition(new SeriesPosition({14, 99, 28, 70, 1}), false);
    CWerkstoff& werkstoff = CWerkstoff::GetInstance();
    // Type 2 belongs to none of the cases, so the 0 found after opening must have been set by the
    // combo box.
    werkstoff.SetTyp(2);
    ModulePage page;
    ScriptedUser user;
    struct Case {
        const wchar_t* name;
        int32_t serie;
        int typ;
        unsigned material;
    };
    // Series 99 and 28 have similar names but give types 3 and 4. The list starts away from
    // "Fassade 50", which is already selected on opening, so each choice is a real change and
    // calls the callback once.
    const Case cases[] = {{L"Edel 99", 99, 3, 61583},
                          {L"Edel 28", 28, 4, 61511},
                          {L"Lamelle", 70, 0, 33468},
                          {L"Stahl 1", 1, 1, 33467},
                          {L"Fassade 50", 14, 0, 33468}};
    user.In(9610).Check([&](DialogView& v) {
        ASSERT_EQ(v.Count(1158), 5);
        EXPECT_EQ(v.Item(1158, 0), L"Fassade 50");
        EXPECT_EQ(v.Item(1158, 4), L"Stahl 1");
        // The first series is chosen and applied at once.
        EXPECT_EQ(v.Selection(1158), 0);
        EXPECT_EQ(page.m_combo.GetSelectedSerie(), 14);
        EXPECT_EQ(werkstoff.GetTyp(), 0);
        EXPECT_EQ(g_calls, 1);
        EXPECT_EQ(g_argument, 42);
    });
    int calls = 1;
    for (const Case& c : cases) {
        ++calls;
        // c and calls are copied because the step runs after the loop has ended. By reference,
        // each step would see the final value of calls, 6.
        user.Choose(1158, c.name).Check([&, c, calls](DialogView&) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(page.m_combo.GetSelectedSerie(), c.serie);
            EXPECT_EQ(werkstoff.GetTyp(), c.typ);
            EXPECT_EQ(page.m_combo.GetWerkstoff(), CString(T(c.material)));
            EXPECT_EQ(g_calls, calls);
        });
    }
    // A stored series is chosen again on refilling; one the module does not offer gives the
    // first entry.
    user.Do([&] {
            page.m_combo.SelectSerie(28);
            page.m_combo.FillAll();
        })
        .Check([&](DialogView& v) {
            // Series 28 is the third of the five offered, hence index 2. Refilling applies its
            // type again, replacing the 0 of the last choice.
            EXPECT_EQ(v.Selection(1158), 2);
            EXPECT_EQ(werkstoff.GetTyp(), 4);
        })
        .Do([&] {
            page.m_combo.SelectSerie(55);
            page.m_combo.FillAll();
        })
        .Check([&](DialogView& v) {
            // 55 is not among the offered series.
            EXPECT_EQ(v.Selection(1158), 0);
            EXPECT_EQ(page.m_combo.GetSelectedSerie(), 14);
        })
        .Click(2);
    EXPECT_EQ(page.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

TEST_F(ModuleControls, SeriesComboWithoutSeriesIsEmptyAndNamesNoRealSeries) {
    GetCurrentAuftrag().SetCurrentPosition(new SeriesPosition({}), false);
    ModulePage page;
    ScriptedUser user;
    user.In(9610)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Count(1158), 0);
            // Series 0 exists: no selection must not look like it.
            EXPECT_EQ(page.m_combo.GetSelectedSerie(), CSerieManager::kNoSeries);
            EXPECT_EQ(CWerkstoff::GetInstance().GetTyp(), 0);
        })
        .Click(2);
    EXPECT_EQ(page.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

} // namespace
