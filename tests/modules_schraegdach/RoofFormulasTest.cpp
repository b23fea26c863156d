// The sloped-roof rafter's formulas against values worked out by hand: lengths at the pitch,
// the snow drift at a higher wall, the glazing hints and whole load cases.
#include "loads/LoadRecord.h"
#include "modules/common/RoofFormulas.h"
#include "modules/schraegdach/SchraegdachFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The wind of specified load data: q and one coefficient for both sides.
CLoadRecord Wind(double q, double c1, double c2) {
    CLoadRecord r;
    InitLoadRecord(r);
    r.q = q;
    r.cpFirstStrip = c1;
    r.cpSecondStrip = c2;
    return r;
}

// Pitch 30°, dead load 0.5 kN/m², spacings 1 m, rafter 4 m, pane 2 m, f ges 2 cm (L/200),
// f Sch 1 cm, aluminium, s_k 0.85 kN/m² (zone 2 at 0 m).
SchraegdachInput Rafter() {
    SchraegdachInput in;
    in.pitch = 30.0;
    in.g = 0.5;
    in.B1 = in.B2 = 1.0;
    in.DFL = 4.0;
    in.L = 2.0;
    in.fGes = 2.0;
    in.fSch = 1.0;
    in.E = 7000.0;
    in.sk = 0.85;
    return in;
}

const std::wstring kVertikal = L"Vertikalfassade gem. TRLV.";
const std::wstring kUeberkopf = L"Zusätzl. Regeln für Überkopfverglasungen beachten !";
const std::wstring kAllseitig = L"\nVSG u. TVG -Scheiben allseitig lagern (s. Punkt 3.2 der TRLV).";

} // namespace

TEST(RoofLengths, ProjectionAndRafterAtThePitchAndZeroWhenVertical) {
    const struct {
        double length, pitch, projected, rafter;
    } cases[] = {
        {4.0, 0.0, 4.0, 4.0},      {4.0, 30.0, 3.4641016, 4.6188022}, // 4 · cos 30°, 4 / cos 30°
        {4.0, 60.0, 2.0, 8.0},     {4.0, 90.0, 0.0, 0.0},
        {2.5, 89.99995, 0.0, 0.0}, // |cos| below 1e-6 counts as vertical
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_NEAR(ProjectedLength(c.length, c.pitch), c.projected, 1e-6);
        EXPECT_NEAR(RafterLength(c.length, c.pitch), c.rafter, 1e-6);
    }
    // Never a tiny negative projection at 90°.
    EXPECT_EQ(ProjectedLength(4.0, 90.0), 0.0);
    EXPECT_FALSE(std::signbit(ProjectedLength(4.0, 90.0)));
}

TEST(RoofDrift, CoefficientsOfTheWallStep) {
    // Sliding share: µ1(α) · b1 / 2 / ls, nothing up to 15° or without snow.
    EXPECT_EQ(SnowDriftSlideCoefficient(15.0, 10.0, 5.0, 1.0), 0.0);
    EXPECT_NEAR(SnowDriftSlideCoefficient(15.1, 10.0, 5.0, 1.0), 0.8, 1e-12);
    EXPECT_NEAR(SnowDriftSlideCoefficient(45.0, 10.0, 5.0, 1.0), 0.4, 1e-12); // µ1 = 0.4
    EXPECT_EQ(SnowDriftSlideCoefficient(70.0, 10.0, 5.0, 1.0), 0.0);
    EXPECT_EQ(SnowDriftSlideCoefficient(45.0, 10.0, 5.0, 0.0), 0.0);
    // α 30°, b1 8 m, GFL 3.4641 m, h 1 m, ls 5 m, s_k 0.85: slide 0.8 · 8 / 2 / 5 = 0.64;
    // wind min(11.4641 / 2, |2 / 0.85 - 0.64|) = 1.712941; together 2.352941, inside
    // 0.8 .. 4.0 (DIN 1055-5:2005, 4.2.7).
    EXPECT_NEAR(SnowDriftWindCoefficient(30.0, 8.0, 3.4641016, 1.0, 5.0, 0.85), 1.7129412, 1e-6);
    EXPECT_NEAR(SnowDriftCoefficient(30.0, 8.0, 3.4641016, 1.0, 5.0, 0.85), 2.3529412, 1e-6);
    // Flat roofs, b1 = b2 = 10 m beside a 2 m wall, s_k 0.85: no sliding share;
    // min(20 / 4, 4 / 0.85) = 4.705882, lowered to 4.0.
    EXPECT_DOUBLE_EQ(SnowDriftCoefficient(0.0, 10.0, 10.0, 2.0, 5.0, 0.85), 4.0);
    // A small wall under much snow: 2 · 0.5 / 10 = 0.1, raised to 0.8.
    EXPECT_DOUBLE_EQ(SnowDriftCoefficient(0.0, 8.0, 3.0, 0.5, 5.0, 10.0), 0.8);
}

