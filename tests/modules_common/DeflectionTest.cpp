// The deflection limits: the rule of the option "Faktor200", the Dutch pane limit, the
// refusals, and the German and Dutch child pages on an input page.
#include "ResultTestSupport.h"

#include "core/MassManager.h"
#include "core/RegistryManager.h"
#include "loads/LastDat.h"
#include "modules/common/DeflectionPages.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/app/Screenshots.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Tests the deflection limit formulas on their own, then the child page embedded in a small input
// dialog. ParentPage creates the child at a marker button, hands its public fields to it, and on
// "Weiter" validates the child and reads the limits back into the same fields, where the test
// inspects them after DoModal. Each script is set up beforehand, runs while the dialog is modal,
// and user.Done() confirms that it was used up. Spans are in metres and limits in centimetres,
// whatever the display unit. The option "Faktor200" and the display mode are global singletons, so
// the fixture resets them between tests.
constexpr UINT kParent = 9851;
constexpr int kMarker = 1359;

// clang-format off
#define KV_DLG 9851
// KV_DLG and kParent both hold 9851 and must stay equal, because ParentPage opens its dialog by
// kParent. The marker button is invisible and disabled; it only supplies the position for the
// child page.
const KvDlgItem kTemplates[] = {
    KDIALOG(260, 150, KDS_MODAL, L"MS Sans Serif", 8, L"Eingabe mit Durchbiegung", L"", L"")
    KLTEXT(-1, 7, 7, 120, 8, 0, L"Stab", L"", L"")
    KPUSH(kMarker, 7, 20, 10, 10, KS_INVISIBLE | WS_DISABLED, L"posmarker", L"", L"")
    KPUSH(1043, 200, 128, 50, 14, 0, L"Weiter", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

// The check box's text with its line breaks as blanks.
CString OneLine(CString text) {
    // Comparing without line breaks keeps the expected texts independent of where the caption
    // wraps; the German test checks separately that a break exists.
    text.Replace(L"\n", L" ");
    return text;
}

// An input page with a deflection child page at its marker; "Weiter" takes the limits when
// they are valid.
class ParentPage : public CEavDialog {
public:
    explicit ParentPage(UINT country) : CEavDialog(kParent), m_country(country) {}
    // The child page is released here, so it also goes when the dialog ends by Escape. The holder
    // is a member and therefore still alive while the destructor body runs.
    ~ParentPage() override { DestroyDeflectionPage(holder); }
    BOOL OnInitDialog() override {
        CEavDialog::OnInitDialog();
        CRect r;
        GetDlgItem(kMarker)->GetWindowRect(&r);
        // GetWindowRect yields screen coordinates, while the child is placed in the parent's
        // client area. Without the conversion the page would shift with the dialog's position on
        // the screen.
        ScreenToClient(&r);
        marker = r.TopLeft();
        // For British load data the holder stays empty, so the calls here, in OnNext and in
        // OnKickIdle must all cope with an empty holder.
        CreateDeflectionPage(holder, this, m_country, r.left, r.top);
        DeflectionPageSetInputs(holder, span, pane, factor, paneLimit, totalLimit);
        return TRUE;
    }
    void OnNext() override {
        // A refusal returns before the base class is called: the dialog stays open and the public
        // fields keep their previous values.
        if (!DeflectionPageValidate(holder))
            return;
        // The order here is pane limit, total limit, factor, whereas DeflectionPageSetInputs takes
        // the factor first. All are doubles, so a mix-up would compile without complaint.
        DeflectionPageGetValues(holder, paneLimit, totalLimit, factor);
        CEavDialog::OnNext();
    }
    LRESULT OnKickIdle(WPARAM w, LPARAM l) override {
        DeflectionPageUpdate(holder, true);
        return CEavDialog::OnKickIdle(w, l);
    }

    CDeflectionPageHolder holder;
    CPoint marker;
    // The defaults agree with each other: a span of 6.0 m with factor 300 gives 600 / 300 = 2.0
    // cm.
    double span = 6.0, pane = 2.0, factor = 300.0, paneLimit = 1.5, totalLimit = 2.0;

private:
    UINT m_country;
};

// The total limit is L/200 but at most 1.5 cm, and the factor follows from the limit. For 4.5 m,
// 450 / 200 = 2.25 is cut to 1.5, so the factor becomes 450 / 1.5 = 300. A span of 0 keeps factor
// 200 with limit 0.
TEST(DeflectionFormulas, Faktor200RuleIsLOver200AtMostFifteenMillimetres) {
    struct Case {
        double span, factor, total;
    } cases[] = {{2.5, 200, 1.25}, {3.0, 200, 1.5}, {4.5, 300, 1.5}, {0.0, 200, 0.0}};
    for (const Case& c : cases) {
        DeflectionLimits d;
        d.span = c.span;
        // Deliberately wrong start values, so the checks fail if the rule leaves either field
        // untouched.
        d.factor = 123;
        d.totalLimit = 9;
        ApplyFaktor200Rule(d);
        EXPECT_DOUBLE_EQ(d.factor, c.factor) << c.span;
        EXPECT_DOUBLE_EQ(d.totalLimit, c.total) << c.span;
    }
    EXPECT_DOUBLE_EQ(TotalLimitFromFactor(6.0, 300.0), 2.0);
    EXPECT_DOUBLE_EQ(FactorFromTotalLimit(6.0, 1.5), 400.0);
    // A factor of 0 yields 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(TotalLimitFromFactor(6.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(DutchPaneLimit(2.0), 1.0);
    // The pane limit is capped too: 400 / 200 = 2.0 becomes 1.5 cm.
    EXPECT_DOUBLE_EQ(DutchPaneLimit(4.0), 1.5);
}

// The pane range of 0.1 to 3.0 cm includes both ends and applies only if a pane dimension is
// given. Each refused row breaks a single rule, so the table does not fix which message wins when
// several are broken. Message 0 means accepted.
TEST(DeflectionFormulas, LimitsOutsideTheirRangesAreRefused) {
    struct Case {
        double pane, dimension, total, factor;
        unsigned message;
    } cases[] = {
        {0.1, 2.0, 1.5, 200, 0},
        {3.0, 2.0, 1.5, 200, 0},
        {0.09, 2.0, 1.5, 200, IDS_SCHEIBE_UNGUELTIG},
        {3.01, 2.0, 1.5, 200, IDS_SCHEIBE_UNGUELTIG},
        {0.09, 0.0, 1.5, 200, 0}, // no pane: any positive limit
        {0.0, 0.0, 1.5, 200, IDS_SCHEIBE_UNGUELTIG},
        {-1.0, 0.0, 1.5, 200, IDS_SCHEIBE_UNGUELTIG},
        {1.5, 2.0, 0.0, 200, IDS_STAB_UNGUELTIG},
        {1.5, 2.0, -2.0, 200, IDS_STAB_UNGUELTIG},
        {1.5, 2.0, 1.5, 0.0, IDS_FAKTOR_UNGUELTIG},
        {1.5, 2.0, 1.5, -300, IDS_FAKTOR_UNGUELTIG},
    };
    for (const Case& c : cases) {
        // Initialised by position: reordering the members of DeflectionLimits would still compile,
        // but test the wrong fields.
        DeflectionLimits d{c.pane, c.total, c.factor, 4.0, c.dimension};
        EXPECT_EQ(CheckDeflectionLimits(d), c.message)
            << c.pane << " " << c.dimension << " " << c.total << " " << c.factor;
    }
}

class DeflectionPage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::Catalogue::SetUp();
        // The template has to be registered before the first ParentPage opens, since the dialog is
        // looked up by its number.
        RegisterDialogTemplates(kTemplates);
    }
    static void TearDownTestSuite() { rt::Catalogue::TearDown(); }
    void SetUp() override { CRegistryManager::Instance().SetFaktor200(0); }
    void TearDown() override {
        CRegistryManager::Instance().SetFaktor200(0);
        // The millimetre test sets mode 1; left in place, it would change the texts and the
        // reading of typed lengths in later tests.
        CMassManager::Instance().mode = 0;
    }
};

