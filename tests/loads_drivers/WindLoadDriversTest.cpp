/*
 * Runs the strip and trapezoid wind load drivers, and the support force routine behind their
 * reactions, against values worked out by hand. The fixture holds the objects a driver fills: the
 * result, the load record and the stiffening factor. It also selects the material and captures
 * message boxes, because a driver reports refused input by returning false and showing one box.
 * Material and message handler are global state, so they are set before each test and put back
 * afterwards. Within a test, consecutive driver calls reuse the same result and record.
 */
#include "../loads_wind/LoadDataFixtures.h"
#include "core/Helpers.h"
#include "core/Werkstoff.h"
#include "loads/DistributedValue.h"
#include "loads/LoadShareKind.h"
#include "loads/WindLoadDrivers.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One captured message box. The caption is dropped; type keeps the icon and button flags together,
// so a check has to mask out the part it wants.
struct ShownBox {
    std::wstring text;
    UINT type;
};

// GoogleTest builds a new fixture object for each test, so result, record, factor and shown never
// carry values from one test into the next.
class Drivers : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceModule();
        CWerkstoff::GetInstance().SetTyp(0); // aluminium, E = 7000 kN/cm²
        // Answering IDOK at once keeps a refusal from waiting for a user. The lambda holds this,
        // so the handler must not outlive the fixture object.
        previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
            shown.push_back({text.str(), type});
            return IDOK;
        });
        InitLoadRecord(record);
    }
    // Removes the handler while the object it points to still exists, and sets the material back
    // to 0, since the steel test changes the singleton for the whole process.
    void TearDown() override {
        SetMessageBoxHandler(previous);
        CWerkstoff::GetInstance().SetTyp(0);
    }

    // q = 0.5 kN/m² and cp = 0.8 entered directly.
    la::CLastDat specified = SpecifiedHolder(0.5, 0.8);
    CDistributedValue live;
    CBerechnungsErgebnis result;
    CLoadRecord record;
    // Starts at a value no test expects, so 1.0 or 1.875 afterwards shows that the driver wrote
    // it.
    double factor = 0.0;
    std::vector<ShownBox> shown;
    MessageBoxHandler previous;
};

// The basic case: both fields 1.2 m wide, the pane as long as the 3 m member and both deflection
// limits 1.5 cm.
TEST_F(Drivers, StripDriverUnderWindPressure) {
    // w = 0.5 · 0.8 · 1.2 / 2 = 0.24 kN/m per field; M = 2 · 0.24 · 3² / 8 · 100 = 54 kN·cm;
    // I = 2 · 5 · 0.24 · 3⁴ · 10⁶ / (384 · 7000 · 1.5) = 48.214 cm⁴.
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(1), live, &specified, 1, 1, 3.0, 3.0, 1.2, 1.2,
                                    1.5, 1.5, result, record, factor));
    EXPECT_TRUE(shown.empty());
    // Pane length equals member length and the two limits are equal, so the pane asks for no more
    // than the member limit and nothing is stiffened.
    EXPECT_EQ(factor, 1.0);
    EXPECT_NEAR(result.spanMoment, 54.0, 1e-9);
    // The required W is the moment over 8.8 for aluminium: 54 / 8.8 = 6.136. The first check
    // documents the rounded figure, the next one pins the quotient.
    EXPECT_NEAR(result.requiredW, 6.136, 5e-4);
    EXPECT_NEAR(result.requiredW, 54.0 / 8.8, 1e-12);
    EXPECT_NEAR(result.requiredI, 48.214, 5e-4);
    EXPECT_NEAR(result.deflectionAtRequiredI, 1.5, 1e-12);
    EXPECT_NEAR(result.paneDeflectionAtRequiredI, 1.5, 1e-12);
    EXPECT_EQ(result.velocityPressure, 0.5);
    EXPECT_EQ(result.paneDeflectionLimit, 1.5);
    // R = (1.2 + 1.2) / 2 · 3 · 0.8 · 0.5 · 0.5 = 0.72 kN: half of 2 · 0.24 · 3.
    EXPECT_NEAR(result.supportForceLower, 0.72, 1e-12);
    EXPECT_NEAR(result.supportForceUpper, 0.72, 1e-12);
    // No snow, no middle support: the result page hides the support moment.
    EXPECT_EQ(result.groundSnowLoad, 0.0);
    EXPECT_EQ(result.supportMoment, 0.0);
    EXPECT_EQ(result.supportForceMiddle, 0.0);
    // The driver only sizes the member through the required W and I; deflection, stress and text
    // keep their empty defaults.
    EXPECT_EQ(result.deflection, 0.0);
    EXPECT_EQ(result.stress, 0.0);
    EXPECT_TRUE(result.text.empty());
    EXPECT_EQ(record.kind, 1u);
    // The record keeps the cp and q behind the result; the support forces are computed from these
    // two.
    EXPECT_EQ(record.cpFirstStrip, 0.8);
    EXPECT_EQ(record.q, 0.5);
}

