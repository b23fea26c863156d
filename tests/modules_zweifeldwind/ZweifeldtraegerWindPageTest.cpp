// The two-span facade page on a position of its own inside the started program: its
// refusals, the pane length cut to the longer span and the fields it enables.
#include "core/Helpers.h"
#include "loads/LastDatSpec.h"
#include "loads/WindLoadDrivers.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/zweifeldwind/ZweifeldtraegerWind.h"
#include "platform/Locale.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/ZweifeldtraegerPosition.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 139;
constexpr int kL1 = 1047, kL2 = 1046, kB1 = 1024, kPane = 1009;

// L1 = 3.00 m, L2 = 2.50 m, fields of 1.20 m, pane 2.00 m in the series FA 50, q = 0.50 kN/m²
// and c = 1.20 entered, limits 1.50 cm.
CZweifeldtraegerWinsogAnprallPosition* MakePost() {
    auto* p = new CZweifeldtraegerWinsogAnprallPosition(CString(L"Pos"));
    p->m_nSerie = 14;
    p->m_dStablaengeL1 = 3.0;
    p->m_dStablaengeL2 = 2.5;
    p->m_dFeldbreiteLinks = 1.2;
    p->m_dFeldbreiteRechts = 1.2;
    p->m_dLaengeGrScheibe = 2.0;
    p->m_dFaktor = 200.0;
    p->m_dZulFGes = 1.5;
    p->m_dDurchbiegungScheibe = 1.5;
    la::CLastDatSpec s;
    s.SetQ(0.5);
    s.SetCoefficient(1.2);
    p->m_LastDat.Reset(la::kCountryDE);
    p->m_LastDat.SetData(s);
    p->m_bModified = false;
    return p;
}

class TwoSpanPage : public testing::Test {
protected:
    static void SetUpTestSuite() { program = new StartedProgram; }
    static void TearDownTestSuite() {
        delete program;
        program = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(program->started);
        SetDecimalSeparator(L'.');
    }
    void TearDown() override {
        page.reset();
        result.reset();
        GetCurrentAuftrag().Close(false);
    }
    void Open(CZweifeldtraegerWinsogAnprallPosition* p) {
        position = p;
        GetCurrentAuftrag().SetCurrentPosition(p, false);
        result = std::make_unique<CErgebnisse_12567>();
        page = std::make_unique<CZweifeldtraeger_Wind>(result.get());
    }
    // Runs the page: the script ends it with cancel after its steps.
    void RunRefused(ScriptedUser& user) {
        user.In(kInput).Click(IDCANCEL);
        EXPECT_EQ(page->DoModal(), kPageCancel);
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(result->GetRequiredI(), 0.0) << "nothing reached the result page";
    }
    static StartedProgram* program;
    CZweifeldtraegerWinsogAnprallPosition* position = nullptr;
    std::unique_ptr<CErgebnisse_12567> result;
    std::unique_ptr<CZweifeldtraeger_Wind> page;
};

StartedProgram* TwoSpanPage::program = nullptr;

TEST_F(TwoSpanPage, MissingSpansOrWidthsAreRefused) {
    for (int which = 0; which < 2; ++which) {
        CZweifeldtraegerWinsogAnprallPosition* p = MakePost();
        if (which == 0)
            p->m_dStablaengeL2 = 0.0;
        else
            p->m_dFeldbreiteLinks = p->m_dFeldbreiteRechts = 0.0;
        Open(p);
        ScriptedUser user;
        user.In(kInput)
            .Click(IDC_WEITER)
            .Answer(L"Die Länge des Sparren und der Felder müssen definiert sein!");
        RunRefused(user);
    }
}

// A width below zero is refused when the field is left and on "Weiter"; so is a live-load
// height of zero or below (h = -1 m gave a support moment of the wrong sign).
TEST_F(TwoSpanPage, NegativeWidthsAndHeightsAreRefused) {
    const wchar_t* const kGreaterThanZero = L"Bitte geben Sie einen Wert größer als 0 ein.";
    CZweifeldtraegerWinsogAnprallPosition* p = MakePost();
    p->m_dFeldbreiteLinks = -1.0;
    Open(p);
    ScriptedUser user;
    user.In(kInput)
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB1); })
        .Type(kB1, L"120")
        .Type(1004, L"-50")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1004); })
        .Type(1004, L"120")
        .Click(1327)
        .Type(1010, L"-100")
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1010); });
    RunRefused(user);
}

TEST_F(TwoSpanPage, ALiveLoadAtTheHeightOfTheShorterSpanIsRefused) {
    CZweifeldtraegerWinsogAnprallPosition* p = MakePost();
    p->m_Lastfall.m_nKind = kLoadCaseLiveLoad;
    p->m_Nutzlast.SetHeight(2.5);
    Open(p);
    ScriptedUser user;
    user.In(kInput).Click(IDC_WEITER).Answer(L"Die Anprallhöhe ist ungültig!");
    RunRefused(user);
}

TEST_F(TwoSpanPage, ASpanRatioOfTwoAndAHalfIsRefusedForPressureAndForSuction) {
    CZweifeldtraegerWinsogAnprallPosition* p = MakePost();
    p->m_dStablaengeL1 = 5.0;
    p->m_dStablaengeL2 = 2.0;
    Open(p);
    const wchar_t* ratio = L"Für das gewählte Verhältnis L1 / L2 ist die Berechnung nicht möglich!";
    ScriptedUser user;
    user.In(kInput).Click(IDC_WEITER).Answer(ratio).Answer(ratio);
    RunRefused(user);
}

TEST_F(TwoSpanPage, APaneLongerThanBothSpansIsCutToTheLongerAndB1ZeroIsAccepted) {
    CZweifeldtraegerWinsogAnprallPosition* p = MakePost();
    p->m_Lastfall.m_nKind = kLoadCaseWindPressure;
    Open(p);
    ScriptedUser user;
    user.In(kInput)
        .Check([](DialogView& v) {
            // Not a steel series: the glass data and their help are off.
            EXPECT_FALSE(v.Enabled(1025));
            EXPECT_FALSE(v.Enabled(1026));
            EXPECT_FALSE(v.Enabled(1366));
            EXPECT_EQ(v.Text(1244), L"0.50");
        })
        .Type(kPane, L"400")
        .Focus(kL2)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kPane), L"300.00"); })
        .Type(kB1, L"0")
        .Focus(kL1)
        .Click(IDC_WEITER);
    EXPECT_EQ(page->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    // Half the load of two fields (38.45 cm⁴ with the pane of 2.00 m; the pane now spans the
    // whole lower span, which leaves k = 1).
    EXPECT_NEAR(result->GetRequiredI(), 38.4509 / 2.0, 5e-4);
    EXPECT_EQ(result->GetLoadCase(), kLoadCaseWindPressure);
    EXPECT_DOUBLE_EQ(position->m_dLaengeGrScheibe, 3.0);
    EXPECT_DOUBLE_EQ(position->m_dFeldbreiteLinks, 0.0);
    EXPECT_TRUE(position->m_bModified);
}

} // namespace