TEST_F(DeflectionPage, GermanPageComputesFactorAndTotalDeflectionFromEachOther) {
    ParentPage page(la::kCountryDE);
    ScriptedUser user;
    // The lambdas run only inside DoModal, when OnInitDialog has filled page.holder. They capture
    // by reference, so page has to outlive the script.
    user.In(kParent)
        .Check([&](DialogView& v) {
            EXPECT_TRUE(v.Exists(IDC_DB_FAKTOR));
            CRect r;
            page.holder->GetWindowRect(&r);
            page.ScreenToClient(&r);
            EXPECT_EQ(r.TopLeft(), page.marker);
            EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"300.00");
            EXPECT_EQ(v.Text(IDC_DB_FGES), L"2.00");
            EXPECT_EQ(v.Text(IDC_DB_FSCH), L"1.50");
            EXPECT_EQ(v.Text(IDC_DB_UNIT_FGES), L"cm");
            EXPECT_EQ(OneLine(v.Text(IDC_DB_FAKTOR200)),
                      L"Faktor L/200 bzw. max. fges. = 15 mm gem DIN EN 13830 (CE Kennzeichen)");
            EXPECT_NE(v.Text(IDC_DB_FAKTOR200).Find(L'\n'), -1);
            EXPECT_FALSE(v.Checked(IDC_DB_FAKTOR200));
            EXPECT_TRUE(v.Enabled(IDC_DB_FAKTOR));
        })
        .Screenshot(ScreenshotPath(rt::Catalogue::HomeRoot(), "deflection_de.png"))
        .Do([&] {
            DeflectionPageSetCheckText(
                page.holder, L"Faktor L/200 bzw. max. fges. = 15 mm nach TRLV, Abschnitt 3.1.2");
        })
        .Check([](DialogView& v) {
            EXPECT_EQ(OneLine(v.Text(IDC_DB_FAKTOR200)),
                      L"Faktor L/200 bzw. max. fges. = 15 mm nach TRLV, Abschnitt 3.1.2");
        })
        .Type(IDC_DB_FGES, L"1.5")
        .Focus(IDC_DB_FSCH)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"400.00"); })
        .Type(IDC_DB_FAKTOR, L"600")
        .Focus(IDC_DB_FSCH)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FGES), L"1.00"); })
        // A text that is no number and a factor of 0 are refused; the focus goes back.
        .Type(IDC_DB_FAKTOR, L"abc")
        .Focus(IDC_DB_FSCH)
        .Answer(L"Ungültiger Wert!")
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), IDC_DB_FAKTOR); })
        .Type(IDC_DB_FAKTOR, L"0")
        .Focus(IDC_DB_FSCH)
        .Answer(L"Der Faktor L/? muss größer als 0 sein!")
        .Check([](DialogView& v) {
            // A refused entry is replaced by the last accepted value, here the 600 typed earlier,
            // not the 300 the page opened with.
            EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"600.00");
            EXPECT_EQ(v.FocusId(), IDC_DB_FAKTOR);
        })
        .Type(IDC_DB_FGES, L"0")
        .Focus(IDC_DB_FSCH)
        .Answer(L"Die Durchbiegung des Stabes ist ungültig!")
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FGES), L"1.00"); })
        .Type(IDC_DB_FSCH, L"0")
        .Focus(IDC_DB_FAKTOR)
        .Answer(L"Die Durchbiegung der Scheibe ist ungültig (1 - 30mm) !")
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FSCH), L"1.50"); })
        // Outside 1 to 30 mm with a pane: the message, and "Weiter" refuses it too.
        .Type(IDC_DB_FSCH, L"0.09")
        .Focus(IDC_DB_FAKTOR)
        .Answer(L"Die Durchbiegung der Scheibe ist ungültig (1 - 30mm) !")
        .Click(IDC_WEITER)
        .Answer(L"Die Durchbiegung der Scheibe ist ungültig (1 - 30mm) !")
        .Type(IDC_DB_FSCH, L"3")
        .Focus(IDC_DB_FAKTOR)
        .Click(IDC_WEITER);
    // IDOK is reached only by the second "Weiter": the first was refused with 0.09 in the pane
    // field, while 3 is the upper end of the range and passes.
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(page.factor, 600.0);
    // Follows from the typed factor: 600 / 600 = 1.0 cm.
    EXPECT_DOUBLE_EQ(page.totalLimit, 1.0);
    EXPECT_DOUBLE_EQ(page.paneLimit, 3.0);
}