TEST(RoofDrift, LoadAndMomentAtTheWall) {
    const double gfl = 3.4641016163;
    const struct {
        const char* name;
        bool on;
        double h, alpha, b1, GFL, DFL, sk;
        double atWall, atEnd, moment;
    } cases[] = {
        // µ4 2.352941: Δs = 0.85 · 2.352941 - 0.8 · 0.85 = 1.32; Δs,end = 1.32 · (5 -
        // 3.4641) / 5 = 0.405477; c = 0.21 · 0.405477 / 1.32 + 7.79 = 7.854508;
        // Md = 16 · 1.725477 / 2 / 7.854508 = 1.757439 kNm per metre.
        {"wall 1 m", true, 1.0, 30.0, 8.0, gfl, 4.0, 0.85, 1.32, 0.4054772, 1.7574389},
        // The flat roofs at a 2 m wall: ls = 5 m, µ4 = 4.0, Δs = 0.85 · 4 - 0.68 = 2.72 (with
        // the old upper limit 2.0 only 1.02); GFL 10 m past ls: Md = 100 · 2.72 / 2 / 7.79.
        {"flat 2 m", true, 2.0, 0.0, 10.0, 10.0, 10.0, 0.85, 2.72, 0.0, 17.4582798},
        // h 0.5: ls = 5 m (2 h raised); µ4 = min(5.46, 2/0.85 - 0.64) + 0.64 = 1.176471.
        {"wall 0.5 m", true, 0.5, 30.0, 8.0, gfl, 4.0, 0.85, 0.32, 0.0982975, 0.4260458},
        {"wall 0.49 m", true, 0.49, 30.0, 8.0, gfl, 4.0, 0.85, 0.0, 0.0, 0.0},
        {"box off", false, 1.0, 30.0, 8.0, gfl, 4.0, 0.85, 0.0, 0.0, 0.0},
        {"no snow", true, 1.0, 30.0, 8.0, gfl, 4.0, 0.0, 0.0, 0.0, 0.0},
        // µ4 held at 0.8: no additional load.
        {"mu4 0.8", true, 0.5, 0.0, 8.0, 3.0, 4.0, 10.0, 0.0, 0.0, 0.0},
        // GFL beyond ls = 5 m: the drift ends on the roof (Δs,end 0), divisor 7.79;
        // µ4 = min(8, 2) = 2, Δs = 1.2, Md = 49 · 1.2 / 2 / 7.79 = 3.774069.
        {"GFL past ls", true, 1.0, 10.0, 10.0, 6.0, 7.0, 1.0, 1.2, 0.0, 3.7740693},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoofDrift d = ComputeRoofDrift(c.on, c.h, c.alpha, c.b1, c.GFL, c.DFL, c.sk);
        EXPECT_NEAR(d.atWall, c.atWall, 1e-6);
        EXPECT_NEAR(d.atEnd, c.atEnd, 1e-6);
        EXPECT_NEAR(d.moment, c.moment, 1e-6);
    }
}

TEST(RoofGlazing, HintsByPitchPaneAndSpacing) {
    const struct {
        double pitch, L, B1, B2;
        std::wstring text;
    } cases[] = {
        {80.0, 1.0, 1.0, 1.0, L""},
        {80.0, 1.2, 1.2, 1.2, L""}, // 1.2 exactly: neither hint
        {80.01, 1.0, 1.0, 1.0, kVertikal},
        {80.0, 1.21, 1.0, 1.0, kUeberkopf},
        {30.0, 1.0, 1.0, 1.3, kUeberkopf + kAllseitig},
        {85.0, 2.0, 1.3, 1.0, kVertikal + kAllseitig},
        // Between 1.2 and its single-precision value only the second hint applies.
        {30.0, 1.0, 1.20000001, 1.0, kAllseitig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.L << " " << c.B1 << " " << c.B2);
        EXPECT_EQ(GlazingHints(c.pitch, c.L, c.B1, c.B2), c.text);
    }
}

