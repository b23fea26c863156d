// Steel catalogue profiles on the shared result page: the candidate, the buckling checks of
// a facade post, "Profil definieren..." and the printed rows.
#include "tests/modules_common/ResultTestSupport.h"

#include "app/KaveroView.h"
#include "app/ShellInstall.h"
#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/SteelResultBranch.h"
#include "platform/Encoding.h"
#include "platform/frame/Print.h"
#include "platform/Resources.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "tests/app/Screenshots.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace rt;

namespace {

class SteelResult : public testing::Test {
protected:
    static void SetUpTestSuite() { Catalogue::SetUp(); }
    static void TearDownTestSuite() { Catalogue::TearDown(); }
    // Index 0 is the steel H and index 1 the stainless box; the positions refer to them by these
    // numbers. The active view and the catalogue are global, so they are set up afresh here and
    // undone in TearDown.
    void SetUp() override {
        InstallSteelProfileDesigner();
        CWerkstoff::GetInstance().SetTyp(1);
        Clear();
        mos::IItem* h = CreateMosItem(MOS_DOPPEL_T);
        h->SetDepth(160);
        h->SetArticleNumber(L"H-160");
        mos::IItem* stainless = CreateMosItem(MOS_KASTEN);
        stainless->SetMaterial(2);
        GetMontanCatalogue() = {h, stainless};
        g_pActiveView = &view;
        view.m_pInputPage = &input;
        view.m_pResultPage = &result;
        input.serie = 98;
        // The length is in metres. The tests use it again as 350 for the slenderness and as 3500
        // for the mass.
        input.L = 3.5;
        // The two numbers come back in the picker: 20 as the required Wx and 100 as the required
        // Ix.
        input.record = PostRecord(20, 100);
        InitLoadRecord(input.loadRecord);
    }
    void TearDown() override {
        // The view is a member of the fixture and dies with it, so the global pointer must not
        // keep its address.
        g_pActiveView = nullptr;
        SetResultSteelBranch(nullptr);
        Clear();
    }
    // Items are released before the list is emptied, since the list holds plain pointers and would
    // lose them.
    static void Clear() {
        for (mos::IItem* item : GetMontanCatalogue())
            item->Destroy();
        GetMontanCatalogue().clear();
    }
    // The index names the catalogue profile the post starts with: 0 passes the material check of a
    // steel calculation, 1 does not.
    CPfostenLFWindsoganprallPosition* Post(int index) {
        auto* p = new CPfostenLFWindsoganprallPosition(L"S1");
        p->m_nIndex = index;
        p->m_dFeldbreiteLinks = 1.2;
        p->m_dFeldbreiteRechts = 1.2;
        p->m_dGlasschichten = 16;
        p->m_dAbstandScheibe = 10;
        UsePosition(p);
        return p;
    }
    // A two-span post of spans 3.0 and 1.5 m on the catalogue's first profile.
    CPosition* TwoSpanPost() {
        auto* post = new CZweifeldtraegerWinsogAnprallPosition(L"Z1");
        post->m_nIndex = 0;
        post->m_dFeldbreiteLinks = 1.5;
        post->m_dFeldbreiteRechts = 1.5;
        post->m_dGlasschichten = 20;
        post->m_dStablaengeL1 = 3.0;
        post->m_dStablaengeL2 = 1.5;
        UsePosition(post);
        // Replaces the 3.5 m of SetUp with the first span, so that the page and the expected
        // values work with the same length.
        input.L = 3.0;
        return post;
    }
    // The expected check texts of the item for the post.
    void Expected(const mos::IItem& item, const CPosition& position, CString& flexural,
                  CString& lateral, bool& failed) {
        const auto inputs = BucklingInputs(position, input.loadCase, input.record.spanMoment,
                                           input.record.supportMoment, input.L);
        double r1 = 0, r2 = 0;
        // ASSERT needs a function returning void, which is why the results leave through
        // references. A failure here ends this helper but not the test that called it.
        ASSERT_EQ(inputs.size(), 1u);
        ASSERT_TRUE(item.CheckFlexuralBuckling(inputs[0], r1));
        ASSERT_TRUE(item.CheckLateralTorsionalBuckling(inputs[0], r2));
        // Starts from false because BucklingRatioText sets the flag for a ratio above 1.0. The
        // tests use it to decide whether a message has to be answered.
        failed = false;
        flexural = BucklingRatioText(r1, failed);
        lateral = BucklingRatioText(r2, failed);
    }