TEST_F(Drivers, StripDriverStiffenedForTheLargestPane) {
    // Pane 1.5 m: r = 0.25, 0.25 · 1.5 = 0.375 > 0.2, factor 1.875.
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(1), live, &specified, 1, 1, 3.0, 1.5, 1.2, 1.2,
                                    1.5, 0.2, result, record, factor));
    EXPECT_NEAR(factor, 1.875, 1e-12);
    EXPECT_NEAR(result.requiredI, 48.2142857 * 1.875, 1e-6); // 90.402
    EXPECT_NEAR(result.deflectionAtRequiredI, 0.8, 1e-12);
    EXPECT_NEAR(result.paneDeflectionAtRequiredI, 0.2, 1e-12);
    EXPECT_EQ(result.paneDeflectionLimit, 0.2);
    EXPECT_NEAR(result.spanMoment, 54.0, 1e-9); // the moment is not stiffened
}

// The entered cp of 0.8 counts as a magnitude for suction too, so the moment stays positive and
// equal to the pressure case; only the kind in the record differs.
TEST_F(Drivers, SuctionUsesTheSameFormulas) {
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(2), live, &specified, 1, 1, 3.0, 3.0, 1.2, 1.2,
                                    1.5, 1.5, result, record, factor));
    EXPECT_NEAR(result.spanMoment, 54.0, 1e-9);
    EXPECT_EQ(record.kind, 2u);
}

TEST_F(Drivers, SteelDividesTheMomentByFourteen) {
    CWerkstoff::GetInstance().SetTyp(1); // E = 21000
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(1), live, &specified, 1, 1, 3.0, 3.0, 1.2, 1.2,
                                    1.5, 1.5, result, record, factor));
    EXPECT_NEAR(result.requiredW, 54.0 / 14.0, 1e-12);
    EXPECT_NEAR(result.requiredI, 48.2142857 / 3.0, 1e-6);
}

TEST_F(Drivers, TrapezoidDriverOfATransom) {
    struct Case {
        double L, B;
        double M, I, R;
    };
    // s = B / (2L); k = 25 − 40 s² + 16 s⁴; w = 0.5 · 0.8 · B / 2;
    // M = 2 · w L² (3 − 4 s²) / 24 · 100, I = 2 · w k L⁴ · 10⁶ / (1920 · 7000 · 1.5).
    const Case cases[] = {
        // s = 0.25, k = 22.5625, w = 0.2.
        {2.0, 1.0, 18.333333, 7.162698, 0.4},
        // B > L: B becomes L, s = 0.5, k = 25 − 10 + 1 = 16, moment factor (3 − 1) / 24;
        // the support forces use the reduced widths too: (1 + 1) / 2 · 1 · 0.8 · 0.5 · 0.5.
        {1.0, 2.0, 3.333333, 0.317460, 0.2},
        // B = L: the same values as for B > L.
        {1.0, 1.0, 3.333333, 0.317460, 0.2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WindLoadTrapezoidDriver(CLoadShareKind(1), live, &specified, 1, 0, c.L, c.L,
                                            c.B, c.B, 1.5, 1.5, result, record, factor));
        EXPECT_NEAR(result.spanMoment, c.M, 1e-5) << c.L << " " << c.B;
        EXPECT_NEAR(result.requiredI, c.I, 1e-5) << c.L << " " << c.B;
        EXPECT_NEAR(result.supportForceLower, c.R, 1e-12) << c.L << " " << c.B;
        EXPECT_NEAR(result.supportForceUpper, c.R, 1e-12) << c.L << " " << c.B;
    }
}

