// The formulas of the fire-protection doors against values worked out by hand.
#include "modules/ardolit/ArdolitFormulas.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAlu = 7000.0;

struct TransomCase {
    const char* name;
    double H2, B1, B2, B3; // cm
    bool steel;
    double a, W, Bl, M, MA, erfWx, erfIx, allowed;
};

} // namespace

// Three fields B1 = 80, B2 = 120, B3 = 100, H2 = 210: the larger outer field a = B3 = 1.0 m,
// W = 3.0 m, Bl = (1.0 + 1.2) · 0.9 / 2.1 / 2 = 0.471429 kN, M = a Bl, MA = M · 97.7927,
// erf Ix = Bl a (3 W² - 4 a²) / (0.12 W E) = 0.471429 · 100 · 230000 / (0.12 · 300 · 7000)
// = 43.027 cm⁴, allowed (2 a + B2) / 200 = 1.6 cm (not W/200 = 1.5).
// Two fields B1 = 100, B2 = 120: Bl = (a + B2) · 0.9 / W / 2 = 0.45 kN whatever the widths,
// M = a Bl B2 / W = 0.245455 kN·m, erf Ix = a² B2² (Bl / 3) / (W/2 · E) / (100 W) with a and
// B2 in cm = 12.751 cm⁴, allowed W/2 = 1.1 cm.
// No first field: a = B3, three-field formulas with H2 = 250: Bl = 2.2 · 0.9 / 2.5 / 2 = 0.396.
// Steel: E = 21000 divides erf Ix by 3, erf Wx = MA / 14.
TEST(ArdolitTransom, WorkedExamples) {
    const TransomCase cases[] = {
        {"three fields", 210, 80, 120, 100, false, 1.0, 3.0, 0.4714286, 0.4714286, 46.102276,
         5.238895, 43.02721, 1.6},
        {"two fields", 210, 100, 120, 0, false, 1.0, 2.2, 0.45, 0.2454545, 24.545455, 2.789256,
         12.75086, 1.1},
        {"two fields, other widths", 300, 60, 90, 0, false, 0.6, 1.5, 0.45, 0.162, 16.2, 1.840909,
         5.554286, 0.75},
        {"no first field", 250, 0, 120, 100, false, 1.0, 2.2, 0.396, 0.396, 38.725912, 4.400672,
         22.54288, 1.6},
        {"three fields in steel", 210, 80, 120, 100, true, 1.0, 3.0, 0.4714286, 0.4714286,
         46.102276, 3.293020, 14.34240, 1.6},
    };
    for (const TransomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ArdolitTransom t =
            ComputeArdolitTransom(c.H2, c.B1, c.B2, c.B3, c.steel ? 21000.0 : kAlu, c.steel, 0.0);
        EXPECT_NEAR(t.a, c.a, 1e-9);
        EXPECT_NEAR(t.W, c.W, 1e-9);
        EXPECT_NEAR(t.Bl, c.Bl, 1e-6);
        EXPECT_NEAR(t.M, c.M, 1e-6);
        EXPECT_NEAR(t.MA, c.MA, 1e-5);
        EXPECT_NEAR(t.erfWx, c.erfWx, 1e-5);
        EXPECT_NEAR(t.erfIx, c.erfIx, 1e-4);
        EXPECT_NEAR(t.allowedDeflection, c.allowed, 1e-9);
    }
}

// The profile's deflection scales W/200, not the allowed value: T50-140 (Ix 43.318 cm⁴)
// under the three-field transom above: 1.5 · 43.027 / 43.318 = 1.490 cm.
TEST(ArdolitTransom, ProfileDeflectionScalesHalfTheWidth) {
    const ArdolitTransom t = ComputeArdolitTransom(210, 80, 120, 100, kAlu, false, 0.0);
    double f = -1.0;
    ASSERT_TRUE(ArdolitTransomDeflection(t, 43.317708, f));
    EXPECT_NEAR(f, 1.48994, 1e-5);
    EXPECT_FALSE(ArdolitTransomDeflection(t, 0.0, f));
    EXPECT_EQ(f, 0.0);
}