TEST(SchraegdachCase, WorkedLoadCases) {
    // Pressure: p = q c + g cos µ + µ1 s_k = 0.5 + 0.433013 + 0.8 · 0.85 = 1.613013 kN/m²;
    // w = p · 1 m / 2 = 0.806506 kN/m per side;
    // I = 2 · 5 · 0.806506 · 4⁴ / (384 · 7000 · 2) · 10⁶ = 384.0506 cm⁴;
    // M(f) = 2 · 4² · 100 · 0.806506 / 8 = 322.6025 kNcm; W = 322.6025 / 8.8 = 36.6594 cm³.
    // Suction: p = |0.5 - 0.433013| = 0.066987, no snow.
    const RoofDrift none;
    const RoofDrift drift{1.02, 0.3133232703, 1.3580209640};
    struct Case {
        const char* name;
        SchraegdachInput in;
        unsigned loadCase;
        CLoadRecord wind;
        RoofDrift drift;
        double I, Mf, W, fMember, fPane;
    };
    SchraegdachInput lowland = Rafter();
    lowland.lowlandFactor = 2.3;
    SchraegdachInput steel = lowland;
    steel.E = 21000.0;
    steel.steel = true;
    SchraegdachInput longPane = Rafter();
    longPane.L = 3.0;
    SchraegdachInput uneven = Rafter();
    uneven.B1 = 1.2;
    uneven.B2 = 0.8;
    const Case cases[] = {
        {"pressure", Rafter(), 1, Wind(0.5, 1.0, 1.0), none, 384.0506433, 322.6025404, 36.6593796,
         2.0, 0.5},
        {"suction", Rafter(), 2, Wind(0.5, 1.0, 1.0), none, 15.9493567, 13.3974596, 1.5224386, 2.0,
         0.5},
        // Design snow 0.85 · 2.3 in the moment only: p' = 2.497013; W = 499.4025 / 13.6.
        {"lowland", lowland, 1, Wind(0.5, 1.0, 1.0), none, 384.0506433, 499.4025404, 36.7207750,
         2.0, 0.5},
        {"lowland steel", steel, 1, Wind(0.5, 1.0, 1.0), none, 128.0168811, 499.4025404, 23.7810734,
         2.0, 0.5},
        // Drift: I + 2 · 5 · 0.666662 · 4⁴ / (768 · 7000 · 2) · 10⁶ = 542.7796;
        // M(f) + 135.8021.
        {"pressure with drift", Rafter(), 1, Wind(0.5, 1.0, 1.0), drift, 542.7796041, 458.4046368,
         52.0914360, 2.0, 0.5},
        // Suction: the drift stays out of I but its moment counts.
        {"suction with drift", Rafter(), 2, Wind(0.5, 1.0, 1.0), drift, 15.9493567, 149.1995560,
         16.9544950, 2.0, 0.5},
        // Pane 3 m: (3/4)² · 2 = 1.125 > 1 cm, k = 1.125, f ges / k = 1.7778.
        {"long pane", longPane, 1, Wind(0.5, 1.0, 1.0), none, 432.0569738, 322.6025404, 36.6593796,
         1.7777778, 1.0},
        // Each side with its own coefficient and half its spacing.
        {"two sides", uneven, 1, Wind(0.5, 0.7, 0.2), none, 324.5268338, 272.6025404, 30.9775614,
         2.0, 0.5},
        // No wind data: the record stays empty and only dead load and snow act.
        {"no wind", Rafter(), 1, Wind(0.0, 0.0, 0.0), none, 265.0030243, 222.6025404, 25.2957432,
         2.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CBerechnungsErgebnis r = SchraegdachLoadCase(c.in, c.loadCase, c.wind, c.drift, 0.5);
        EXPECT_NEAR(r.requiredI, c.I, 1e-5);
        EXPECT_NEAR(r.spanMoment, c.Mf, 1e-5);
        EXPECT_NEAR(r.requiredW, c.W, 1e-5);
        EXPECT_NEAR(r.deflectionAtRequiredI, c.fMember, 1e-6);
        EXPECT_NEAR(r.paneDeflectionAtRequiredI, c.fPane, 1e-6);
        EXPECT_DOUBLE_EQ(r.velocityPressure, 0.5);
        EXPECT_DOUBLE_EQ(r.groundSnowLoad, c.in.sk);
        EXPECT_DOUBLE_EQ(r.paneDeflectionLimit, c.in.fSch);
        EXPECT_EQ(r.supportMoment, 0.0);
        EXPECT_EQ(r.supportForceLower + r.supportForceMiddle + r.supportForceUpper, 0.0);
        EXPECT_TRUE(r.text.empty());
    }
}

TEST(SchraegdachCase, ChosenProfileValues) {
    CBerechnungsErgebnis r =
        SchraegdachLoadCase(Rafter(), 1, Wind(0.5, 1.0, 1.0), RoofDrift{}, 0.5);
    // DA50-170 (box2 50 x 170 x 3): Ix 429.7471 cm⁴, Wx 50.5585 cm³.
    SetChosenRoofProfile(r, 50.5584824, 429.7471, 2.0, 4.0);
    EXPECT_NEAR(r.stress, 322.6025404 / 50.5584824, 1e-6);         // 6.3808 kN/cm²
    EXPECT_NEAR(r.deflection, 2.0 * 384.0506433 / 429.7471, 1e-6); // 1.7873 cm
    EXPECT_NEAR(r.paneDeflection, 2.0 * 2.0 * r.deflection / 16.0, 1e-9);
    // A profile without section values leaves them at 0.
    CBerechnungsErgebnis empty = r;
    empty.stress = empty.deflection = empty.paneDeflection = 0.0;
    SetChosenRoofProfile(empty, 0.0, 0.0, 2.0, 4.0);
    EXPECT_EQ(empty.stress, 0.0);
    EXPECT_EQ(empty.deflection, 0.0);
}