TEST_F(Drivers, LiveLoadOnAPostAndATransom) {
    // h is the height of the live load above the lower end. For a post the two supports share F ·
    // 1.2 by lever arm: at h = 1 the lower one gets 1.2 · 2 / 3 = 0.8 and the upper one 0.4.
    struct Case {
        uint8_t isPost;
        double h;
        double L;
        double M, I, lower, upper;
    };
    // F = 1.0 kN/m, B = 1.2 + 1.2, L = 3: P = 0.6 per field at h;
    // I = 2 · P L³ (3t − 4t³) · 10⁶ / (48 · 7000 · 1.5), M = 2 · P a b / L · 100.
    const Case cases[] = {
        {1, 1.5, 3.0, 90.0, 64.285714, 0.6, 0.6}, // t = 0.5: 3t − 4t³ = 1
        {1, 1.0, 3.0, 80.0, 54.761905, 0.8, 0.4}, // t = 1/3
        {1, 2.0, 3.0, 80.0, 54.761905, 0.4, 0.8}, // mirrored
        // At a support: half the line load along the member per field.
        {1, 0.0, 3.0, 112.5, 100.446429, 1.2, 0.0},
        {1, 3.0, 3.0, 112.5, 100.446429, 0.0, 1.2},
        // A transom carries the line load whatever the height.
        {0, 1.5, 3.0, 112.5, 100.446429, 0.6, 0.6},
    };
    // Kind 1 stands for 1.0 kN/m, the F used in the table.
    live.m_Kind = CLoadShareKind(1);
    for (const Case& c : cases) {
        live.SetHeight(c.h);
        // Both drivers must agree here, since the shape of the wind area plays no part in the live
        // load.
        for (bool trapezoid : {false, true}) {
            const bool ok =
                trapezoid
                    ? WindLoadTrapezoidDriver(CLoadShareKind(3), live, &specified, 1, c.isPost, c.L,
                                              c.L, 1.2, 1.2, 1.5, 1.5, result, record, factor)
                    : WindLoadStripDriver(CLoadShareKind(3), live, &specified, 1, c.isPost, c.L,
                                          c.L, 1.2, 1.2, 1.5, 1.5, result, record, factor);
            ASSERT_TRUE(ok);
            // The cast makes a failure message show 0 or 1; a uint8_t would be streamed as a
            // character.
            EXPECT_NEAR(result.spanMoment, c.M, 1e-6) << int(c.isPost) << " h " << c.h;
            EXPECT_NEAR(result.requiredI, c.I, 1e-5) << int(c.isPost) << " h " << c.h;
            EXPECT_NEAR(result.supportForceLower, c.lower, 1e-12) << c.h;
            EXPECT_NEAR(result.supportForceUpper, c.upper, 1e-12) << c.h;
        }
    }
}

// At L = 0.9 the live load still produces a moment, but both reactions are reported as zero,
// unlike the 3 m member with the load at mid-height.
TEST_F(Drivers, LiveLoadOnAShortMemberHasNoSupportForces) {
    live.m_Kind = CLoadShareKind(2);
    live.SetHeight(0.45);
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(3), live, &specified, 1, 1, 0.9, 0.9, 1.2, 1.2,
                                    1.5, 1.5, result, record, factor));
    EXPECT_GT(result.spanMoment, 0.0);
    EXPECT_EQ(result.supportForceLower, 0.0);
    EXPECT_EQ(result.supportForceUpper, 0.0);
}

