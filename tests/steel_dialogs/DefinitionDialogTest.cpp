// The kind chooser and the five definition dialogs with the scripted user: checks and their
// messages, the live values, the searches and what OK and cancel hand back.
#include "tests/modules_common/ResultTestSupport.h"

#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/GlaslastParameter.h"
#include "steel/ItemTRProfil.h"
#include "steel/MosItems.h"
#include "steel/ProfilDefinition.h"
#include "tests/app/Screenshots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Items are released through their own Destroy, not with delete. A unique_ptr does not call its
// deleter for a null pointer, so no check is needed here.
struct Destroy {
    void operator()(mos::IItem* item) const { item->Destroy(); }
};
using ItemPtr = std::unique_ptr<mos::IItem, Destroy>;

std::string Shot(const std::string& name) {
    return ScreenshotPath(rt::Catalogue::HomeRoot(), name);
}

std::wstring Text(unsigned id) {
    return LoadResString(id);
}

// The catalogue is set up once for all the tests, but the material type is set before each one. It
// lives in a singleton and decides both the E modulus (21000 kN/cm² for type 1) and which
// materials the dialogs offer, so a value left by another test would change the expected lists and
// numbers.
class SteelDialogs : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::Catalogue::SetUp(); }
    static void TearDownTestSuite() { rt::Catalogue::TearDown(); }
    void SetUp() override { CWerkstoff::GetInstance().SetTyp(1); }
};

using RunFn = bool (*)(const mos::IItem*, const double*, const double*, const GlaslastParameter*,
                       bool, mos::IItem*);

// One row for each kind of section. leastText is the resource id of the message for a depth below
// the kind's least one, and caption and templateId show that run opened the right dialog.
struct Kind {
    int type;
    UINT templateId;
    const wchar_t* caption;
    RunFn run;
    unsigned leastText;
    const char* shot;
};

// The box and the H share the message 61589, while the U, the T and the TR have their own.
const Kind kKinds[] = {
    {MOS_KASTEN, 333, L"Kastenprofil definieren", RunMontanstahlKasten, 61589, "steel_box.png"},
    {MOS_U, 335, L"U-Profil definieren", RunDialogMontanStahlUProfile, 61591, "steel_u.png"},
    {MOS_T, 336, L"T-Profil definieren", RunDialogMontanStahlTProfile, 61590, "steel_t.png"},
    {MOS_DOPPEL_T, 337, L"H-Profil definieren", RunDialogMontanStahlDoppelTProfile, 61589,
     "steel_h.png"},
    {MOS_TR, 338, L"TR-Profil definieren", RunDialogMontanStahlTRProfile, 61592, "steel_tr.png"},
};

