/*
 * Checks the velocity pressure of the German and Dutch rules, the reference height and the
 * building dimensions. Each test fills a holder, points a CWindLoadContext at it and compares the
 * result with the formula written out or with hand-worked numbers. The German profile takes a
 * height as argument, the Dutch one takes it from the site data. Data that do not fit a rule give
 * a pressure of 0, which the wall and roof checks turn into a message.
 */
#include "LoadDataFixtures.h"
#include "loads/WindLoadContext.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The height goes straight into the profile while the site's own z stays at its default, so the
// rows are tested apart from the reference height rule. The holder is a named local because the
// context keeps working on it through a pointer.
double GermanQ(unsigned zone, unsigned terrain, double z, bool altitudeOn = false,
               double altitude = 800) {
    GermanSite s;
    s.windZone = zone;
    s.terrain = terrain;
    s.altitudeOn = altitudeOn;
    s.altitude = altitude;
    la::CLastDat holder = GermanHolder(s);
    return CWindLoadContext(&holder).VelocityPressureDIN1055(z);
}

// The simplified profiles of DIN 1055-4:2005-03, annex B, with q_ref of the wind zone.
TEST(VelocityPressureDIN1055, RowsByTerrainAndHeightWithTheirBounds) {
    struct Case {
        unsigned zone, terrain;
        double z, expected;
    };
    const double q2 = 0.39;
    // Each row's upper bound belongs to the row, with a tolerance of about 1e-6. The side matters
    // because the profile jumps: at 7 m inland it drops from 0.585 to 0.58103. Heights up to 1e-6
    // and above 300 m give 0.
    const Case cases[] = {
        // Inland.
        {1, 0, 10.0, 1.7 * q2},                                  // 0.663
        {1, 0, 7.0, 1.5 * q2},                                   // 0.585
        {1, 0, 7.0000005, 1.5 * q2},                             // inside the tolerance
        {1, 0, 7.000002, 1.7 * q2 * std::pow(0.7000002, 0.37)},  // 0.58103
        {1, 0, 50.0, 1.7 * q2 * std::pow(5.0, 0.37)},            // 1.20263
        {1, 0, 50.000002, 2.1 * q2 * std::pow(5.0000002, 0.24)}, // 1.20514
        {1, 0, 300.0, 2.1 * q2 * std::pow(30.0, 0.24)},          // 1.85265
        {1, 0, 300.0000005, 2.1 * q2 * std::pow(30.00000005, 0.24)},
        {1, 0, 301.0, 0.0},
        {1, 0, 0.0, 0.0},
        {1, 0, 1e-6, 0.0},
        {1, 0, 2e-6, 1.5 * q2},
        // Coast and Baltic islands.
        {1, 1, 4.0, 1.8 * q2},                          // 0.702
        {1, 1, 4.5, 2.3 * q2 * std::pow(0.45, 0.27)},   // 0.72304
        {1, 1, 50.0, 2.3 * q2 * std::pow(5.0, 0.27)},   // 1.38521
        {1, 1, 100.0, 2.6 * q2 * std::pow(10.0, 0.19)}, // 1.57050
        {1, 1, 300.5, 0.0},
        // The other wind zones: q_ref 0.32, 0.47, 0.56.
        {0, 0, 20.0, 1.7 * 0.32 * std::pow(2.0, 0.37)},   // 0.70304
        {2, 0, 100.0, 2.1 * 0.47 * std::pow(10.0, 0.24)}, // 1.71521
        {3, 1, 3.0, 1.8 * 0.56},                          // 1.008
        // Unknown codes give no pressure here; the checks refuse them.
        {7, 0, 10.0, 0.0},
        {1, 3, 10.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GermanQ(c.zone, c.terrain, c.z), c.expected, 1e-9)
            << "zone " << c.zone << " terrain " << c.terrain << " z " << c.z;
}

// North Sea islands: absolute values, 1.1 kN/m² up to 2 m and 1.5 · (z/10)^0.19 above, the
// same in every wind zone (worked by hand; at 10 m the simplified table's 1.40 lies below).
TEST(VelocityPressureDIN1055, NorthSeaIslandsAreAbsoluteInEveryZone) {
    struct Row {
        double z, expected;
    };
    // For example at 5 m: 1.5 · 0.5^0.19 = 1.5 · 0.87661 = 1.31491. The bound of 2 m still belongs
    // to the constant part.
    const Row rows[] = {
        {0.5, 1.1},         {2.0, 1.1},        {2.5, 1.1526564},  {5.0, 1.3149086},
        {10.0, 1.5},        {25.0, 1.7852534}, {50.0, 2.0365523}, {100.0, 2.3232249},
        {300.0, 2.8624921}, {301.0, 0.0},      {0.0, 0.0},
    };
    // The zones have different q_ref, so equal results show that it plays no part here.
    for (unsigned zone = 0; zone < 4; ++zone)
        for (const Row& r : rows)
            EXPECT_NEAR(GermanQ(zone, 2, r.z), r.expected, 1e-6) << "zone " << zone << " z " << r.z;
    // An unknown zone is still refused, not given the island profile.
    EXPECT_EQ(GermanQ(7, 2, 10.0), 0.0);
}

TEST(VelocityPressureDIN1055, NorthSeaProfileIsContinuousAtTwoMetres) {
    const double below = GermanQ(3, 2, 2.0);
    // The step of 1e-5 is larger than the bound's tolerance, so this height really uses the power
    // law: 1.5 · 0.2^0.19 = 1.1048, about 0.44 % above 1.1.
    const double above = GermanQ(3, 2, 2.0 + 1e-5);
    EXPECT_NEAR(below, 1.1, 1e-12);
    EXPECT_LT(std::fabs(above - below) / below, 0.005); // 1.1048 just above
}

// The factor is 0.2 + altitude / 1000. The fixture's default of 800 m would make it exactly 1 and
// hide the flag, hence 1000 m and 1300 m.
TEST(VelocityPressureDIN1055, AltitudeFactorOnlyWithTheFlag) {
    // 0.2 + 1000/1000 = 1.2.
    EXPECT_NEAR(GermanQ(1, 0, 10.0, true, 1000), 0.663 * 1.2, 1e-12);
    // The factor multiplies whichever row applies, here the lowest one through its tolerance.
    EXPECT_NEAR(GermanQ(1, 0, 7.0000005, true, 1000), 0.585 * 1.2, 1e-12);
    EXPECT_NEAR(GermanQ(1, 0, 10.0, false, 1000), 0.663, 1e-12);
    EXPECT_NEAR(GermanQ(1, 0, 10.0, true, 1300), 0.663 * 1.5, 1e-12);
    // Out of range stays 0; the factor must not turn it into a pressure.
    EXPECT_EQ(GermanQ(1, 0, 301.0, true, 1000), 0.0);
}

// NEN 6702: q = 0.000625 · (2.5 · c · L)² · (1 + 7k / L), L = ln((z − d) / z0), z >= 4 m.
TEST(VelocityPressureNEN6702, OpenAndBuiltUpSurroundings) {
    // The columns c, z0, d and k are the expected parameters, and the expected pressure is worked
    // from them rather than from what the context returns.
    struct Case {
        unsigned area;
        bool builtUp;
        double z, c, z0, d, k;
    };
    const Case cases[] = {
        {0, false, 2.0, 2.25, 0.1, 0.0, 1.0},  // raised to 4 m: L = ln 40, 0.77974
        {1, false, 10.0, 2.3, 0.2, 0.0, 1.0},  // 0.88211
        {2, false, 20.0, 2.25, 0.3, 0.0, 1.0}, // 0.93014
        {0, true, 10.0, 3.08, 0.7, 3.5, 0.9},  // 0.70427
        {1, true, 10.0, 2.82, 0.7, 3.5, 0.9},  // 0.59039
        {2, true, 30.0, 2.6, 0.7, 3.5, 0.9},   // 0.95321
        {0, true, 5.0, 3.08, 0.7, 3.5, 0.9},   // 0.19945
    };
    for (const Case& c : cases) {
        DutchSite s;
        s.area = c.area;
        s.builtUp = c.builtUp;
        s.z = c.z;
        la::CLastDat holder = DutchHolder(s);
        CWindLoadContext ctx(&holder);
        double pc, pz0, pd, pk;
        ctx.GetNENParameters(pc, pz0, pd, pk);
        EXPECT_EQ(pc, c.c);
        EXPECT_EQ(pz0, c.z0);
        EXPECT_EQ(pd, c.d);
        EXPECT_EQ(pk, c.k);
        // Row four as an example: L = ln(6.5 / 0.7) = 2.22848, v = 2.5 · 3.08 · L = 17.1593, q =
        // 0.000625 · v² · (1 + 6.3 / L) = 0.70427.
        const double L = std::log((std::max(c.z, 4.0) - c.d) / c.z0);
        const double v = 2.5 * c.c * L;
        const double expected = 0.000625 * v * v * (1 + 7 * c.k / L);
        EXPECT_NEAR(ctx.VelocityPressureNEN6702(), expected, 1e-12) << c.area << c.builtUp;
        // The Dutch formula does not depend on the reference height.
        EXPECT_EQ(ctx.GetVelocityPressureAtHeight(), ctx.VelocityPressureNEN6702());
        EXPECT_EQ(ctx.GetVelocityPressureAtReferenceHeight(), ctx.VelocityPressureNEN6702());
    }
    // Ties the formula used in the loop to a number worked by hand for the first row; 5.625 is 2.5
    // · 2.25.
    EXPECT_NEAR(0.000625 * std::pow(5.625 * std::log(40.0), 2) * (1 + 7 / std::log(40.0)), 0.77974,
                1e-5);
}

// With d = 3.5 and z0 = 0.7 the logarithm is 0 at z = 4.2. Heights below 4 m are raised to 4 m,
// where L = ln(0.5 / 0.7) = −0.336, and q, proportional to L² + 6.3 · L, would be negative.
TEST(VelocityPressureNEN6702, BuiltUpBelowTheLogarithmsZeroGivesNoPressure) {
    // Up to 4.2 m the logarithm is 0 or negative; the formula would give q <= 0 or NaN.
    for (double z : {0.0, 3.0, 4.0, 4.1, 4.2}) {
        DutchSite s;
        s.builtUp = true;
        s.z = z;
        la::CLastDat holder = DutchHolder(s);
        const double q = CWindLoadContext(&holder).VelocityPressureNEN6702();
        EXPECT_FALSE(std::isnan(q)) << z;
        // Not compared with exactly 0, because at 4.2 m rounding can leave the logarithm a trace
        // above 0.
        EXPECT_LT(q, 1e-6) << z;
        EXPECT_GE(q, 0.0) << z;
    }
}

// An unknown code still fills all four outputs, so the caller never reads unset variables;
// refusing the code is left to the wall check.
TEST(VelocityPressureNEN6702, UnknownAreaGivesParametersOfOne) {
    DutchSite s;
    s.area = 3;
    la::CLastDat holder = DutchHolder(s);
    double c, z0, d, k;
    CWindLoadContext(&holder).GetNENParameters(c, z0, d, k);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(z0, 1.0);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(k, 1.0);
}

// Entered values are returned as they are for both heights. An empty holder and British data have
// no formula and give 0.
TEST(VelocityPressure, SpecifiedValuesNoneAndBritishData) {
    la::CLastDat entered = SpecifiedHolder(0.73, 1.1);
    CWindLoadContext ctx(&entered);
    EXPECT_EQ(ctx.GetVelocityPressureAtHeight(), 0.73);
    EXPECT_EQ(ctx.GetVelocityPressureAtReferenceHeight(), 0.73);

    la::CLastDat none;
    // Pointing the same context at another holder must leave nothing of the 0.73 behind.
    ctx.SetLastDat(&none);
    EXPECT_EQ(ctx.GetVelocityPressureAtHeight(), 0.0);
    EXPECT_EQ(ctx.GetVelocityPressureAtReferenceHeight(), 0.0);

    la::CLastDat british = HolderFromCodes(la::kCountryGB, la::kTypeCountry);
    ASSERT_EQ(british.GetType(), la::kTypeCountry);
    ctx.SetLastDat(&british);
    EXPECT_EQ(ctx.GetVelocityPressureAtHeight(), 0.0);
    EXPECT_EQ(ctx.GetVelocityPressureAtReferenceHeight(), 0.0);

    // Dutch data is no German data and the other way round.
    la::CLastDat dutch = DutchHolder(DutchSite());
    // Each country's formula is called directly on the other's data and has to notice the mismatch
    // itself.
    EXPECT_EQ(CWindLoadContext(&dutch).VelocityPressureDIN1055(10.0), 0.0);
    la::CLastDat german = GermanHolder(GermanSite());
    EXPECT_EQ(CWindLoadContext(&german).VelocityPressureNEN6702(), 0.0);
}

TEST(ReferenceHeight, ByBuildingHeightWidthAndInstallationHeight) {
    struct Case {
        double b, h, z;
        bool useInstallationHeight;
        double expected;
    };
    // For b = 10 and h = 30 the limits are b = 10 and h − b = 20: z = 8 is raised to 10, z = 15
    // stays, and z = 20 already counts to the top part and gives 30. With the flag set z is
    // returned unchanged, as in the first row.
    const Case cases[] = {
        // h > 2b: b near the ground, z in the middle part, h in the top b.
        {10, 30, 25, true, 25},
        {10, 30, 25, false, 30},
        {10, 30, 20, false, 30},
        {10, 30, 15, false, 15},
        {10, 30, 10, false, 10},
        {10, 30, 8, false, 10},
        // b < h <= 2b: b below b, else h.
        {10, 15, 10, false, 10},
        {10, 15, 12, false, 15},
        {10, 20, 12, false, 20},
        // h <= b: h.
        {10, 8, 2, false, 8},
        {10, 8, 8, false, 8},
        {10, 10, 3, false, 10},
    };
    for (const Case& c : cases) {
        GermanSite s;
        s.b = c.b;
        s.h = c.h;
        s.z = c.z;
        la::CLastDat holder = GermanHolder(s);
        EXPECT_DOUBLE_EQ(CWindLoadContext(&holder).ReferenceHeight(c.useInstallationHeight),
                         c.expected)
            << c.b << "/" << c.h << "/" << c.z;
    }
}

// The two getters differ for a low element: at height they use z = 8 m itself, at reference height
// the 10 m to which the rule raises it.
TEST(ReferenceHeight, GermanPressureAtHeightAndAtReferenceHeight) {
    GermanSite s;
    s.b = 10;
    s.h = 30;
    s.z = 8;
    la::CLastDat holder = GermanHolder(s);
    CWindLoadContext ctx(&holder);
    EXPECT_NEAR(ctx.GetVelocityPressureAtHeight(), 1.7 * 0.39 * std::pow(0.8, 0.37), 1e-12);
    EXPECT_NEAR(ctx.GetVelocityPressureAtReferenceHeight(), 0.663, 1e-12); // at b = 10 m
}

TEST(BuildingDimensions, RoundPlanHasNoDepth) {
    GermanSite s;
    s.b = 12;
    s.h = 20;
    s.t = 18;
    la::CLastDat rect = GermanHolder(s);
    double b, h, t;
    CWindLoadContext(&rect).GetBuildingDimensions(b, h, t);
    EXPECT_EQ(b, 12.0);
    EXPECT_EQ(h, 20.0);
    EXPECT_EQ(t, 18.0);
    // The variable t still holds 18 from the first call, so the 0 below shows that it is
    // overwritten for a round plan.
    s.plan = 1;
    la::CLastDat round = GermanHolder(s);
    CWindLoadContext(&round).GetBuildingDimensions(b, h, t);
    EXPECT_EQ(t, 0.0);
}

} // namespace