// Missing wind data is no error: the driver returns true and the wind part is simply zero. The 90
// kN·cm match the mid-height post of the live load table.
TEST_F(Drivers, NoWindDataLeavesOnlyTheLiveLoad) {
    // As on the fire-protection page: type none, live load 1.0 kN/m at mid-height.
    la::CLastDat none;
    live.m_Kind = CLoadShareKind(1);
    live.SetHeight(1.5);
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(3), live, &none, 1, 1, 3.0, 3.0, 1.2, 1.2, 1.5,
                                    1.5, result, record, factor));
    EXPECT_NEAR(result.spanMoment, 90.0, 1e-9);
    EXPECT_EQ(result.velocityPressure, 0.0);
    EXPECT_EQ(record.kind, 0u);
    // A wind case gives nothing at all.
    ASSERT_TRUE(WindLoadStripDriver(CLoadShareKind(1), live, &none, 1, 1, 3.0, 3.0, 1.2, 1.2, 1.5,
                                    1.5, result, record, factor));
    // The same result object held 90 from the call before, so the zeros also show that a
    // successful run overwrites old values.
    EXPECT_EQ(result.spanMoment, 0.0);
    EXPECT_EQ(result.requiredI, 0.0);
    EXPECT_EQ(result.supportForceLower, 0.0);
}

TEST_F(Drivers, GermanDataThroughTheTrapezoidDriver) {
    // b = h = 10, t = 30, r = 1, z = 10, suction: both strips in zone A, A = 4 m²,
    // cp = 1.4 − 0.2 · log10(4) = 1.27959, q = 1.7 · 0.39 = 0.663 at h = 10 m.
    GermanSite s;
    s.r = 1;
    la::CLastDat german = GermanHolder(s);
    ASSERT_TRUE(WindLoadTrapezoidDriver(CLoadShareKind(2), live, &german, 1, 1, 3.0, 3.0, 2.0, 2.0,
                                        1.5, 1.5, result, record, factor));
    const double cp = 1.4 - 0.2 * std::log10(4.0);
    // Load per field: q · cp times half the field width of 2 m, about 0.848 kN/m. The factor 2 in
    // the checks below adds the second field.
    const double w = 0.663 * cp * 2.0 / 2.0;
    const double sq = 1.0 / 9.0;                                                   // s = 2 / 6
    const double k = 25 - 40 * sq + 16 * sq * sq;                                  // 20.7531
    // 81e6 is L⁴ = 3⁴ times the unit factor 10⁶. The rounded 141.479 is checked again below so
    // that a slip in this expression would show.
    EXPECT_NEAR(result.requiredI, 2 * w * k * 81e6 / (1920.0 * 7000 * 1.5), 1e-9); // 141.479
    EXPECT_NEAR(result.spanMoment, 2 * w * 9 * (3 - 4 * sq) / 24 * 100, 1e-9);     // 162.604
    EXPECT_NEAR(result.requiredI, 141.479, 1e-3);
    EXPECT_NEAR(result.velocityPressure, 0.663, 1e-12);
    EXPECT_NEAR(result.supportForceLower, 2.0 * 3.0 * cp * 0.663 * 0.5, 1e-12);
    EXPECT_EQ(record.areaFirstStrip, 1u);
    // The record stores area numbers per strip; the formatter turns both into letters, and 1 reads
    // as A.
    EXPECT_EQ(FormatWindAreas(record, 0, 1), L"A / A");
}