TEST_F(SteelDialogs, EachKindIsDefinedThroughItsDialogWithItsChecksInOrder) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.type);
        ItemPtr source(CreateMosItem(k.type));
        ItemPtr result(CreateMosItem(k.type));
        // A separate item with the default plates and the depth typed last. Its section values are
        // what the dialog must show after the recalculation, so the dialog is checked against the
        // item's own formulas.
        ItemPtr expected(CreateMosItem(k.type));
        expected->SetDepth(120);
        // The limit comes from the kind's rules, so the script's least - 5 stays below it for
        // every kind.
        const int least = GetMosKindRules(k.type).leastDepth;
        const double length = 350.0;
        // The steps are only recorded here and run while k.run holds the dialog open. The lambdas
        // keep references to k, expected and length, which therefore have to live until k.run
        // returns.
        ScriptedUser user;
        user.In(k.templateId)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), k.caption);
                EXPECT_EQ(v.Text(IDC_MOS_DEPTH), L"100");
                // Both search buttons stay hidden because no required values are passed to the
                // dialog; the required Ix and Iy then read "-".
                EXPECT_FALSE(v.Visible(IDC_MOS_MIN_DEPTH));
                EXPECT_FALSE(v.Visible(IDC_MOS_MIN_PLATES));
                EXPECT_EQ(v.Text(IDC_MOS_IX_REQ), L"-");
                EXPECT_EQ(v.Text(IDC_MOS_IY_REQ), L"-");
                EXPECT_NE(v.Text(IDC_MOS_IX), L"-");
                // The section values are results, so their fields take no input.
                EXPECT_FALSE(v.Enabled(IDC_MOS_IX));
                // Steel only when the calculation is of steel.
                EXPECT_EQ(v.Count(IDC_MOS_MATERIAL), 2);
                EXPECT_EQ(v.Item(IDC_MOS_MATERIAL, 0), L"Stahl S 235 JR, Werkst. Nr. 1.0038");
            })
            .Type(IDC_MOS_ARTICLE, L"ST-1")
            .Type(IDC_MOS_DEPTH, L"1001")
            .PressTab()
            .Answer(Text(61586).c_str())
            .In(k.templateId)
            .Check([](DialogView& v) {
                // After a refused depth the results go back to "-", so values of the last good
                // section are not left beside a wrong input.
                EXPECT_EQ(v.Text(IDC_MOS_IX), L"-");
                EXPECT_EQ(v.Text(IDC_MOS_SLENDERNESS), L"-");
            })
            .Type(IDC_MOS_DEPTH, std::to_wstring(least - 5).c_str())
            .PressTab()
            .Answer(Text(k.leastText).c_str())
            .In(k.templateId)
            // OK refuses the same input with the focus back on the depth.
            .Click(IDOK)
            .Answer(Text(k.leastText).c_str())
            .In(k.templateId)
            .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), IDC_MOS_DEPTH); })
            .Type(IDC_MOS_DEPTH, L"120")
            // Enter moves on and recalculates; it never closes the dialog.
            .PressEnter()
            .In(k.templateId)
            .Check([&](DialogView& v) {
                // The fields hold text with two decimals, so the comparison goes through the same
                // formatting and not through numbers.
                EXPECT_EQ(v.Text(IDC_MOS_IX), FormatDouble2(expected->GetIx()));
                EXPECT_EQ(v.Text(IDC_MOS_IY), FormatDouble2(expected->GetIy()));
                EXPECT_EQ(v.Text(IDC_MOS_WX), FormatDouble2(expected->GetWx()));
                EXPECT_EQ(v.Text(IDC_MOS_SLENDERNESS),
                          FormatDouble2(expected->GetSlenderness(length)));
            })
            .Screenshot(Shot(k.shot))
            .Click(IDOK);
        // Source and result are two items here, which lets the test see that the input lands in
        // the result alone. The other tests mostly pass one item as both.
        EXPECT_TRUE(k.run(source.get(), &length, nullptr, nullptr, false, result.get()));
        EXPECT_TRUE(user.Done());
        EXPECT_DOUBLE_EQ(result->GetDepth(), 120);
        EXPECT_EQ(result->GetArticleNumber(), L"ST-1");
        // The source is never written.
        EXPECT_DOUBLE_EQ(source->GetDepth(), 100);
    }
}

// When one input breaks several rules, only the first message in the kind's order appears. The U
// and the box put the least depth at different places, so the same depth of 35 gives 61588 for one
// and 61589 for the other.
TEST_F(SteelDialogs, WidthAndPlateChecksComeInEachKindsOrder) {
    // U: webs of 25 mm fill the 50 mm view width; that check comes before the least depth.
    ItemPtr u(CreateMosItem(MOS_U));
    // No step here reads the slenderness, so the length can be 0.
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MOS_U)
        .Choose(IDC_MOS_WEB, L"25")
        .Answer(Text(61588).c_str())
        .In(IDD_MOS_U)
        .Type(IDC_MOS_DEPTH, L"35")
        .PressTab()
        .Answer(Text(61588).c_str())
        .In(IDD_MOS_U)
        .PressEscape();
    EXPECT_FALSE(RunDialogMontanStahlUProfile(u.get(), &length, nullptr, nullptr, false, u.get()));
    EXPECT_TRUE(user.Done());

    // The box names the least depth first; 2 x 25 mm flanges at 50 mm fail the plates.
    ItemPtr box(CreateMosItem(MOS_KASTEN));
    // A depth of 50 passes with the default 10 mm flanges, as 50 - 2·10 = 30 mm of wall remain.
    // The 25 mm flanges then leave 50 - 2·25 = 0, which is refused at once on the choice, without
    // leaving the field.
    ScriptedUser user2;
    user2.In(IDD_MOS_KASTEN)
        .Type(IDC_MOS_DEPTH, L"35")
        .PressTab()
        .Answer(Text(61589).c_str())
        .In(IDD_MOS_KASTEN)
        .Type(IDC_MOS_DEPTH, L"50")
        .Choose(IDC_MOS_FLANGE, L"25")
        .Answer(Text(61581).c_str())
        .In(IDD_MOS_KASTEN)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_MOS_WX), L"-"); })
        .PressEscape();
    EXPECT_FALSE(RunMontanstahlKasten(box.get(), &length, nullptr, nullptr, false, box.get()));
    EXPECT_TRUE(user2.Done());
    // The item was passed as source and result, so its unchanged depth shows that cancel wrote
    // nothing.
    EXPECT_DOUBLE_EQ(box->GetDepth(), 100);
}

