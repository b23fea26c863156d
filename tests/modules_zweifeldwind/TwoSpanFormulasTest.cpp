// The load cases of the two-span facade post, worked by hand: the wind case with the
// coefficient rows of the span ratio and the live load by the three-moment equation.
#include "modules/zweifeld/TwoSpanFormulas.h"
#include "modules/zweifeldwind/ZweifeldtraegerWindFormulas.h"

#include <gtest/gtest.h>

namespace {

TwoSpanPost Post(double L1, double L2, double paneLength, double totalLimit) {
    TwoSpanPost p;
    p.L1 = L1;
    p.L2 = L2;
    p.B1 = 1.2;
    p.B2 = 1.2;
    p.paneLength = paneLength;
    p.totalLimit = totalLimit;
    p.paneLimit = 1.5;
    p.E = 7000.0;
    return p;
}

TEST(TwoSpanFormulas, TheLongerSpanComesFirstAndEqualSpansKeepTheirOrder) {
    double longer = 0, shorter = 0;
    OrderSpans(3.0, 2.5, longer, shorter);
    EXPECT_EQ(longer, 3.0);
    EXPECT_EQ(shorter, 2.5);
    OrderSpans(2.5, 3.0, longer, shorter);
    EXPECT_EQ(longer, 3.0);
    EXPECT_EQ(shorter, 2.5);
    EXPECT_EQ(TwoSpanInertia(1.0, 3.0, 0.0, 0.0, 1.5), 0.0) << "no E, no result";
}

// q = 0.50 kN/m², c = 1.20 on both fields of 1.20 m: w = 1.2 · 1.2 · 0.5 · 0.5 = 0.36 kN/m
// per field. f ges = 1.50 cm, pane (2/3)² · 1.5 < 1.5: k = 1.
struct WindCase {
    const char* name;
    double L1, L2;
    double MSt, Mf;            // kN·cm
    double atL2, middle, atL1; // kN
    double requiredI, requiredW;
};
const WindCase kWind[] = {
    // r = 1.2, row (1.1, 1.2]: 0.155, 0.111, 0.345, 1.384, 0.471 with Ls = 2.5 m.
    // MSt = 2 · 0.155 · 0.36 · 2.5² = 0.6975 kN·m; I per field
    // (5 · 0.36 · 3² - 24 · 0.34875) · 3² / (3840 · 7000 · 1.5) · 1e7 = 17.478 cm⁴, ·2 ·1.1.
    {"lower span longer", 3.0, 2.5, 69.75, 49.95, 0.621, 2.4912, 0.8478, 38.4509, 7.9261},
    // The same spans the other way round: the outer forces swap, nothing else changes.
    {"upper span longer", 2.5, 3.0, 69.75, 49.95, 0.8478, 2.4912, 0.621, 38.4509, 7.9261},
    // r = 1: 0.125, 0.07, 0.375, 1.25, 0.375; L2 counts as the shorter span.
    {"equal spans", 3.0, 3.0, 81.0, 45.36, 0.81, 2.7, 0.81, 31.8214, 9.2045},
};

TEST(TwoSpanFormulas, TheWindCaseFollowsTheCoefficientRowOfTheSpanRatio) {
    for (const WindCase& c : kWind) {
        SCOPED_TRACE(c.name);
        CBerechnungsErgebnis r;
        ASSERT_TRUE(TwoSpanWindRecord(Post(c.L1, c.L2, 2.0, 1.5), 0.5, 1.2, 1.2, r));
        EXPECT_NEAR(r.supportMoment, c.MSt, 1e-9);
        EXPECT_NEAR(r.spanMoment, c.Mf, 1e-9);
        // The foot closes the lower span L1, the head the upper span L2.
        EXPECT_NEAR(r.supportForceLower, c.atL1, 1e-9);
        EXPECT_NEAR(r.supportForceMiddle, c.middle, 1e-9);
        EXPECT_NEAR(r.supportForceUpper, c.atL2, 1e-9);
        EXPECT_NEAR(r.requiredI, c.requiredI, 5e-4);
        EXPECT_NEAR(r.requiredW, c.requiredW, 5e-4);
        EXPECT_DOUBLE_EQ(r.velocityPressure, 0.5);
        EXPECT_DOUBLE_EQ(r.deflectionAtRequiredI, 1.5);
        EXPECT_NEAR(r.paneDeflectionAtRequiredI, 1.5 * 4.0 / 9.0, 1e-12);
        EXPECT_DOUBLE_EQ(r.paneDeflectionLimit, 1.5);
    }
}

TEST(TwoSpanFormulas, AFieldWithoutWidthCarriesNothingAndSteelAllowsMore) {
    TwoSpanPost p = Post(3.0, 2.5, 2.0, 1.5);
    p.B1 = 0.0;
    CBerechnungsErgebnis r;
    ASSERT_TRUE(TwoSpanWindRecord(p, 0.5, 1.2, 1.2, r));
    EXPECT_NEAR(r.requiredI, 38.4509 / 2.0, 5e-4);
    EXPECT_NEAR(r.supportMoment, 69.75 / 2.0, 1e-9);
    p.steel = true;
    p.E = 21000.0;
    ASSERT_TRUE(TwoSpanWindRecord(p, 0.5, 1.2, 1.2, r));
    EXPECT_NEAR(r.requiredW, 69.75 / 2.0 / 14.0, 1e-9);
    EXPECT_NEAR(r.requiredI, 38.4509 / 6.0, 5e-4);
}

TEST(TwoSpanFormulas, ASpanRatioOfTwoAndAHalfHasNoRow) {
    CBerechnungsErgebnis r;
    r.requiredI = 7.0;
    EXPECT_FALSE(TwoSpanWindRecord(Post(5.0, 2.0, 2.0, 2.5), 0.5, 1.2, 1.2, r));
    EXPECT_FALSE(TwoSpanWindRecord(Post(2.0, 5.5, 2.0, 2.5), 0.5, 1.2, 1.2, r));
    EXPECT_EQ(r.requiredI, 7.0);
    EXPECT_TRUE(TwoSpanWindRecord(Post(4.9, 2.0, 2.0, 2.5), 0.5, 1.2, 1.2, r));
}

// P = 1.0 · (1.2 + 1.2) / 2 = 1.2 kN at h above the foot and above the middle support.
struct LiveCase {
    const char* name;
    double L1, L2, h, totalLimit;
    double MSt, Mf; // kN·cm
    double foot, middle, head;
    double requiredW, requiredI;
};
const LiveCase kLive[] = {
    // T1 = 1.2 · 1 · 4 · 2 / 3 = 3.2, T2 = 1.2 · 1 · 4 · 1.5 / 2.5 = 2.88,
    // MSt = -6.08 / 11 kN·m; the moment under the force in L1 (61.58) governs the span.
    // I = 0.4 / (7000 · 1.5) · 100² · 200² / 300 = 50.79 cm⁴.
    {"lower span governs", 3.0, 2.5, 1.0, 1.5, -55.2727, 61.5758, 0.615758, 1.525333, 0.258909,
     61.5758 / 8.8, 50.7937},
    // T1 = 0.7776, T2 = 1.6128, MSt = -0.341486 kN·m; in L1 the force is near the middle
    // support (1.48 kN·cm), in L2 it makes 0.549257 · 0.8 = 43.94 kN·cm, more than the
    // support moment: the required W comes from the upper span.
    // I = 0.4 / (7000 · 1.0) · 120² · 80² / 200 = 26.33 cm⁴.
    {"upper span governs", 1.5, 2.0, 1.2, 1.0, -34.1486, 43.9406, 0.012343, 1.838400, 0.549257,
     43.9406 / 8.8, 26.3314},
};

TEST(TwoSpanFormulas, TheLiveLoadTakesTheLargerMomentOfBothSpans) {
    TwoSpanPost p;
    for (const LiveCase& c : kLive) {
        SCOPED_TRACE(c.name);
        p = Post(c.L1, c.L2, 1.0, c.totalLimit);
        CBerechnungsErgebnis r;
        ASSERT_TRUE(TwoSpanLiveLoadRecord(p, 1.0, c.h, r));
        EXPECT_NEAR(r.supportMoment, c.MSt, 5e-4);
        EXPECT_NEAR(r.spanMoment, c.Mf, 5e-4);
        EXPECT_NEAR(r.supportForceLower, c.foot, 1e-6);
        EXPECT_NEAR(r.supportForceMiddle, c.middle, 1e-6);
        EXPECT_NEAR(r.supportForceUpper, c.head, 1e-6);
        EXPECT_NEAR(r.supportForceLower + r.supportForceMiddle + r.supportForceUpper, 2.4, 1e-12);
        EXPECT_NEAR(r.requiredW, c.requiredW, 5e-4);
        EXPECT_NEAR(r.requiredI, c.requiredI, 5e-4);
        EXPECT_EQ(r.velocityPressure, 0.0);
    }
}

TEST(TwoSpanFormulas, TheLiveLoadMustActInsideBothSpans) {
    const TwoSpanPost p = Post(3.0, 2.5, 1.0, 1.5);
    CBerechnungsErgebnis r;
    EXPECT_FALSE(TwoSpanLiveLoadRecord(p, 1.0, 2.5, r)) << "at the shorter span";
    EXPECT_FALSE(TwoSpanLiveLoadRecord(p, 1.0, 2.5 - 5e-7, r));
    EXPECT_FALSE(TwoSpanLiveLoadRecord(p, 1.0, 0.0, r));
    // Below the foot: the support moment would come out with the wrong sign.
    EXPECT_FALSE(TwoSpanLiveLoadRecord(p, 1.0, -1.0, r));
    EXPECT_TRUE(TwoSpanLiveLoadRecord(p, 1.0, 2.49, r));
}

} // namespace
