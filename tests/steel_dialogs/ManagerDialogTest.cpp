// The catalogue manager and picker with the scripted user: the rows shown, the picker's
// refusals, new, edit and delete, and cancel keeping them while choosing no profile.
#include "tests/modules_common/ResultTestSupport.h"

#include "app/RunSeams.h"
#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/GlaslastParameter.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "tests/app/Screenshots.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Returns by value, so a c_str() taken from the result inside a script is valid until the end of
// that whole statement and no longer.
std::wstring Text(unsigned id) {
    return LoadResString(id);
}

// The article number is the depth cut to a whole number behind an A, so depth 100 gives A100. The
// item is a raw pointer, released by Clear() once it is in the catalogue.
mos::IItem* Item(int type, double depth, int material) {
    mos::IItem* item = CreateMosItem(type);
    item->SetDepth(depth);
    item->SetMaterial(material);
    item->SetArticleNumber(L"A" + std::to_wstring(int(depth)));
    return item;
}

// The three starting profiles differ in type, so the list of types tells which ones survived and
// in what order.
std::vector<int> Types() {
    std::vector<int> t;
    for (const mos::IItem* item : GetMontanCatalogue())
        t.push_back(item->GetType());
    return t;
}

class SteelManager : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::Catalogue::SetUp(); }
    static void TearDownTestSuite() { rt::Catalogue::TearDown(); }
    // The materials 0 and 1 both count as steel here and 2 as stainless. In a steel calculation
    // the picker therefore shows the catalogue entries 0 and 2 as its rows 0 and 1.
    void SetUp() override {
        CWerkstoff::GetInstance().SetTyp(1);
        Clear();
        // 0: steel H 200, 1: stainless box 120, 2: steel U 100.
        GetMontanCatalogue() = {Item(MOS_DOPPEL_T, 200, 0), Item(MOS_KASTEN, 120, 2),
                                Item(MOS_U, 100, 1)};
    }
    // The catalogue is global, so profiles left in it would turn up in the next test.
    void TearDown() override { Clear(); }
    static void Clear() {
        for (mos::IItem* item : GetMontanCatalogue())
            item->Destroy();
        GetMontanCatalogue().clear();
    }
};

TEST_F(SteelManager, ThePickerListsTheCalculationsMaterialAndRefusesWeakProfiles) {
    const mos::IItem& h = *GetMontanCatalogue()[0];
    // The order is Ix, then Wx. The H meets its own Ix exactly and Wx with 1 to spare, so
    // accepting it shows that an equal value suffices, while the U 100 is refused.
    const double required[2] = {h.GetIx(), h.GetWx() - 1.0};
    const double length = 400.0;
    int index = 1; // the stainless box, not shown: the first row is selected
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Brevan Parvo Profilmanager");
            ASSERT_EQ(v.Count(IDC_MOS_LIST), 2);
            EXPECT_EQ(v.Cell(IDC_MOS_LIST, 0, 0), L"H-Profil");
            // Row 1 is the U with catalogue index 2, because the stainless box between them is
            // left out.
            EXPECT_EQ(v.Cell(IDC_MOS_LIST, 1, 1), L"A100");
            EXPECT_EQ(v.Cell(IDC_MOS_LIST, 0, 3), L"200");
            EXPECT_EQ(v.Cell(IDC_MOS_LIST, 0, 4), FormatDouble2(h.GetIx()));
            EXPECT_EQ(v.Selection(IDC_MOS_LIST), 0);
            EXPECT_EQ(v.Text(1340), L"H-Profil");
            EXPECT_EQ(v.Text(1343), L"Stahl S 235 JR, Werkst. Nr. 1.0038");
            EXPECT_EQ(v.Text(1353), FormatDouble2(required[0]));
            EXPECT_EQ(v.Text(1355), FormatDouble2(required[1]));
            EXPECT_EQ(v.Text(1354), L"-");
        })
        .Screenshot(ScreenshotPath(rt::Catalogue::HomeRoot(), "steel_picker.png"))
        .Choose(IDC_MOS_LIST, 1)
        .Click(IDOK)
        .Answer(Text(61594).c_str())
        .In(IDD_MONTANSTAHL)
        .Choose(IDC_MOS_LIST, 0)
        .Click(IDOK);
    // The refusal of the U keeps the manager open after its message, so the script goes on in the
    // same dialog and picks row 0.
    EXPECT_TRUE(RunMontanstahlManager(required, &length, &index, false));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(index, 0);
}