// The web's height is what remains of the depth: 15 - 2·10 = -5 mm for the H and 40 - 36 - 10 = -6
// mm for the TR. Both get 61581, the message the box gives for its plates.
TEST_F(SteelDialogs, SectionsWithoutAWebAreRefused) {
    // An H of depth 15 with 10 mm flanges, and a TR whose 36 mm bar and 10 mm flange do not
    // fit into 40 mm: no section values are shown.
    const double length = 0.0;
    ItemPtr h(CreateMosItem(MOS_DOPPEL_T));
    ScriptedUser user;
    user.In(IDD_MOS_DOPPEL_T)
        .Type(IDC_MOS_DEPTH, L"15")
        .PressTab()
        .Answer(Text(61581).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_MOS_IX), L"-"); })
        .PressEscape();
    EXPECT_FALSE(
        RunDialogMontanStahlDoppelTProfile(h.get(), &length, nullptr, nullptr, false, h.get()));
    EXPECT_TRUE(user.Done());

    ItemPtr tr(CreateMosItem(MOS_TR));
    // The bar is chosen first, while the depth is still 100 and 100 - 36 - 10 = 54 mm of web
    // remain. That choice raises no message, and the one expected message belongs to the depth.
    ScriptedUser user2;
    user2.In(IDD_MOS_TR)
        .Choose(IDC_MOS_BAR, L"36")
        .Type(IDC_MOS_DEPTH, L"40")
        .PressTab()
        .Answer(Text(61581).c_str())
        .In(IDD_MOS_TR)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_MOS_WX), L"-"); })
        .PressEscape();
    EXPECT_FALSE(
        RunDialogMontanStahlTRProfile(tr.get(), &length, nullptr, nullptr, false, tr.get()));
    EXPECT_TRUE(user2.Done());
    EXPECT_DOUBLE_EQ(tr->GetDepth(), 100);
}

// Covers when the depth is checked: on leaving the field for another one, but not when the dialog
// is being cancelled, whether by Escape or by the button.
TEST_F(SteelDialogs, AWrongDepthIsReportedOnceAndCancelShowsNothing) {
    ItemPtr h(CreateMosItem(MOS_DOPPEL_T));
    const double length = 0.0;
    ScriptedUser user;
    // The refused depth is reported once: the focus that the message box takes does not
    // start another check.
    user.In(IDD_MOS_DOPPEL_T)
        .Type(IDC_MOS_DEPTH, L"12,5")
        .PressTab()
        .Answer(Text(40404).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_MOS_IX), L"-"); })
        .Type(IDC_MOS_DEPTH, L"abc")
        .PressEscape();
    EXPECT_FALSE(
        RunDialogMontanStahlDoppelTProfile(h.get(), &length, nullptr, nullptr, false, h.get()));
    EXPECT_TRUE(user.Done());
    // The script ends with "abc" in the field and Escape, so a second message would mean that
    // cancelling had started a check. The one counted is for "12,5", which is refused because of
    // its comma.
    EXPECT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_DOUBLE_EQ(h->GetDepth(), 100);

    // Leaving a wrong depth for "Abbrechen" is no input to check either.
    ScriptedUser user2;
    // Clicking the button takes the focus away from the depth field, which would normally start
    // the check. Unlike Escape, this path therefore has to recognise where the focus goes.
    user2.In(IDD_MOS_DOPPEL_T).Type(IDC_MOS_DEPTH, L"20").Click(IDCANCEL);
    EXPECT_FALSE(
        RunDialogMontanStahlDoppelTProfile(h.get(), &length, nullptr, nullptr, false, h.get()));
    EXPECT_TRUE(user2.Done());
    EXPECT_TRUE(user2.MessageTexts().empty());
}