    CKaveroView view;
    CErgebnisse_12567 result;
    // Members are built in the order of declaration, so result already exists when input takes its
    // address, and it is destroyed after input.
    TestInputPage input{&result};
};

TEST_F(SteelResult, TheCatalogueProfileIsCheckedShownAndPrinted) {
    CPosition* position = Post(0);
    const mos::IItem& h = *GetMontanCatalogue()[0];
    CString flexural, lateral;
    bool failed = false;
    // The expected texts come from the item's own checks with the inputs of the post, so the test
    // compares the page with the calculation and needs no fixed figures.
    Expected(h, *position, flexural, lateral, failed);
    const std::string pdf = ScreenshotPath(Catalogue::HomeRoot(), "steel_result_sheet.pdf");
    // Stands in for the print dialog: it names the output file and returns true to let the print
    // go ahead.
    SetPrintDialogHandler([&](PrintTarget& target) {
        target.outputFile = CString(Utf8ToWide(pdf));
        return true;
    });
    ScriptedUser user;
    user.In(kInputPage).Click(IDC_WEITER);
    // The message appears just when a check fails, and a script with a missing or surplus answer
    // would not match the run.
    if (failed)
        user.Answer(LoadResString(IDS_NACHWEIS_NICHT_ERFUELLT).c_str());
    user.In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            ASSERT_EQ(v.Count(IDC_ERG_PROFILE), 1);
            EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"H-160");
            EXPECT_EQ(v.Text(1033), flexural);
            EXPECT_EQ(v.Text(1034), lateral);
            wchar_t buf[32];
            // 350 is the input length of 3.5 m in centimetres. The leading blank belongs to the
            // text and is compared too.
            std::swprintf(buf, 32, L" %.2f", h.GetSlenderness(350.0));
            EXPECT_EQ(v.Text(1032), buf);
            EXPECT_EQ(v.Text(1027), L" " + CString(FormatDouble2(h.GetIx()).c_str()) + L" cm^4");
        })
        .Screenshot(ScreenshotPath(Catalogue::HomeRoot(), "steel_result_page.png"))
        .Click(IDC_ERG_DEFINE_PROFILE)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            // The picker: steel only, with the page's required values.
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 1);
            // These are the Ix and Wx from the record in SetUp, handed on from the result page to
            // the picker.
            EXPECT_EQ(v.Text(1353), L"100.00");
            EXPECT_EQ(v.Text(1355), L"20.00");
        })
        .Click(IDOK);
    // Choosing the profile again repeats its checks, so a failing one brings the message a second
    // time.
    if (failed)
        user.Answer(LoadResString(IDS_NACHWEIS_NICHT_ERFUELLT).c_str());
    user.In(IDD_ERGEBNISSE_12567).Click(IDC_ERG_DRUCKEN).Click(IDC_BEENDEN);
    // The two pages run one after the other from a single script: the first ends with IDOK, and
    // the result page opens with the second call.
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(position->m_nIndex, 0);
    EXPECT_EQ(ScopedTestHome::ReadFile(pdf).rfind("%PDF", 0), 0u);

    // The page is drawn again into a recorder, which gives the strings themselves; the PDF is only
    // checked for its signature.
    const auto calls = RecordPrintedPage(&view, 300);
    // Compares whole strings, so the blanks and units that the page adds must be part of the text
    // looked for.
    auto has = [&](const CString& s) {
        for (const auto& c : calls)
            if (c.string == s)
                return true;
        return false;
    };
    EXPECT_TRUE(has(L"NW Biegekn.:"));
    EXPECT_TRUE(has(L"NW Biegedkn.:"));
    EXPECT_TRUE(has(flexural));
    EXPECT_TRUE(has(lateral));
    EXPECT_TRUE(has(L"Masse"));
    // The mass takes the same 3.5 m in millimetres, hence 3500.
    EXPECT_TRUE(has(L" " + CString(FormatDouble2(h.GetMass(3500.0)).c_str()) + L" kg"));
}

