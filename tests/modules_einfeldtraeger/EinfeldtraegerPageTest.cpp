// The single-span page on a position of its own inside the started program: which driver the
// member gets, the refusals of "Weiter", the pane length cut to the span, the photovoltaic
// hint, the stored fields and the pictures' holder after the page is gone.
#include "core/Helpers.h"
#include "loads/LastDatSpec.h"
#include "loads/WindLoadDrivers.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/einfeldtraeger/AuflagerBilder.h"
#include "modules/einfeldtraeger/Einfeldtraeger.h"
#include "modules/einfeldtraeger/EinfeldtraegerFormulas.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/Shell.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/EinfeldtraegerPosition.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 134;
constexpr int kL = 1023, kB1 = 1024, kH1 = 1009;

la::CLastDat Specified(double q, double cp) {
    la::CLastDatSpec s;
    s.SetQ(q);
    s.SetCoefficient(cp);
    la::CLastDat d;
    d.Reset(la::kCountryDE);
    d.SetData(s);
    return d;
}

// A facade post (or transom) of 3.00 m between fields of 1.00 m in the series FA 50, wind
// pressure with q = 0.50 kN/m² and c = 1.00, limits L/200 = 1.50 cm and 1.50 cm.
template <class P> P* MakeMember(double H1) {
    P* p = new P(CString(L"Pos"));
    p->m_nSerie = 14;
    p->m_dStablaenge = 3.0;
    p->m_dFeldbreiteLinks = 1.0;
    p->m_dFeldbreiteRechts = 1.0;
    p->m_dLaengeGrScheibe = H1;
    p->m_dFaktor = 200.0;
    p->m_dZulFGes = 1.5;
    p->m_dDurchbiegungScheibe = 1.5;
    p->m_LastDat = Specified(0.5, 1.0);
    p->m_Lastfall.m_nKind = kLoadCaseWindPressure;
    p->m_bModified = false;
    return p;
}

// One started program for the whole suite (the program object exists once per process).
class SingleSpanPage : public testing::Test {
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
    // Makes the position current (the project owns it) and the two pages of its module.
    void Open(CEinfeldtraegerWindsogAnprallPosition* p, bool post) {
        position = p;
        GetCurrentAuftrag().SetCurrentPosition(p, false);
        result = std::make_unique<CErgebnisse_12567>();
        page = std::make_unique<CEinfeldtraeger>(result.get(), post, false);
    }
    static StartedProgram* program;
    CEinfeldtraegerWindsogAnprallPosition* position = nullptr;
    std::unique_ptr<CErgebnisse_12567> result;
    std::unique_ptr<CEinfeldtraeger> page;
};

StartedProgram* SingleSpanPage::program = nullptr;

// Whole length: trapezoids with s = 1/6, k = 25 - 40 s² + 16 s⁴ = 23.9012,
// I = 2 · 0.25 · k · 3⁴ / (1920 · 7000 · 1.5) = 48.02 cm⁴. Divided: strips,
// I = 2 · 5 · 0.25 · 3⁴ / (384 · 7000 · 1.5) = 50.22 cm⁴.
TEST_F(SingleSpanPage, APostMoreThanTenCentimetresLongerThanItsPaneIsDivided) {
    struct Case {
        double H1;
        double requiredI;
        UINT picture;
    };
    for (const Case& c :
         {Case{3.0, 48.02, IDB_AREA_TRAPEZOID_LEFT}, Case{2.95, 48.02, IDB_AREA_TRAPEZOID_LEFT},
          Case{2.8, 50.22, IDB_AREA_STRIP_LEFT}}) {
        SCOPED_TRACE(c.H1);
        Open(MakeMember<CPfostenLFWindsoganprallPosition>(c.H1), true);
        ScriptedUser user;
        user.In(kInput).Click(IDC_WEITER);
        EXPECT_EQ(page->DoModal(), kPageNext);
        EXPECT_TRUE(user.Done());
        EXPECT_NEAR(result->GetRequiredI(), c.requiredI, 0.005);
        EXPECT_EQ(GetAuflagerBilder().GetBitmapIdSide1(), c.picture);
        EXPECT_EQ(result->GetLoadCase(), kLoadCaseWindPressure);
    }
}

// Leaving the height for "Weiter": the field's focus-lost check and "Weiter" both take it, and
// the bad number is reported once; nothing is computed.
TEST_F(SingleSpanPage, WeiterStopsAtTheFirstFieldThatIsNoNumber) {
    CPfostenLFWindsoganprallPosition* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.0);
    p->m_Lastfall.m_nKind = kLoadCaseLiveLoad;
    Open(p, true);
    ScriptedUser user;
    user.In(kInput)
        .Type(1010, L"abc")
        .Click(IDC_WEITER)
        .Answer(L"Bitte geben Sie eine Zahl ein.")
        .In(kInput)
        .Wait(300)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1010); })
        .PressEscape();
    EXPECT_EQ(page->DoModal(), kPageCancel);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(result->GetRequiredI(), 0.0);
}