// At 60 mm view width the web list has seven entries, at 50 mm six. Index 6 then lies past the end
// of the list, and the selection falls back to the first entry, 5 mm, instead of the nearest one,
// 15 mm.
TEST_F(SteelDialogs, TheViewWidthSetsTheWebListOfHAndT) {
    ItemPtr t(CreateMosItem(MOS_T));
    t->SetWidthIndex(1);
    dynamic_cast<mos::CItem*>(t.get())->SetWebIndex(6); // 18 mm, offered at 60 mm only
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MOS_T)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_WEB), 7);
            EXPECT_EQ(v.Text(IDC_MOS_WEB), L"18");
        })
        .Choose(IDC_MOS_VIEW_WIDTH, L"50")
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_WEB), 6);
            EXPECT_EQ(v.Text(IDC_MOS_WEB), L"5");
        })
        // The next recalculation takes the 5 mm web.
        .Choose(IDC_MOS_FLANGE, L"12")
        .Click(IDOK);
    ASSERT_TRUE(RunDialogMontanStahlTProfile(t.get(), &length, nullptr, nullptr, false, t.get()));
    EXPECT_TRUE(user.Done());
    // Indexes and not millimetres are stored: width 0 is 50 mm, web 0 is 5 mm and flange 4 is 12
    // mm.
    EXPECT_EQ(t->GetWidthIndex(), 0);
    EXPECT_EQ(t->GetWebIndex(), 0);
    EXPECT_EQ(t->GetFlangeIndex(), 4);
}

// Material 3 is not in the list of the two steels, so the selection falls back to entry 0. The
// plate lists are still those of stainless steel, with ten entries instead of nine.
TEST_F(SteelDialogs, MaterialChangeAndSourceMaterialOutsideTheList) {
    // A stainless source in a steel calculation shows the first steel; OK gives it that one.
    ItemPtr source(CreateMosItem(MOS_KASTEN));
    source->SetMaterial(3);
    // The fraction shows how the depth gets into its field: 120.7 is cut to 120, where rounding
    // would give 121. OK then hands back the cut value.
    source->SetDepth(120.7);
    ItemPtr result(CreateMosItem(MOS_KASTEN));
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MOS_KASTEN)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Selection(IDC_MOS_MATERIAL), 0);
            EXPECT_EQ(v.Text(IDC_MOS_DEPTH), L"120");
            // The lists follow the source's material until the material is changed.
            EXPECT_EQ(v.Count(IDC_MOS_FLANGE), 10);
        })
        .Click(IDOK);
    ASSERT_TRUE(RunMontanstahlKasten(source.get(), &length, nullptr, nullptr, false, result.get()));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(result->GetMaterial(), 0);
    EXPECT_DOUBLE_EQ(result->GetDepth(), 120.0);

    // All materials: stainless adds the 30 mm plates to the lists.
    ScriptedUser user2;
    // The fifth argument is now true, which offers all four materials. The item comes from the
    // first run with material 0, so the ten entries below are the effect of choosing material 2
    // and not of the source.
    user2.In(IDD_MOS_KASTEN)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_MATERIAL), 4); })
        .Choose(IDC_MOS_MATERIAL, 2)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(IDC_MOS_FLANGE), 10);
            EXPECT_EQ(v.Count(IDC_MOS_WEB), 10);
        })
        .Click(IDOK);
    ASSERT_TRUE(RunMontanstahlKasten(result.get(), &length, nullptr, nullptr, true, result.get()));
    EXPECT_TRUE(user2.Done());
    EXPECT_EQ(result->GetMaterial(), 2);
}