TEST_F(SteelManager, NewEditAndDeleteChangeTheCatalogueAndCancelKeepsThem) {
    int index = -1;
    // The length is handed over by address, so it has to be a named variable even where it is
    // zero.
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 3);
            // Without an array of required values the field shows a dash instead of a number.
            EXPECT_EQ(v.Text(1353), L"-");
        })
        .Choose(IDC_MOS_LIST, 2)
        .Click(IDC_MOS_DELETE)
        .Check([](DialogView& v) {
            // Deleting the last of three rows moves the selection up, from row 2 to row 1.
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 2);
            EXPECT_EQ(v.Selection(IDC_MOS_LIST), 1);
        })
        .Click(IDC_MOS_NEW)
        .In(IDD_MONTANSTAHL_TYP)
        .Click(1325)
        .Click(IDOK)
        .In(IDD_MOS_TR)
        .Type(IDC_MOS_ARTICLE, L"TR-neu")
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            // The new profile is appended and selected, so the edit click that follows opens it
            // without another choice of row.
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 3);
            EXPECT_EQ(v.Selection(IDC_MOS_LIST), 2);
            EXPECT_EQ(v.Text(1342), L"TR-neu");
        })
        .Click(IDC_MOS_EDIT)
        .In(IDD_MOS_TR)
        .Type(IDC_MOS_DEPTH, L"150")
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Cell(IDC_MOS_LIST, 2, 3), L"150"); })
        .Screenshot(ScreenshotPath(rt::Catalogue::HomeRoot(), "steel_manager.png"))
        .PressEscape();
    // Cancelled with the new profile selected: it stays, but no profile is chosen.
    index = 0;
    // The last argument true lists all materials. The call returns true although the dialog was
    // cancelled, so a caller has to tell from the index whether a profile was chosen.
    EXPECT_TRUE(RunMontanstahlManager(nullptr, &length, &index, true));
    EXPECT_TRUE(user.Done());
    // The index went in as 0, so -1 proves that cancelling overwrites it and does not merely leave
    // it alone.
    EXPECT_EQ(index, -1);
    ASSERT_EQ(Types(), (std::vector<int>{MOS_DOPPEL_T, MOS_KASTEN, MOS_TR}));
    EXPECT_EQ(GetMontanCatalogue()[2]->GetArticleNumber(), L"TR-neu");
    // The depth was typed in the second, edit pass, so both that change and the creation outlive
    // the Escape.
    EXPECT_EQ(GetMontanCatalogue()[2]->GetDepth(), 150.0);

    // OK keeps the changes too, and hands back the selected profile.
    ScriptedUser user2;
    // Deleting row 0 selects the row that moves up into its place, so OK finds a selection.
    user2.In(IDD_MONTANSTAHL).Choose(IDC_MOS_LIST, 0).Click(IDC_MOS_DELETE).Click(IDOK);
    EXPECT_TRUE(RunMontanstahlManager(nullptr, &length, &index, true));
    EXPECT_TRUE(user2.Done());
    // Index 0 now means the box, as the H that had this index is gone: an index held from before a
    // deletion can point to a different profile.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Types(), (std::vector<int>{MOS_KASTEN, MOS_TR}));
}