TEST_F(DeflectionPage, Faktor200OptionIsWrittenAtOnceAndAppliesTheRule) {
    ParentPage page(la::kCountryDE);
    page.span = 4.5;
    ScriptedUser user;
    user.In(kParent)
        .Click(IDC_DB_FAKTOR200)
        .Check([](DialogView& v) {
            // The option is already stored at the click, before "Weiter" confirms the page.
            EXPECT_TRUE(CRegistryManager::Instance().GetFaktor200());
            EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"300.00");
            EXPECT_EQ(v.Text(IDC_DB_FGES), L"1.50");
            // While the rule sets both values, neither field can be edited.
            EXPECT_FALSE(v.Enabled(IDC_DB_FAKTOR));
            EXPECT_FALSE(v.Enabled(IDC_DB_FGES));
        })
        .Do([&] { DeflectionPageSetSpan(page.holder, 2.5); })
        .Check([](DialogView& v) {
            // A new span reapplies the rule while the option is on: 250 / 200 = 1.25 cm, below the
            // cap, so the factor returns to 200.
            EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"200.00");
            EXPECT_EQ(v.Text(IDC_DB_FGES), L"1.25");
        })
        // Switching it off keeps the values.
        .Click(IDC_DB_FAKTOR200)
        .Check([](DialogView& v) {
            EXPECT_FALSE(CRegistryManager::Instance().GetFaktor200());
            EXPECT_EQ(v.Text(IDC_DB_FGES), L"1.25");
            EXPECT_TRUE(v.Enabled(IDC_DB_FGES));
        })
        .Click(IDC_WEITER);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(page.factor, 200.0);
    EXPECT_DOUBLE_EQ(page.totalLimit, 1.25);

    // A page opened with the option on takes the rule from its inputs.
    CRegistryManager::Instance().SetFaktor200(1);
    ParentPage again(la::kCountryDE);
    // 300 / 200 = 1.5 cm meets the cap exactly, so the factor stays 200. The default factor 300
    // and limit 2.0 are overwritten without any input by the user.
    again.span = 3.0;
    ScriptedUser user2;
    user2.In(kParent).Click(IDC_WEITER);
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(again.factor, 200.0);
    EXPECT_DOUBLE_EQ(again.totalLimit, 1.5);
}

