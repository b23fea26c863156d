#include "loads/LoadFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Continuous beam over the spans l and r·l under uniform load, by the three-moment
// equation; the table rows hold these values at their upper bounds to 0.001.
struct ClosedForm {
    double M, F, A, B, C;
};

ClosedForm TwoSpanClosedForm(double r) {
    ClosedForm c;
    c.M = (1 + r * r * r) / (8 * (1 + r));
    c.A = 0.5 - c.M;
    c.C = r / 2 - c.M / r;
    c.B = 1 + r - c.A - c.C;
    c.F = c.C * c.C / 2;
    return c;
}

TEST(TwoSpanBeamCoefficients, EveryRowMatchesTheClosedFormAtItsUpperBound) {
    const double bounds[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7,
                             1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5};
    for (double upper : bounds) {
        // A ratio inside the row (just below its upper bound) selects it.
        double r = upper == 1.0 ? 1.0 : upper - 0.03;
        double M, F, A, B, C;
        ASSERT_TRUE(TwoSpanBeamCoefficients(r, M, F, A, B, C)) << r;
        ClosedForm cf = TwoSpanClosedForm(upper);
        EXPECT_NEAR(M, cf.M, 0.0011) << upper;
        EXPECT_NEAR(F, cf.F, 0.0011) << upper;
        EXPECT_NEAR(A, cf.A, 0.0011) << upper;
        EXPECT_NEAR(B, cf.B, 0.0011) << upper;
        EXPECT_NEAR(C, cf.C, 0.0011) << upper;
        // The forces balance the load 1 + r of the two spans.
        EXPECT_NEAR(A + B + C, 1 + upper, 0.002) << upper;
    }
}

TEST(TwoSpanBeamCoefficients, RowChoiceAtTheBounds) {
    struct Case {
        double ratio;
        double expectedM; // identifies the row
    };
    const Case cases[] = {
        {1.0, 0.125},       {1.0000005, 0.125},                     // within 1e-6 of 1
        {1.05, 0.139},      {1.1, 0.139},       {1.1000009, 0.139}, // upper bound + 1e-6
        {1.1000011, 0.155}, {0.5, 0.375}, // 1/0.5 = 2 is the row 1.9 to 2.0
        {2.0, 0.375},       {2.45, 0.594},      {1 / 1.05, 0.139},
    };
    for (const Case& c : cases) {
        double M, F, A, B, C;
        ASSERT_TRUE(TwoSpanBeamCoefficients(c.ratio, M, F, A, B, C)) << c.ratio;
        EXPECT_DOUBLE_EQ(M, c.expectedM) << c.ratio;
    }
}

TEST(TwoSpanBeamCoefficients, RefusesRatiosWithoutARow) {
    // 2.5 and above, the reciprocal 0.4, and ratios that are no span ratio at all.
    for (double r : {2.5, 3.0, 0.4, 0.0, -1.5, std::nan("")}) {
        double M = 9, F = 9, A = 9, B = 9, C = 9;
        EXPECT_FALSE(TwoSpanBeamCoefficients(r, M, F, A, B, C)) << r;
        EXPECT_EQ(M, 0.0);
        EXPECT_EQ(F, 0.0);
        EXPECT_EQ(A, 0.0);
        EXPECT_EQ(B, 0.0);
        EXPECT_EQ(C, 0.0);
    }
}

TEST(PaneDeflectionLimits, StiffensOnlyWhenThePaneLimitGoverns) {
    struct Case {
        double L, f, paneLength, fPane;
        double factor, fMember, fPaneOut;
    };
    const Case cases[] = {
        // Pane over the whole length: r = 1, 1.5 <= 1.5, no stiffening.
        {3.0, 1.5, 3.0, 1.5, 1.0, 1.5, 1.5},
        // r = 0.25: 0.375 > 0.2, factor 0.375 / 0.2 = 1.875, member 1.5 / 1.875 = 0.8.
        {3.0, 1.5, 1.5, 0.2, 1.875, 0.8, 0.2},
        // r = 0.25: 0.375 < 0.5, no stiffening, pane deflection 0.375.
        {3.0, 1.5, 1.5, 0.5, 1.0, 1.5, 0.375},
    };
    for (const Case& c : cases) {
        double factor = 0, fm = 0, fp = 0;
        PaneDeflectionLimits(c.L, c.f, c.paneLength, c.fPane, factor, fm, fp);
        EXPECT_NEAR(factor, c.factor, 1e-12);
        EXPECT_NEAR(fm, c.fMember, 1e-12);
        EXPECT_NEAR(fp, c.fPaneOut, 1e-12);
    }
}