// Refused in this order; H1 = H2 and f = 0 pass; the post is longer than 90 cm; the pane
// limit is 0.1 .. 3 cm.
TEST(ArdolitInputs, RulesInOrder) {
    struct Case {
        double H1, H2, B1, B2, B3, f;
        ArdolitCheck expected;
    } const cases[] = {
        {250, 210, 80, 120, 100, 1.05, ArdolitCheck::ok},
        {90, 50, 80, 120, 0, 1.0, ArdolitCheck::elementTooLow},
        {90.01, 90.01, 80, 120, 0, 1.0, ArdolitCheck::ok},
        // The post must reach above the line load at 90 cm.
        {200, 90, 80, 120, 0, 1.0, ArdolitCheck::postBelowLoad},
        {200, 50, -1, 120, 0, 1.0, ArdolitCheck::postBelowLoad},
        {-5, 0, 0, 0, 0, 9.0, ArdolitCheck::elementTooLow},
        {200, 200.5, 80, 0, 0, 1.0, ArdolitCheck::h1BelowH2},
        {200, 200, 80, 0, 0, 1.0, ArdolitCheck::ok},
        {200, 0, 80, 0, 0, 1.0, ArdolitCheck::transomHeight},
        {200, -10, 80, 0, 0, 1.0, ArdolitCheck::transomHeight},
        {200, 0, 0, 0, 0, 9.0, ArdolitCheck::transomHeight},
        {200, 150, 0, 0, 0, 1.0, ArdolitCheck::widths},
        {200, 150, -1, 120, 100, 1.0, ArdolitCheck::widths},
        {200, 150, 80, 120, -0.5, 1.0, ArdolitCheck::widths},
        {200, 150, 80, 0, 0, 0.0, ArdolitCheck::ok},
        {200, 150, 80, 0, 0, 0.1, ArdolitCheck::ok},
        {200, 150, 80, 0, 0, 3.0, ArdolitCheck::ok},
        {200, 150, 80, 0, 0, 0.09, ArdolitCheck::paneDeflection},
        {200, 150, 80, 0, 0, 3.2, ArdolitCheck::paneDeflection},
        {200, 150, 80, 0, 0, -1.0, ArdolitCheck::paneDeflection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H1 << " " << c.H2 << " " << c.B1 << " " << c.B2 << " "
                                        << c.B3 << " " << c.f);
        EXPECT_EQ(CheckArdolitInputs(c.H1, c.H2, c.B1, c.B2, c.B3, c.f), c.expected);
    }
}

TEST(ArdolitInputs, ProposedPaneDeflectionIsH2Over200UpTo15mm) {
    EXPECT_DOUBLE_EQ(ProposedPaneDeflection(250.0), 1.25);
    EXPECT_DOUBLE_EQ(ProposedPaneDeflection(300.0), 1.5);
    EXPECT_DOUBLE_EQ(ProposedPaneDeflection(400.0), 1.5);
    EXPECT_DOUBLE_EQ(ProposedPaneDeflection(0.0), 0.0);
}

// The post's chosen profile: stress M(f)/W, deflection scaled by I, the pane as the member.
TEST(ArdolitPost, ChosenProfileValues) {
    CBerechnungsErgebnis R;
    R.spanMoment = 51.428571;
    R.requiredI = 25.484694;
    R.deflectionAtRequiredI = 1.05;
    SetArdolitPostProfileValues(R, 10.552083, 26.380208);
    EXPECT_NEAR(R.stress, 4.87378, 1e-5);
    EXPECT_NEAR(R.deflection, 1.01436, 1e-5);
    EXPECT_DOUBLE_EQ(R.paneDeflection, R.deflection);

    CBerechnungsErgebnis none;
    none.spanMoment = 10.0;
    SetArdolitPostProfileValues(none, 0.0, 0.0);
    EXPECT_EQ(none.stress, 0.0);
    EXPECT_EQ(none.deflection, 0.0);
}