// Both searches are tried with a reachable demand, one out of reach and one without Ix. The
// message tells the outcomes apart: 61585 for a depth found, 61584 and 61597 for none found, and
// 61587 for no required Ix.
TEST_F(SteelDialogs, TheDepthSearchFindsTheLeastDepthOrReportsThatThereIsNone) {
    ItemPtr ref(CreateMosItem(MOS_DOPPEL_T));
    ref->SetDepth(180);
    // The first value is the required Ix in cm⁴, the second the required Wx in cm³. Taking off
    // 0.01 keeps rounding from deciding: at 180 mm the H has Ix 1064.67, at 179 mm only 1049.83,
    // so 180 is the least whole depth that meets it.
    const double required[2] = {ref->GetIx() - 0.01, ref->GetWx() - 0.01};
    const double tooMuch[2] = {1e9, 0.0};
    // A required Wx alone does not start a search.
    const double noIx[2] = {0.0, 50.0};
    ItemPtr item(CreateMosItem(MOS_DOPPEL_T));
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MOS_DOPPEL_T)
        .Check([&](DialogView& v) {
            EXPECT_TRUE(v.Visible(IDC_MOS_MIN_DEPTH));
            EXPECT_EQ(v.Text(IDC_MOS_IX_REQ), FormatDouble2(required[0]));
            EXPECT_EQ(v.Text(IDC_MOS_WX_REQ), FormatDouble2(required[1]));
        })
        .Click(IDC_MOS_MIN_DEPTH)
        .Answer(Text(61585).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(IDC_MOS_DEPTH), L"180");
            EXPECT_EQ(v.Text(IDC_MOS_IX), FormatDouble2(ref->GetIx()));
        })
        .Screenshot(Shot("steel_h_min_depth.png"))
        .Click(IDOK);
    ASSERT_TRUE(RunDialogMontanStahlDoppelTProfile(item.get(), &length, required, nullptr, false,
                                                   item.get()));
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(item->GetDepth(), 180);

    // The first run wrote 180 into the item, so this dialog opens with that depth. The check after
    // the failed search shows that the depth is left as it was and not set to the last one tried.
    ScriptedUser user2;
    user2.In(IDD_MOS_DOPPEL_T)
        .Click(IDC_MOS_MIN_DEPTH)
        .Answer(Text(61584).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_MOS_DEPTH), L"180"); })
        .Click(IDC_MOS_MIN_PLATES)
        .Answer(Text(61597).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .PressEscape();
    EXPECT_FALSE(RunDialogMontanStahlDoppelTProfile(item.get(), &length, tooMuch, nullptr, false,
                                                    item.get()));
    EXPECT_TRUE(user2.Done());

    // Without a required Ix neither button searches.
    ScriptedUser user3;
    user3.In(IDD_MOS_DOPPEL_T)
        .Click(IDC_MOS_MIN_DEPTH)
        .Answer(Text(61587).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .Click(IDC_MOS_MIN_PLATES)
        .Answer(Text(61587).c_str())
        .In(IDD_MOS_DOPPEL_T)
        .PressEscape();
    EXPECT_FALSE(
        RunDialogMontanStahlDoppelTProfile(item.get(), &length, noIx, nullptr, false, item.get()));
    EXPECT_TRUE(user3.Done());
}

// The search changes the plates at a fixed depth and uses one thickness for flange and web.
TEST_F(SteelDialogs, ThePlateSearchSetsFlangeAndWebAlike) {
    ItemPtr ref(CreateMosItem(MOS_KASTEN));
    ref->SetDepth(150);
    dynamic_cast<mos::CItem*>(ref.get())->SetFlangeIndex(4);
    dynamic_cast<mos::CItem*>(ref.get())->SetWebIndex(4);
    // At depth 150 the box has Ix 972.84 cm⁴ with 12 mm plates and 857.00 cm⁴ with 10 mm plates.
    // Index 4, 12 mm, is therefore the thinnest that meets the demand.
    const double required[2] = {ref->GetIx() - 0.01, ref->GetWx() - 0.01};
    ItemPtr item(CreateMosItem(MOS_KASTEN));
    item->SetDepth(150);
    // The item starts with unequal plates, 5 mm flanges and 20 mm webs, one thinner and one
    // thicker than the answer. Equal plates at the end can then only come from the search.
    dynamic_cast<mos::CItem*>(item.get())->SetFlangeIndex(0);
    dynamic_cast<mos::CItem*>(item.get())->SetWebIndex(7);
    const double length = 0.0;
    ScriptedUser user;
    user.In(IDD_MOS_KASTEN)
        .Click(IDC_MOS_MIN_PLATES)
        .Answer(Text(61596).c_str())
        .In(IDD_MOS_KASTEN)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(IDC_MOS_FLANGE), L"12");
            EXPECT_EQ(v.Text(IDC_MOS_WEB), L"12");
            EXPECT_EQ(v.Text(IDC_MOS_IX), FormatDouble2(ref->GetIx()));
        })
        .Click(IDOK);
    ASSERT_TRUE(RunMontanstahlKasten(item.get(), &length, required, nullptr, false, item.get()));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(item->GetFlangeIndex(), 4);
    EXPECT_EQ(item->GetWebIndex(), 4);
}