TEST_F(SteelResult, TheTwoSpanPostShowsTheLargerRatioOfItsTwoSpans) {
    CPosition* post = TwoSpanPost();
    // The load case and the support moment have to equal the arguments of BucklingInputs below, or
    // the page and the expected texts would rest on different loads.
    input.loadCase = 2;
    input.record.supportMoment = -180.0;
    const mos::IItem& h = *GetMontanCatalogue()[0];
    const auto inputs = BucklingInputs(*post, 2, input.record.spanMoment, -180.0, 3.0);
    // A post over two spans gives one set of inputs for each span, where the simple post gives a
    // single one.
    ASSERT_EQ(inputs.size(), 2u);
    double a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(h.CheckFlexuralBuckling(inputs[0], a));
    ASSERT_TRUE(h.CheckFlexuralBuckling(inputs[1], b));
    ASSERT_TRUE(h.CheckLateralTorsionalBuckling(inputs[0], c));
    ASSERT_TRUE(h.CheckLateralTorsionalBuckling(inputs[1], d));
    bool failed = false;
    // The larger ratio is taken for each check separately, so the two texts may come from
    // different spans.
    const CString flexural = BucklingRatioText(std::max(a, b), failed);
    const CString lateral = BucklingRatioText(std::max(c, d), failed);
    ScriptedUser user;
    user.In(kInputPage).Click(IDC_WEITER);
    if (failed)
        user.Answer(LoadResString(IDS_NACHWEIS_NICHT_ERFUELLT).c_str());
    user.In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(1033), flexural);
            EXPECT_EQ(v.Text(1034), lateral);
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

// A support moment of more than twice the span moment leaves the lateral-torsional check
// without a critical moment: it cannot be carried out, and the profile does not pass.
TEST_F(SteelResult, ACheckThatCannotBeCarriedOutIsShownAndPrintedAsNotPassed) {
    TwoSpanPost();
    // 9 / 3.75 = 2.4 lies above the limit of 2, so the lateral-torsional check drops out while the
    // flexural one still has a result.
    input.record.supportMoment = -600.0; // M_s −9 kNm against M_f 3.75 kNm
    const CString notComputed = L" nicht nachgewiesen!";
    const std::string pdf = ScreenshotPath(Catalogue::HomeRoot(), "steel_sheet_not_computed.pdf");
    SetPrintDialogHandler([&](PrintTarget& target) {
        target.outputFile = CString(Utf8ToWide(pdf));
        return true;
    });
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .Answer(LoadResString(73000).c_str())
        .In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            // The flexural field shows neither the dash for no profile nor the text for a check
            // that could not be done, so it holds a ratio.
            EXPECT_NE(v.Text(1033), L"-");
            EXPECT_NE(v.Text(1033), notComputed);
            EXPECT_EQ(v.Text(1034), notComputed);
        })
        .Screenshot(ScreenshotPath(Catalogue::HomeRoot(), "steel_result_not_computed.png"))
        .Click(IDC_ERG_DRUCKEN)
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    // A check that could not be carried out gets the same red as a ratio that is too large.
    EXPECT_EQ(result.GetLateralBucklingColor(), RGB(255, 0, 0));
    EXPECT_EQ(ScopedTestHome::ReadFile(pdf).rfind("%PDF", 0), 0u);

    const auto calls = RecordPrintedPage(&view, 300);
    // Gives the colour of the first text that matches. The fallback has its top byte set, which
    // RGB() never does, so a text that was not printed cannot pass for a colour.
    auto colorOf = [&](const CString& s) {
        for (const auto& c : calls)
            if (c.kind == RecordedDrawing::text && c.string == s)
                return c.color;
        return COLORREF(0xFFFFFFFF);
    };
    EXPECT_EQ(colorOf(notComputed), RGB(255, 0, 0));
    // The label stays black; red is kept for the value next to it.
    EXPECT_EQ(colorOf(L"NW Biegedkn.:"), RGB(0, 0, 0));
}

// M_s = −2·M_f makes the divisor of the moment ratios zero: neither check can be carried out.
TEST_F(SteelResult, AZeroDivisorOfTheMomentRatiosIsNotPassedEither) {
    TwoSpanPost();
    // 2 · 3.75 − 7.5 = 0, exactly on the limit that −600 goes beyond. Here the flexural check is
    // lost as well.
    input.record.supportMoment = -500.0; // M_s −7.5 kNm, M_f 3.75 kNm
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .Answer(LoadResString(73000).c_str())
        .In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1033), L" nicht nachgewiesen!");
            EXPECT_EQ(v.Text(1034), L" nicht nachgewiesen!");
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(result.GetFlexuralBucklingColor(), RGB(255, 0, 0));
}