TEST(PartialSafetyFactor, ByCountryLoadKindAndFlag) {
    struct Case {
        int32_t country;
        uint32_t kind;
        uint8_t flag;
        double expected;
    };
    const Case cases[] = {
        {2, 0, 1, 1.0}, {2, 1, 1, 1.0}, {2, 2, 1, 1.0}, {2, 3, 1, 1.5}, {2, 4, 1, 1.6},
        {0, 0, 1, 1.0}, {0, 1, 1, 1.0}, {0, 2, 1, 1.2}, {0, 3, 1, 1.5}, {0, 9, 1, 1.6},
        {1, 2, 1, 1.2}, {0, 2, 0, 1.6}, {2, 3, 0, 1.6},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PartialSafetyFactor(c.country, c.kind, c.flag), c.expected)
            << c.country << "/" << c.kind << "/" << int(c.flag);
}

TEST(SnowShapeCoefficient, FlatUpToThirtyDegreesThenFallingToZeroAtSixty) {
    struct Case {
        double pitch, expected;
    };
    const Case cases[] = {{0, 0.8},    {30, 0.8}, {30.0001, 0.8 * 29.9999 / 30},
                          {45, 0.4},   {60, 0.0}, {61, 0.0},
                          {37.5, 0.6}, {-5, 0.8}};
    for (const Case& c : cases)
        EXPECT_NEAR(SnowShapeCoefficient(c.pitch), c.expected, 1e-12) << c.pitch;
}

TEST(ClampTwiceValue, DriftLengthBetweenFiveAndFifteen) {
    struct Case {
        double x, expected;
    };
    const Case cases[] = {{1, 5}, {2.5, 5}, {4, 8}, {7.5, 15}, {10, 15}, {0, 5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ClampTwiceValue(c.x), c.expected) << c.x;
}

TEST(RoofLoadComponent, SuctionSubtractsTheDeadLoadOtherKindsAddSnow) {
    const double cos30 = std::cos(30 * 0.0174532925);
    const double cos45 = std::cos(45 * 0.0174532925);
    // Suction: |0.5 · 0.8 − 0.6 · cos 30°|, the snow does not enter.
    EXPECT_NEAR(RoofLoadComponent(2, 30, 0.5, 0.8, 0.6, 0.85), std::fabs(0.4 - 0.6 * cos30), 1e-12);
    // Suction stronger than the dead load stays a magnitude.
    EXPECT_NEAR(RoofLoadComponent(2, 30, 1.0, 1.2, 0.3, 0.85), 1.2 - 0.3 * cos30, 1e-12);
    // Pressure at 45°: μ = 0.4.
    EXPECT_NEAR(RoofLoadComponent(1, 45, 0.5, 0.2, 0.6, 1.0), 0.1 + 0.6 * cos45 + 0.4, 1e-12);
    // Above 60° the snow slides off.
    EXPECT_NEAR(RoofLoadComponent(0, 70, 0.5, 0.8, 0.6, 2.0),
                0.4 + 0.6 * std::cos(70 * 0.0174532925), 1e-12);
}

TEST(PercentRatio, BothFormsGiveHundredTimesTheQuotient) {
    EXPECT_NEAR(PercentRatio(3.0, 1.5), 50.0, 1e-12);
    EXPECT_NEAR(PercentRatio2(200.0, 450.0), 225.0, 1e-12);
    EXPECT_EQ(PercentRatio(0.0, 5.0), 0.0);
    EXPECT_EQ(PercentRatio2(0.0, 5.0), 0.0);
}

TEST(IsInRange, InclusiveBoundsWithoutTolerance) {
    EXPECT_TRUE(IsInRange(0.0, 0.0, 1500.0));
    EXPECT_TRUE(IsInRange(1500.0, 0.0, 1500.0));
    EXPECT_FALSE(IsInRange(1500.01, 0.0, 1500.0));
    EXPECT_FALSE(IsInRange(-1e-12, 0.0, 1500.0));
    EXPECT_FALSE(IsInRange(std::nan(""), 0.0, 1500.0));
}

} // namespace