TEST_F(Drivers, ElementOutsideTheBuildingIsShownAndNothingIsWritten) {
    GermanSite s;
    s.r = 7; // 7 + 4 > 10
    la::CLastDat german = GermanHolder(s);
    // Marker values: if the refused call touched the result or the record, 123 and 7 would be
    // gone.
    result.spanMoment = 123;
    record.q = 7;
    ASSERT_FALSE(WindLoadStripDriver(CLoadShareKind(1), live, &german, 1, 1, 3.0, 1.5, 2.0, 2.0,
                                     1.5, 0.2, result, record, factor));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              L"Das Element liegt nicht vollständig innerhalb der Seite des Gebäudes!");
    // Icon and buttons share one flag word, so each is compared under its own mask.
    EXPECT_EQ(shown[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(shown[0].type & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(result.spanMoment, 123.0);
    EXPECT_EQ(record.q, 7.0);
    EXPECT_NEAR(factor, 1.875, 1e-12); // written before the check
}

// This combination of built-up terrain and 4 m height yields no pressure. Unlike the absent wind
// data above, that is refused with a message, and the result keeps its initial zero.
TEST_F(Drivers, DataWithoutPressureIsShownAndRefused) {
    DutchSite s;
    s.builtUp = true;
    s.z = 4.0;
    s.h = 4.0;
    la::CLastDat dutch = DutchHolder(s);
    ASSERT_FALSE(WindLoadTrapezoidDriver(CLoadShareKind(1), live, &dutch, 1, 1, 3.0, 3.0, 1.0, 1.0,
                                         1.5, 1.5, result, record, factor));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, LoadResString(40200));
    EXPECT_EQ(result.requiredI, 0.0);
}

TEST_F(Drivers, MemberInputThatWouldDivideByZeroIsRefused) {
    struct Case {
        double L, f, fPane;
    };
    // L, the member limit and the pane limit are each used as divisors, so each is set to zero in
    // turn; a negative length is refused in the same way.
    const Case cases[] = {{0.0, 1.5, 1.5}, {3.0, 0.0, 1.5}, {3.0, 1.5, 0.0}, {-1.0, 1.5, 1.5}};
    for (const Case& c : cases) {
        // Cleared for each case so that a count of one means one box per refused call.
        shown.clear();
        EXPECT_FALSE(WindLoadStripDriver(CLoadShareKind(1), live, &specified, 1, 1, c.L, c.L, 1.2,
                                         1.2, c.f, c.fPane, result, record, factor));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, LoadResString(40204));
        EXPECT_EQ(result.requiredI, 0.0);
    }
}

TEST_F(Drivers, SupportForcesOfTheLoadCases) {
    CLoadRecord r;
    InitLoadRecord(r);
    r.q = 0.6;
    r.cpFirstStrip = 0.9;
    r.cpSecondStrip = 1.3;
    live.m_Kind = CLoadShareKind(2); // 2.0 kN/m
    live.SetHeight(1.0);
    const double L = 2.5, B1 = 1.0, B2 = 1.4;
    // Starting at −1 makes a reaction that was never written differ from a genuine zero.
    double lower = -1, upper = -1;
    MemberSupportForces(CLoadShareKind(2), live, r, L, B1, B2, lower, upper);
    // The expected force uses the 1.3 of the second strip over the mean width (1.0 + 1.4) / 2 =
    // 1.2, with no averaging of the two cp values: 1.17 kN at each end.
    EXPECT_NEAR(lower, 1.2 * 2.5 * 1.3 * 0.6 * 0.5, 1e-12);
    EXPECT_NEAR(upper, lower, 1e-12);
    MemberSupportForces(CLoadShareKind(3), live, r, L, B1, B2, lower, upper);
    // The load sits 1.0 m above the lower end, so the lower support takes 1.5 / 2.5 of it: 1.44 kN
    // below and 0.96 kN above, together the full 2.0 · 1.2 = 2.4 kN.
    EXPECT_NEAR(lower, 2.0 * 1.2 * 1.5 / 2.5, 1e-12);
    EXPECT_NEAR(upper, 2.0 * 1.2 * 1.0 / 2.5, 1e-12);
    // Kind 0 carries no load, and both outputs are set to zero rather than left at the values of
    // the previous call.
    MemberSupportForces(CLoadShareKind(0), live, r, L, B1, B2, lower, upper);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 0.0);
}

} // namespace
