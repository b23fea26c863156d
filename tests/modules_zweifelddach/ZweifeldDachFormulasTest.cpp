// The two-span rafter's load case against values worked out by hand.
#include "loads/LoadRecord.h"
#include "modules/common/RoofFormulas.h"
#include "modules/zweifelddach/ZweifeldDachFormulas.h"

#include <gtest/gtest.h>

namespace {

CLoadRecord Wind(double q, double c1, double c2) {
    CLoadRecord r;
    InitLoadRecord(r);
    r.q = q;
    r.cpFirstStrip = c1;
    r.cpSecondStrip = c2;
    return r;
}

// Pitch 30°, dead load 0.5 kN/m², spacings 1 m, spans 3 m + 3 m, pane 1.5 m, f ges 1.5 cm,
// f Sch 1 cm, aluminium, s_k 0.85 kN/m².
ZweifeldDachInput Rafter() {
    ZweifeldDachInput in;
    in.pitch = 30.0;
    in.g = 0.5;
    in.B1 = in.B2 = 1.0;
    in.L1 = in.L2 = 3.0;
    in.L = 1.5;
    in.fGes = 1.5;
    in.fSch = 1.0;
    in.E = 7000.0;
    in.sk = 0.85;
    return in;
}

} // namespace

TEST(ZweifeldDachCase, WorkedLoadCases) {
    // Equal spans (row r = 1: 0.125, 0.07): p = 0.5 + 0.433013 + 0.68 = 1.613013 kN/m² on the
    // mean spacing 1 m; MSt = 0.125 · 1.613013 · 9 = 1.814639 kNm;
    // I = (5 · 1.613013 · 9 - 24 · 1.814639) · 9 / (3840 · 7000 · 1.5) · 10⁷ = 64.8085 cm⁴;
    // M(St) = 181.46 kNcm, M(f) = 0.07 · 1.613013 · 9 · 100 = 101.62 kNcm, W = 181.46 / 8.8.
    // Spans 4 m + 2 m (row (1.9, 2.0]: 0.375, 0.33): MSt = 0.375 · 1.613013 · 4 = 2.419519;
    // I = (5 · 1.613013 · 16 - 24 · 2.419519) · 16 / (3840 · 7000 · 1.5) · 10⁷ = 281.637 cm⁴.
    struct Case {
        const char* name;
        ZweifeldDachInput in;
        unsigned loadCase;
        CLoadRecord wind;
        double I, MSt, Mf, W, fMember, fPane;
    };
    ZweifeldDachInput ratio2 = Rafter();
    ratio2.L1 = 4.0;
    ratio2.L2 = 2.0;
    ZweifeldDachInput lowland = Rafter();
    lowland.L1 = 4.5; // ratio 1.5: 0.219, 0.183
    lowland.lowlandFactor = 2.3;
    ZweifeldDachInput steel = lowland;
    steel.steel = true;
    steel.E = 21000.0;
    ZweifeldDachInput uneven = Rafter();
    uneven.B1 = 1.2;
    uneven.B2 = 0.8;
    ZweifeldDachInput longPane = Rafter();
    longPane.L = 2.5; // (2.5/3)² · 1.5 = 1.0417 > 1 cm: k = 1.0417
    const Case cases[] = {
        {"equal spans", Rafter(), 1, Wind(0.5, 1.0, 1.0), 64.8085461, 181.4639290, 101.6198002,
         20.6209010, 1.5, 0.375},
        {"suction", Rafter(), 2, Wind(0.5, 1.0, 1.0), 2.6914539, 7.5360710, 4.2201998, 0.8563717,
         1.5, 0.375},
        {"ratio 2", ratio2, 1, Wind(0.5, 1.0, 1.0), 281.6371385, 241.9519053, 212.9176767,
         27.4945347, 1.5, 0.2109375},
        // Design snow 0.85 · 2.3 in the moments only; W = 492.16 / 13.6.
        {"lowland", lowland, 1, Wind(0.5, 1.0, 1.0), 437.0202282, 492.1612036, 411.2579920,
         36.1883238, 1.5, 0.1666667},
        {"lowland steel", steel, 1, Wind(0.5, 1.0, 1.0), 145.6734094, 492.1612036, 411.2579920,
         23.4362478, 1.5, 0.1666667},
        // The larger area load of the two sides (c 0.7: 1.463013) on the mean spacing 1 m.
        {"two sides", uneven, 1, Wind(0.5, 0.7, 0.2), 58.7817603, 164.5889290, 92.1698002,
         18.7032874, 1.5, 0.375},
        {"long pane", longPane, 1, Wind(0.5, 1.0, 1.0), 67.5089022, 181.4639290, 101.6198002,
         20.6209010, 1.44, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBerechnungsErgebnis r;
        ASSERT_TRUE(ZweifeldDachLoadCase(c.in, c.loadCase, c.wind, 0.5, r));
        EXPECT_NEAR(r.requiredI, c.I, 1e-5);
        EXPECT_NEAR(r.supportMoment, c.MSt, 1e-5);
        EXPECT_NEAR(r.spanMoment, c.Mf, 1e-5);
        EXPECT_NEAR(r.requiredW, c.W, 1e-5);
        EXPECT_NEAR(r.deflectionAtRequiredI, c.fMember, 1e-6);
        EXPECT_NEAR(r.paneDeflectionAtRequiredI, c.fPane, 1e-6);
        EXPECT_DOUBLE_EQ(r.velocityPressure, 0.5);
        EXPECT_DOUBLE_EQ(r.groundSnowLoad, 0.85);
        EXPECT_DOUBLE_EQ(r.paneDeflectionLimit, 1.0);
        EXPECT_EQ(r.supportForceLower + r.supportForceMiddle + r.supportForceUpper, 0.0);
    }
}

TEST(ZweifeldDachCase, RatiosFromTwoAndAHalfAreRefused) {
    for (double L2 : {1.6, 1.0}) { // 4 / 1.6 = 2.5
        SCOPED_TRACE(L2);
        ZweifeldDachInput in = Rafter();
        in.L1 = 4.0;
        in.L2 = L2;
        CBerechnungsErgebnis r;
        EXPECT_FALSE(ZweifeldDachLoadCase(in, 1, Wind(0.5, 1.0, 1.0), 0.5, r));
    }
    ZweifeldDachInput in = Rafter();
    in.L1 = 4.0;
    in.L2 = 1.61;
    CBerechnungsErgebnis r;
    EXPECT_TRUE(ZweifeldDachLoadCase(in, 1, Wind(0.5, 1.0, 1.0), 0.5, r));
}

TEST(ZweifeldDachCase, TheChosenProfilesStressIsThatOfTheSupportMoment) {
    CBerechnungsErgebnis r;
    ZweifeldDachInput in = Rafter();
    ASSERT_TRUE(ZweifeldDachLoadCase(in, 1, Wind(0.5, 1.0, 1.0), 0.5, r));
    // DA50-100: Ix 95.1569 cm⁴, Wx 19.0314 cm³.
    SetChosenRoofProfile(r, 19.0313802, 95.1569010, 1.5, 3.0);
    EXPECT_NEAR(r.stress, 181.4639290 / 19.0313802, 1e-6); // not M(f) 101.62 / Wx
    EXPECT_NEAR(r.deflection, 1.5 * 64.8085461 / 95.1569010, 1e-6);
    EXPECT_NEAR(r.paneDeflection, 1.5 * 1.5 * r.deflection / 9.0, 1e-9);
}