TEST_F(DeflectionPage, MillimetreDisplayShowsAndReadsLengthsInMillimetres) {
    // Only display and typing change: the stored 1.5 cm shows as 15.00, and a typed 20 comes back
    // as 2.0 cm, giving factor 600 / 2.0 = 300.
    CMassManager::Instance().mode = 1;
    ParentPage page(la::kCountryDE);
    page.totalLimit = 1.5;
    ScriptedUser user;
    user.In(kParent)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(IDC_DB_FGES), L"15.00");
            EXPECT_EQ(v.Text(IDC_DB_UNIT_FGES), L"mm");
            EXPECT_EQ(v.Text(IDC_DB_UNIT_FSCH), L"mm");
        })
        .Type(IDC_DB_FGES, L"20")
        .Focus(IDC_DB_FSCH)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FAKTOR), L"300.00"); })
        .Click(IDC_WEITER);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(page.totalLimit, 2.0);
}

TEST_F(DeflectionPage, DutchPaneLimitFollowsThePaneAndTheCheckTextStays) {
    ParentPage page(la::kCountryNL);
    ScriptedUser user;
    user.In(kParent)
        .Do([&] {
            // The page opens with a pane limit of 1.5, so the 1.00 checked next can only come from
            // the new pane span.
            DeflectionPageSetPaneSpan(page.holder, 2.0);
            // The Dutch page ignores this text and keeps its own caption, unlike the German page.
            DeflectionPageSetCheckText(page.holder, L"anderer Text");
        })
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(IDC_DB_FSCH), L"1.00");
            EXPECT_EQ(OneLine(v.Text(IDC_DB_FAKTOR200)),
                      L"Faktor L/200 bzw. max. fges. = 15 mm gem NEN");
        })
        .Screenshot(ScreenshotPath(rt::Catalogue::HomeRoot(), "deflection_nl.png"))
        .Do([&] { DeflectionPageSetPaneSpan(page.holder, 4.0); })
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(IDC_DB_FSCH), L"1.50"); })
        .Click(IDC_WEITER);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(page.paneLimit, 1.5);
}

// Validation fails without a child page, so "Weiter" shows the message and leaves the dialog open;
// the script needs Escape to end it.
TEST_F(DeflectionPage, BritishLoadDataHaveNoPageAndWeiterSaysSo) {
    ParentPage page(la::kCountryGB);
    ScriptedUser user;
    user.In(kParent)
        .Check([&](DialogView& v) {
            EXPECT_FALSE(page.holder);
            EXPECT_FALSE(v.Exists(IDC_DB_FAKTOR));
        })
        .Click(IDC_WEITER)
        .Answer(
            L"Für das Land dieser Installation (Großbritannien) sind im Programm keine "
            L"Durchbiegungsregeln vorhanden; die Position kann nicht berechnet werden. Das Land "
            L"ist eine Einstellung der Installation und lässt sich im Programm nicht ändern.")
        .PressEscape();
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

TEST_F(DeflectionPage, EscapeInTheChildPageCancelsTheInputPage) {
    ParentPage page(la::kCountryDE);
    ScriptedUser user;
    // The focus is put into the child first, so that Escape is pressed in a child control and
    // still has to end the parent.
    user.In(kParent).Focus(IDC_DB_FAKTOR).PressEscape();
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

} // namespace