// With a glass load record the dialog works out the required Iy itself, although no required
// values are passed and the required Ix stays "-".
TEST_F(SteelDialogs, TheGlassLoadRecordGivesTheRequiredIy) {
    GlaslastParameter glass;
    glass.f = 0.008;
    glass.a = 0.15;
    glass.l = 1.5;
    glass.P = 1.2;
    glass.sinAlpha = 1.0;
    ItemPtr tr(CreateMosItem(MOS_TR));
    const double length = 0.0;
    // Own weight in kN/m from the area in cm²: 1 cm² of steel weighs 0.79 kg per metre, which is
    // 0.0079 kN at 10 m/s².
    const double q = tr->GetArea() * 0.0079;
    const double e = CWerkstoff::GetInstance().GetEModul();
    // The required Iy in cm⁴ is the sum of two midspan deflections solved for I. The first is the
    // own weight, as 0.3125 · 1250 / 3 equals 5/384 · 10⁴. The second is two loads P at the
    // distance a from the ends, as 1250 / 3 equals 10⁴ / 24. With these numbers it is 0.18 · 6.66
    // · 1250 / 504 = 2.973 times psi, which keeps the record's default.
    const double iyReq = 0.3125 * q * std::pow(glass.l, 4) * 1250 / (3 * e * glass.f) +
                         glass.psi * glass.sinAlpha * glass.P * glass.a *
                             (3 * glass.l * glass.l - 4 * glass.a * glass.a) * 1250 /
                             (3 * e * glass.f);
    ScriptedUser user;
    user.In(IDD_MOS_TR)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(IDC_MOS_IY_REQ), FormatDouble2(iyReq));
            EXPECT_EQ(v.Text(IDC_MOS_IX_REQ), L"-");
            // The TR's dialog has no plate search at all, so the test asks whether the control
            // exists and not whether it is visible.
            EXPECT_FALSE(v.Exists(IDC_MOS_MIN_PLATES));
            EXPECT_EQ(v.Count(IDC_MOS_BAR), 3);
            EXPECT_EQ(v.Count(IDC_MOS_WEB), 2);
        })
        .PressEscape();
    EXPECT_FALSE(
        RunDialogMontanStahlTRProfile(tr.get(), &length, nullptr, &glass, false, tr.get()));
    EXPECT_TRUE(user.Done());
}

TEST_F(SteelDialogs, TheKindChooserHandsBackTheChosenKind) {
    // Starts outside the range of kinds, so the value found after OK must have been written by the
    // dialog.
    int kind = -1;
    ScriptedUser user;
    user.In(IDD_MONTANSTAHL_TYP)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Typ definieren");
            EXPECT_TRUE(v.Checked(1322));
        })
        .Click(1324)
        .Screenshot(Shot("steel_kind_chooser.png"))
        .Click(IDOK);
    EXPECT_TRUE(RunMontanStahlType(&kind));
    EXPECT_EQ(kind, MOS_DOPPEL_T);
    ScriptedUser user2;
    // Another kind is chosen before the cancel, so the unchanged value below proves that a choice
    // counts only with OK.
    user2.In(IDD_MONTANSTAHL_TYP).Click(1325).Click(IDCANCEL);
    EXPECT_FALSE(RunMontanStahlType(&kind));
    EXPECT_EQ(kind, MOS_DOPPEL_T);
    EXPECT_TRUE(user.Done() && user2.Done());
}

} // namespace