// A post of 3.50 m between fields of B1 and 1.25 m, wind pressure q 0.50 kN/m², c 1.20,
// f ges = L/200 = 1.75 cm, pane 3.50 m with f Sch 1.75 cm (k = 1). Whole length, trapezoids
// with s = B / (2 L) and w = q c B / 2:
//   B1 = 1.00: s 0.142857, k 24.190337, I1 = 0.3 · k · 3.5⁴ / (1920 · 7000 · 1.75) · 10⁶ = 46.30;
//   B2 = 1.25: s 0.178571, k 23.740758, I2 = 0.375 · k · 3.5⁴ / (...) · 10⁶ = 56.80;
//   erf Ix = 103.10 cm⁴. With B1 = -1.00 the left field would subtract its 46.30 (10.50 cm⁴).
TEST_F(SingleSpanPage, NegativeWidthsAndLengthsAreRefusedWhenLeftAndOnWeiter) {
    const wchar_t* const kGreaterThanZero = L"Bitte geben Sie einen Wert größer als 0 ein.";
    auto* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.5);
    p->m_dStablaenge = 3.5;
    p->m_dFeldbreiteRechts = 1.25;
    p->m_dZulFGes = 1.75;
    p->m_dDurchbiegungScheibe = 1.75;
    p->m_LastDat = Specified(0.5, 1.2);
    Open(p, true);
    ScriptedUser user;
    user.In(kInput)
        .Type(kB1, L"-100")
        .PressTab()
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB1); })
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kB1); })
        // Zero is a field without a load; a span of zero or below is refused.
        .Type(kB1, L"0")
        .Type(kL, L"-350")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Type(kL, L"0")
        .Focus(kB1)
        .Click(IDC_WEITER)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kL); })
        .Type(kL, L"350")
        .Type(kH1, L"-1")
        .Focus(kB1)
        .Answer(kGreaterThanZero)
        .In(kInput)
        .Type(kH1, L"350")
        .Type(kB1, L"100")
        .Click(IDC_WEITER);
    EXPECT_EQ(page->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_NEAR(result->GetRequiredI(), 103.10, 0.005);
    EXPECT_DOUBLE_EQ(position->m_dFeldbreiteLinks, 1.0);
}

// The live load acts inside the post: a height of zero or below is refused like a length (the
// top end: the next test).
TEST_F(SingleSpanPage, ALiveLoadHeightOutsideThePostIsRefused) {
    CPfostenLFWindsoganprallPosition* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.0);
    p->m_Lastfall.m_nKind = kLoadCaseLiveLoad;
    p->m_Nutzlast.SetHeight(0.0);
    Open(p, true);
    ScriptedUser user;
    user.In(kInput)
        .Click(IDC_WEITER)
        .Answer(L"Bitte geben Sie einen Wert größer als 0 ein.")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1010); })
        .Type(1010, L"-100")
        .Focus(kB1)
        .Answer(L"Bitte geben Sie einen Wert größer als 0 ein.")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1010); })
        .PressEscape();
    EXPECT_EQ(page->DoModal(), kPageCancel);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(result->GetRequiredI(), 0.0);
}

TEST_F(SingleSpanPage, APaneLongerThanTheSpanIsCutToItWhenTheFieldIsLeft) {
    Open(MakeMember<CPfostenLFWindsoganprallPosition>(3.0), true);
    ScriptedUser user;
    user.In(kInput)
        .Type(kH1, L"350")
        .Focus(kB1)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(kH1), L"300.00"); })
        .Type(kL, L"250")
        .Focus(kB1)
        .Check([](DialogView& v) {
            // The span alone changes nothing of the pane; its deflection limit follows.
            EXPECT_EQ(v.Text(kH1), L"300.00");
            EXPECT_EQ(v.Text(1020), L"1.25");
        })
        .Click(IDCANCEL);
    page->DoModal();
    EXPECT_TRUE(user.Done());
}

TEST_F(SingleSpanPage, AnImpactAtTheHeightOfTheSpanIsRefused) {
    CPfostenLFWindsoganprallPosition* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.0);
    p->m_Lastfall.m_nKind = kLoadCaseLiveLoad;
    p->m_Nutzlast.SetHeight(3.0);
    Open(p, true);
    ScriptedUser user;
    user.In(kInput)
        .Click(IDC_WEITER)
        .Answer(L"Die Anprallhöhe ist ungültig!")
        .In(kInput)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1010); })
        .Type(1010, L"90")
        .Click(IDC_WEITER);
    EXPECT_EQ(page->DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(result->GetLoadCase(), kLoadCaseLiveLoad);
    EXPECT_DOUBLE_EQ(position->m_Nutzlast.GetHeight(), 0.9);
}