// Cancel keeps what was changed in the catalogue and chooses no profile: the page does not go
// on with an index whose profile was deleted.
TEST_F(SteelResult, CancellingTheManagerKeepsItsChangesAndChoosesNoProfile) {
    CPosition* position = Post(0);
    CString flexural, lateral;
    bool failed = false;
    // Called for the failed flag, which decides whether the script has to answer a message; the
    // two texts are not used further.
    Expected(*GetMontanCatalogue()[0], *position, flexural, lateral, failed);
    ScriptedUser user;
    user.In(kInputPage).Click(IDC_WEITER);
    if (failed)
        user.Answer(LoadResString(IDS_NACHWEIS_NICHT_ERFUELLT).c_str());
    user.In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_ERG_PROFILE), 1); })
        .Click(IDC_ERG_DEFINE_PROFILE)
        .In(IDD_MONTANSTAHL)
        .Click(IDC_MOS_DELETE)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 0); })
        .PressEscape()
        .In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) {
            // With the H gone, index 0 would now be the stainless box. The page has to drop its
            // old index and ask for a profile instead of checking the wrong one.
            EXPECT_EQ(v.Count(IDC_ERG_PROFILE), 0);
            EXPECT_EQ(v.Text(1014), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_EQ(v.Text(1033), L"-");
            EXPECT_EQ(v.Text(1034), L"-");
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    // The deletion holds although the manager was left with Escape.
    ASSERT_EQ(GetMontanCatalogue().size(), 1u);
    EXPECT_EQ(GetMontanCatalogue()[0]->GetType(), MOS_KASTEN);
}

TEST_F(SteelResult, AStainlessProfileInASteelCalculationIsNoCandidate) {
    // Index 1 is the stainless box. The script answers no message: without a candidate there is no
    // check that could fail, and the page asks for a profile and shows a dash.
    Post(1);
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_EQ(v.Text(1033), L"-");
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

TEST_F(SteelResult, BucklingInputsOfTheTwoPostsAndTheRatioTexts) {
    CPfostenLFWindsoganprallPosition post(L"P");
    post.m_dFeldbreiteLinks = 1.0;
    post.m_dFeldbreiteRechts = 2.0;
    post.m_dGlasschichten = 10;
    post.m_dAbstandScheibe = 5;
    // The expected moment fits 400 · 1.5 / 100 = 6.0, where 1.5 m is half of the two field widths
    // together. The input is negative and the span moment comes out positive.
    auto one = BucklingInputs(post, 2, -400.0, 0.0, 4.0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].eccentricityFromOtherFace);
    // The glass load counts the full 1.0 + 2.0 m of width: 0.016875 · 3.0 · 10 · 4.0 = 2.025.
    EXPECT_DOUBLE_EQ(one[0].axialForce, 0.016875 * 3.0 * 10 * 4.0);
    EXPECT_DOUBLE_EQ(one[0].spanMoment, 6.0);
    // The eccentricity is the post's m_dAbstandScheibe, and the flag above marks it as measured
    // from the other face; the post with two spans leaves that flag false.
    EXPECT_DOUBLE_EQ(one[0].eccentricity, 5);

    CZweifeldtraegerWinsogAnprallPosition two(L"Z");
    two.m_dFeldbreiteLinks = 1.0;
    two.m_dFeldbreiteRechts = 1.0;
    two.m_dGlasschichten = 10;
    two.m_dStablaengeL1 = 3.0;
    two.m_dStablaengeL2 = 2.0;
    auto both = BucklingInputs(two, 1, 200.0, 300.0, 5.0);
    ASSERT_EQ(both.size(), 2u);
    // Comes to 0.3375 per metre of height, so the first span expects 1.0125 at its other end and
    // 1.6875 as its axial force.
    const double load = 0.016875 * 10 * 2.0;
    EXPECT_DOUBLE_EQ(both[0].axialForceOtherEnd, load * 3.0);
    EXPECT_DOUBLE_EQ(both[0].axialForce, load * 5.0);
    // 300 goes in positive and comes out negative. In load case 1 the figure fits 300 · 1.0 / 100
    // · 1.5 = 4.5, with a factor of 1.5 that load case 2 above does not have.
    EXPECT_DOUBLE_EQ(both[0].supportMoment, -4.5);
    EXPECT_DOUBLE_EQ(both[0].memberLength, 3.0);
    EXPECT_DOUBLE_EQ(both[1].axialForceOtherEnd, 0.0);
    EXPECT_DOUBLE_EQ(both[1].axialForce, load * 3.0);
    EXPECT_DOUBLE_EQ(both[1].memberLength, 2.0);
    EXPECT_FALSE(both[1].eccentricityFromOtherFace);

    // A transom is not checked.
    CRiegelLFWindsoganprallPosition transom(L"R");
    // An empty list means that there is nothing to check, which is different from a check that
    // fails.
    EXPECT_TRUE(BucklingInputs(transom, 1, 100, 0, 3).empty());

    bool failed = false;
    // A ratio of exactly 1.0 still passes, and the flag stays as it was.
    EXPECT_EQ(BucklingRatioText(1.0, failed), L" 1.00 <= 1.0");
    EXPECT_FALSE(failed);
    // The text rounds to two decimals, 1.234 to 1.23, and the flag is set along with the longer
    // wording.
    EXPECT_EQ(BucklingRatioText(1.234, failed), L" 1.23 > 1.0 nicht erfüllt!");
    EXPECT_TRUE(failed);
}

} // namespace