// The picker shows two steel rows. Deleting row 1 selects row 0, so the second click on delete
// removes that one too and the list is empty.
TEST_F(SteelManager, DeletingTheOnlyShownRowEmptiesTheDetailsButNotTheRequiredValues) {
    const double required[2] = {5.0, 2.0};
    const double length = 0.0;
    int index = 2;
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Choose(IDC_MOS_LIST, 1)
        .Click(IDC_MOS_DELETE)
        .Click(IDC_MOS_DELETE)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 0);
            // The id is streamed into the message because a failure inside the loop would
            // otherwise not tell which field it was.
            for (int id : {1340, 1342, 1341, 1348, 1343, 1344, 1345, 1346, 1354})
                EXPECT_EQ(v.Text(id), L"-") << id;
            // These two come from the caller's array and not from a row, so they stay when the
            // last row goes.
            EXPECT_EQ(v.Text(1353), L"5.00");
            EXPECT_EQ(v.Text(1355), L"2.00");
        })
        .Screenshot(ScreenshotPath(rt::Catalogue::HomeRoot(), "steel_manager_empty.png"))
        .Click(IDOK)
        .Answer(Text(61593).c_str())
        .In(IDD_MONTANSTAHL)
        .Click(IDCANCEL);
    // OK with nothing selected brings message 61593 and returns to the dialog, while 61594 is the
    // one for a profile that is too weak. Cancel is the way out.
    EXPECT_TRUE(RunMontanstahlManager(required, &length, &index, false));
    EXPECT_TRUE(user.Done());
    // Cancelled: both steel profiles stay deleted, the stainless one was never touched.
    EXPECT_EQ(Types(), (std::vector<int>{MOS_KASTEN}));
    EXPECT_EQ(index, -1);
}

TEST_F(SteelManager, TheMenuCommandOpensTheManagerOnEveryMaterial) {
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 3); })
        .Click(IDOK);
    // Calls the function held in the default seams directly. Three rows mean that it opens the
    // manager with the stainless box included.
    DefaultRunSeams().steelProfileManager();
    EXPECT_TRUE(user.Done());
}

TEST_F(SteelManager, AnEmptyPickerAsksForAProfileAndEditWithoutSelectionOnlyBeeps) {
    Clear();
    const double required[2] = {10.0, 0.0};
    const double length = 0.0;
    // An index beyond the empty catalogue: the dialog has to open without using it and hand back
    // -1.
    int index = 4;
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 0);
            EXPECT_EQ(v.Text(1340), L"-");
            EXPECT_EQ(v.Text(1353), L"10.00");
        })
        .Click(IDC_MOS_EDIT)
        .Click(IDC_MOS_DELETE)
        .Click(IDOK)
        .Answer(Text(61593).c_str())
        .In(IDD_MONTANSTAHL)
        .Click(IDCANCEL);
    EXPECT_TRUE(RunMontanstahlManager(required, &length, &index, false));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(index, -1);
}

TEST_F(SteelManager, TheGlassLoadPickerChecksTheRequiredIy) {
    GlaslastParameter glass;
    glass.f = 0.003;
    glass.a = 0.2;
    glass.l = 2.5;
    glass.P = 6.0;
    glass.sinAlpha = 1.0;
    int index = 2;
    // This dialog is never shown. It is built to work out the required Iy with the code the picker
    // uses, so the expected text needs no second formula.
    CDialogMontanstahl probe(nullptr, &glass, nullptr, 0, false);
    const mos::IItem& u = *GetMontanCatalogue()[2];
    const double iyReq = probe.RequiredIy(u);
    // If the U sufficed, OK would accept it and the message expected below would not come.
    ASSERT_GT(iyReq, u.GetIy()); // the small U does not suffice
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL)
        .Check([&](DialogView& v) {
            // Catalogue index 2 is row 1 here, as the stainless box is not listed.
            EXPECT_EQ(v.Selection(IDC_MOS_LIST), 1);
            EXPECT_EQ(v.Text(1354), FormatDouble2(iyReq));
            // The glass load sets a requirement on Iy alone, so the field for Ix has no value.
            EXPECT_EQ(v.Text(1353), L"-");
        })
        .Click(IDOK)
        .Answer(Text(61594).c_str())
        .In(IDD_MONTANSTAHL)
        .Click(IDCANCEL);
    // As with the manager, true does not mean that a profile was picked; the index of -1 does the
    // telling.
    EXPECT_TRUE(PickMontanstahlProfile(&glass, &index, false));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(index, -1);
}

} // namespace