TEST_F(SingleSpanPage, ABritishPositionIsToldWhyWeiterDoesNotGoOn) {
    CPfostenLFWindsoganprallPosition* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.0);
    p->m_LastDat.Reset(la::kCountryGB);
    Open(p, true);
    ScriptedUser user;
    user.In(kInput)
        .Click(IDC_WEITER)
        .Answer(
            L"Für das Land dieser Installation (Großbritannien) sind im Programm keine "
            L"Durchbiegungsregeln vorhanden; die Position kann nicht berechnet werden. Das Land "
            L"ist eine Einstellung der Installation und lässt sich im Programm nicht ändern.")
        .In(kInput)
        .Click(IDCANCEL);
    EXPECT_EQ(page->DoModal(), kPageCancel);
    EXPECT_TRUE(user.Done());
}

// max(|c|) · q = 2.0 · 1.24 = 2.48 kN/m² asks for the hint; 2.0 · 1.235 = 2.47 does not.
TEST_F(SingleSpanPage, AWindLoadOf248GivesThePhotovoltaicHint) {
    for (double cp : {1.24, 1.235}) {
        CPfostenLFWindsoganprallPosition* p = MakeMember<CPfostenLFWindsoganprallPosition>(3.0);
        p->m_LastDat = Specified(2.0, cp);
        Open(p, true);
        ScriptedUser user;
        user.In(kInput).Click(IDC_WEITER);
        EXPECT_EQ(page->DoModal(), kPageNext);
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(result->GetResult().text, cp > 1.236 ? LoadResString(IDS_PV_HINT) : L"") << cp;
    }
}

TEST_F(SingleSpanPage, LeavingUnchangedKeepsThePositionUnmodifiedAndATransomStoresItsSpan) {
    Open(MakeMember<CRiegelLFWindsoganprallPosition>(0.0), false);
    ScriptedUser user;
    user.In(kInput).Click(IDC_ZURUECK);
    EXPECT_EQ(page->DoModal(), kPageBack);
    EXPECT_TRUE(user.Done());
    // The transom's pane length is its span; storing it is the only change.
    EXPECT_DOUBLE_EQ(position->m_dLaengeGrScheibe, 3.0);
    position->m_bModified = false;

    ScriptedUser again;
    again.In(kInput).Click(IDC_ZURUECK);
    EXPECT_EQ(page->DoModal(), kPageBack);
    EXPECT_TRUE(again.Done());
    EXPECT_FALSE(position->m_bModified);

    ScriptedUser change;
    change.In(kInput).Type(kB1, L"120").Click(IDC_ZURUECK);
    EXPECT_EQ(page->DoModal(), kPageBack);
    EXPECT_TRUE(change.Done());
    EXPECT_TRUE(position->m_bModified);
    EXPECT_DOUBLE_EQ(position->m_dFeldbreiteLinks, 1.2);
}

TEST_F(SingleSpanPage, ThePicturesForgetTheLoadDataOfAPageThatIsGone) {
    Open(MakeMember<CPfostenLFWindsoganprallPosition>(3.0), true);
    ScriptedUser user;
    user.In(kInput).Click(IDCANCEL);
    page->DoModal();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(GetAuflagerBilder().GetLastDat(), &page->GetLastDat());
    EXPECT_DOUBLE_EQ(GetAuflagerBilder().GetVelocityPressure(), 0.5);
    page.reset();
    EXPECT_EQ(GetAuflagerBilder().GetLastDat(), nullptr);
    EXPECT_EQ(GetAuflagerBilder().GetVelocityPressure(), 0.0);
    EXPECT_TRUE(GetAuflagerBilder().GetDimensionsText().IsEmpty());
}

// The glass data feed the buckling checks of steel posts: only a post of a steel series gets
// them, and "?" opens the delivered buckling information.
TEST_F(SingleSpanPage, SteelPostsTakeTheGlassDataAndOpenTheBucklingInformation) {
    std::vector<CString> opened;
    const ShellOpenHandler previous = SetShellOpenHandler([&](const CString& path) {
        opened.push_back(path);
        return true;
    });
    Open(MakeMember<CPfostenLFWindsoganprallPosition>(3.0), true);
    ScriptedUser user;
    user.In(kInput)
        .Check([](DialogView& v) {
            EXPECT_FALSE(v.Enabled(1025));
            EXPECT_FALSE(v.Enabled(1366));
        })
        .Choose(1014, L"Stahlprofile (eigener Katalog)")
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Enabled(1025));
            EXPECT_TRUE(v.Enabled(1026));
            EXPECT_TRUE(v.Enabled(1366));
        })
        .Click(1366)
        .Click(IDCANCEL);
    page->DoModal();
    EXPECT_TRUE(user.Done());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find(L"/infos/infobkbdk.pdf"), -1) << WideToUtf8(opened[0].str());

    Open(MakeMember<CRiegelLFWindsoganprallPosition>(0.0), false);
    ScriptedUser transom;
    transom.In(kInput)
        .Choose(1014, L"Stahlprofile (eigener Katalog)")
        .Check([](DialogView& v) { EXPECT_FALSE(v.Enabled(1366)); })
        .Click(IDCANCEL);
    page->DoModal();
    EXPECT_TRUE(transom.Done());
    SetShellOpenHandler(previous);
}

} // namespace