namespace {

// The steel item's rows on the sheet in German, English and French: every value starts at
// one column, right of the widest label ("Épaisseur de semelle :" is longer than the first).
TEST_F(SteelResult, ThePropertyValuesStartBehindTheWidestLabelInEveryLanguage) {
    CPosition* position = Post(0);
    const mos::IItem& h = *GetMontanCatalogue()[0];
    CString flexural, lateral;
    bool failed = false;
    Expected(h, *position, flexural, lateral, failed);
    ScriptedUser user;
    user.In(kInputPage).Click(IDC_WEITER);
    if (failed)
        user.Answer(LoadResString(IDS_NACHWEIS_NICHT_ERFUELLT).c_str());
    // The pages have to run once before the sheet is drawn, as they bring the position and the
    // view to the state that is printed.
    user.In(IDD_ERGEBNISSE_12567).Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    // The empty entry loads no library and so prints in the program's own language, German. The
    // other two switch the resources for one pass.
    for (const char* library : {"", "/KaveroENU.dll", "/KaveroFRA.dll"}) {
        SCOPED_TRACE(library);
        if (*library) {
            ASSERT_TRUE(
                LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + library).c_str())));
        }
        // Collected inside the loop, after the library is loaded, because the labels have to be in
        // the language of the sheet they are looked up in.
        std::vector<std::wstring> labels;
        for (const auto& row : h.GetPropertyList())
            labels.push_back(row.first);
        labels.push_back(LoadResString(61605)); // "Masse"
        const auto calls = RecordPrintedPage(&view, 1200);
        int widest = 0, column = -1;
        for (const std::wstring& label : labels) {
            size_t i = 0;
            // Stops one short of the end so that calls[i + 1] exists. A label that is not found
            // ends with i + 1 at or past the size, which the assertion below catches, even with no
            // calls at all.
            while (i + 1 < calls.size() && calls[i].string.str() != label)
                ++i;
            ASSERT_LT(i + 1, calls.size()) << WideToUtf8(label);
            // Uses the right edge of the ink and not of the rectangle, since the text as drawn is
            // what a value could overlap.
            widest = std::max(widest, calls[i].inked.right);
            // The value is the drawing that directly follows its label; the equal top edge
            // confirms that both stand in one row.
            const RecordedDrawing& value = calls[i + 1];
            EXPECT_EQ(value.rect.top, calls[i].rect.top) << WideToUtf8(label);
            // The first value sets the column that the later ones are held to.
            if (column < 0)
                column = value.rect.left;
            EXPECT_EQ(value.rect.left, column) << WideToUtf8(label);
        }
        // Can be judged only after the last label, as any of them may be the widest.
        EXPECT_GT(column, widest);
        // Goes back to the built-in resources so that neither the next pass nor a later test reads
        // texts from this library.
        ResetResourceModule();
    }
}

} // namespace
