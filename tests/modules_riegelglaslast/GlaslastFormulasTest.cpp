// The glass-load formulas by hand-worked cases, the record made from the page's inputs and the
// checks that refuse inputs the formulas cannot take.
#include "core/Werkstoff.h"
#include "modules/riegelglaslast/RiegelGlaslastFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the glass-load calculation on plain numbers, without opening a dialog.
// MakeGlaslastParameter turns page units into a record, ComputeGlaslast turns a record with E and
// g into the required Iy and the two deflection shares, and ProfileDeflection scales the allowed
// deflection to the Iy of an actual profile. CheckGlaslastInputs works on the page's inputs and
// names the field at fault. Record fills a parameter directly in the units of the formulas, with
// a, l and f in metres, so the formula cases do not depend on the page conversion.
GlaslastParameter Record(double P, double a, double l, double f, double psi, double sinAlpha) {
    GlaslastParameter p;
    p.P = P;
    p.a = a;
    p.l = l;
    p.f = f;
    p.psi = psi;
    p.sinAlpha = sinAlpha;
    return p;
}

} // namespace

// Each case worked by hand: K = 1250 / (3 E f); point term (3 l² - 4 a²) P a K ψ sin α; own
// weight term l⁴ g 0.3125 K sin α; the deflection shares f · term / required Iy.
TEST(GlaslastFormulas, RequiredIyAndDeflectionSharesOfHandWorkedCases) {
    // The factor is pi / 180 cut to ten decimals. At 60 degrees the angle is off by about 1e-9
    // rad, far below the tolerance of 1e-5 on the terms.
    const double sin60 = std::sin(60.0 * 0.0174532925);
    struct Case {
        const char* name;
        GlaslastParameter p;
        double E, g;
        // The two terms are in cm⁴, while the shares glass and own are in metres like f, hence the
        // much tighter tolerance on them below.
        double pointTerm, ownTerm, glass, own;
    } cases[] = {
        // K = 1250 / 84; 11 · 0.5 · K = 81.845 cm⁴; no own weight: the glass takes all of f.
        {"two point loads alone", Record(1.0, 0.5, 2.0, 0.004, 1.0, 1.0), 7000.0, 0.0, 81.845238,
         0.0, 0.004, 0.0},
        // 16 · 0.1 · 0.3125 · 1250 / 84 = 7.440 cm⁴; no pane: the own weight takes all of f.
        {"own weight alone", Record(0.0, 0.5, 2.0, 0.004, 1.0, 1.0), 7000.0, 0.1, 0.0, 7.440476,
         0.0, 0.004},
        // K = 1250 / 63; 6.66 · 0.75 · 0.15 · K = 14.866; 5.0625 · 0.011236 · 0.3125 · K =
        // 0.3527; f shares 0.003 · 14.866 / 15.219 and 0.003 · 0.3527 / 15.219.
        {"pane of 1.5 x 2.0 m, 20 mm, on 1.5 m", Record(0.75, 0.15, 1.5, 0.003, 1.0, 1.0), 7000.0,
         0.011236, 14.866071, 0.352693, 0.0029304755, 0.0000695245},
        // Steel, cross carrier and 60°: K = 1250 / 252; 11.96 · 0.05 · K · 0.8 · 0.8660 = 2.0551;
        // 16 · 0.05 · 0.3125 · K · 0.8660 = 1.0739.
        {"steel, cross carrier, 60 degrees", Record(0.5, 0.1, 2.0, 0.004, 0.8, sin60), 21000.0,
         0.05, 2.055092, 1.073940, 0.0026271280, 0.0013728720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GlaslastResult r = ComputeGlaslast(c.p, c.E, c.g);
        EXPECT_NEAR(r.pointTerm, c.pointTerm, 1e-5);
        EXPECT_NEAR(r.ownWeightTerm, c.ownTerm, 1e-5);
        EXPECT_NEAR(r.requiredIy, c.pointTerm + c.ownTerm, 1e-5);
        EXPECT_NEAR(r.glassDeflection, c.glass, 1e-9);
        EXPECT_NEAR(r.ownWeightDeflection, c.own, 1e-9);
        // Both shares are divided by the same sum of terms, so together they must give back f
        // whatever the loads are. In the third case 0.0029304755 + 0.0000695245 = 0.003.
        EXPECT_NEAR(r.glassDeflection + r.ownWeightDeflection, c.p.f, 1e-12);
    }
}

TEST(GlaslastFormulas, TermsUseTheCurrentMaterialAndShrinkWithTheCarrierAndThePitch) {
    CWerkstoff& material = CWerkstoff::GetInstance();
    // PointLoadTerm takes no E and reads it from the material singleton, which outlives this test.
    // The type is therefore saved here and put back after the two checks; EXPECT does not leave
    // the test early, so the restoring line is reached even when a check fails.
    const int32_t before = material.GetTyp();
    const GlaslastParameter p = Record(1.0, 0.5, 2.0, 0.004, 1.0, 1.0);
    material.SetTyp(0);
    EXPECT_NEAR(p.PointLoadTerm(), 81.845238, 1e-5);
    material.SetTyp(1); // steel: a third of aluminium's term
    EXPECT_NEAR(p.PointLoadTerm(), 81.845238 / 3.0, 1e-5);
    material.SetTyp(before);

    // The reference has psi = 1, sin α = 1 and an own weight above zero, so that both terms count:
    // 81.845 and 16 · 0.05 · 0.3125 · 1250 / 84 = 3.720 cm⁴.
    const GlaslastResult plain = ComputeGlaslast(p, 7000.0, 0.05);
    const GlaslastResult carrier =
        ComputeGlaslast(Record(1.0, 0.5, 2.0, 0.004, 0.8, 1.0), 7000.0, 0.05);
    // psi belongs to the point term alone: it drops to 0.8 · 81.845 = 65.476 cm⁴ while the own
    // weight term stays at 3.720.
    EXPECT_NEAR(carrier.pointTerm, 0.8 * plain.pointTerm, 1e-9);
    EXPECT_NEAR(carrier.ownWeightTerm, plain.ownWeightTerm, 1e-12);
    const double sin60 = std::sin(60.0 * 0.0174532925);
    const GlaslastResult roof =
        ComputeGlaslast(Record(1.0, 0.5, 2.0, 0.004, 1.0, sin60), 7000.0, 0.05);
    // sin α is a factor of both terms and so of their sum: 0.8660 · 85.565 = 74.102 cm⁴.
    EXPECT_NEAR(roof.requiredIy, sin60 * plain.requiredIy, 1e-9);
}

TEST(GlaslastFormulas, TheRecordTakesThePageUnits) {
    // The page mixes units: pitch in degrees, pane and transom in metres, deflection and glass
    // thickness in millimetres, block distance in centimetres. A wrong power of ten in one of them
    // would show in the values below.
    GlaslastInputs in;
    in.pitch = 60.0;
    in.paneWidth = 1.5;
    in.deflectionMm = 3.0;
    in.glassThickness = 20.0;
    in.paneHeight = 2.0;
    in.blockDistance = 15.0;
    in.transomLength = 1.6;
    GlaslastParameter p = MakeGlaslastParameter(in);
    EXPECT_DOUBLE_EQ(p.f, 0.003);
    EXPECT_DOUBLE_EQ(p.a, 0.15);
    EXPECT_DOUBLE_EQ(p.l, 1.6);
    EXPECT_DOUBLE_EQ(p.P, 0.75); // half of 1.5 · 2.0 · 0.020 · 25 kN
    EXPECT_NEAR(p.sinAlpha, std::sqrt(3.0) / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.psi, 1.0);
    in.crossCarrier = true;
    in.pitch = 90.0;
    p = MakeGlaslastParameter(in);
    EXPECT_DOUBLE_EQ(p.psi, 0.8);
    EXPECT_NEAR(p.sinAlpha, 1.0, 1e-12);

    // 26.5 · 4.24 = 112.36, and the factor 1e-4 from cm² to m² gives 0.011236 kN/m.
    EXPECT_NEAR(ProfileOwnWeight(26.5, 4.24), 0.011236, 1e-12);
    EXPECT_NEAR(SteelOwnWeight(10.0), 0.079, 1e-12);
    // Half the own weight over 1.5 m, 0.011236 · 1.5 / 2 = 0.008427, comes on top of 0.75. In the
    // next check the own weight is zero and the last argument of 0.5 halves 0.75 to 0.375.
    EXPECT_NEAR(GlaslastSupportForce(0.011236, 1.5, 1.5, 1.0), 0.758427, 1e-9);
    EXPECT_NEAR(GlaslastSupportForce(0.0, 1.5, 1.5, 0.5), 0.375, 1e-12);
}

// The length goes in as metres and the limit comes out as millimetres: 1200 / 500 = 2.4. At 1.5 m
// the quotient just reaches 3.0, and at 1.6 m it would be 3.2 and is capped.
TEST(GlaslastFormulas, ProposedDeflectionIsLOver500UpTo3Mm) {
    EXPECT_DOUBLE_EQ(DefaultDeflectionLimit(1.2), 2.4);
    EXPECT_DOUBLE_EQ(DefaultDeflectionLimit(1.5), 3.0);
    EXPECT_DOUBLE_EQ(DefaultDeflectionLimit(1.6), 3.0);
}

// A zero moment of inertia, required or actual, gives no number at all rather than an
// infinite or NaN deflection.
TEST(GlaslastFormulas, ZeroMomentsOfInertiaAreGuarded) {
    // With P and g both zero each share would be f · 0 / 0, so the shares must come out as 0
    // instead of NaN.
    const GlaslastResult none =
        ComputeGlaslast(Record(0.0, 0.1, 1.0, 0.003, 1.0, 1.0), 7000.0, 0.0);
    EXPECT_EQ(none.requiredIy, 0.0);
    EXPECT_EQ(none.glassDeflection, 0.0);
    EXPECT_EQ(none.ownWeightDeflection, 0.0);

    const GlaslastParameter p = Record(0.75, 0.15, 1.5, 0.003, 1.0, 1.0);
    // The start value is one no deflection can have. It must survive the three refused calls,
    // which shows that a refusal leaves the output alone.
    double deflection = -1.0;
    EXPECT_FALSE(ProfileDeflection(p, 15.2, 0.0, deflection));
    EXPECT_FALSE(ProfileDeflection(p, 15.2, -2.0, deflection));
    // NaN needs its own case because each ordered comparison with it is false, so a guard asking
    // only for Iy <= 0 would let it through.
    EXPECT_FALSE(ProfileDeflection(p, 15.2, std::nan(""), deflection));
    EXPECT_EQ(deflection, -1.0);
    // The allowed deflection shrinks by required over actual Iy: 0.003 · 15.218764 / 17.08 =
    // 0.002673 m.
    ASSERT_TRUE(ProfileDeflection(p, 15.218764, 17.08, deflection));
    EXPECT_NEAR(deflection, 0.0026730850, 1e-9);

    // A profile whose Iy equals the required one exactly is listed, and never deflects more
    // than allowed.
    EXPECT_TRUE(IsSufficientGlaslastProfile(15.2, 15.2));
    EXPECT_FALSE(IsSufficientGlaslastProfile(15.19, 15.2));
    ASSERT_TRUE(ProfileDeflection(p, 15.2, 15.2, deflection));
    EXPECT_DOUBLE_EQ(deflection, p.f);
}

TEST(GlaslastFormulas, InputChecksRefuseWhatCannotBeCalculated) {
    namespace id = glaslast_ids;
    GlaslastInputs good;
    // The upper end of the accepted pitch range, 60 to 90 degrees. Below 60 the cases bracket the
    // tolerance: 5e-7 short is accepted, 1e-5 short is refused.
    good.pitch = 90.0;
    good.paneWidth = 1.5;
    good.deflectionMm = 3.0;
    good.glassThickness = 20.0;
    good.paneHeight = 2.0;
    // In centimetres, against widths in metres: the middle of 1.5 m is 75, which is still
    // accepted, and 75.01 is not.
    good.blockDistance = 15.0;
    good.transomLength = 1.5;
    struct Case {
        const char* name;
        void (*change)(GlaslastInputs&);
        double ownWeight;
        // When false, the own weight is not checked, so 0.0 passes; when true, the same 0.0 is
        // refused.
        bool ownWeightUsed;
        GlaslastCheck check;
        int field;
    } cases[] = {
        {"all given", [](GlaslastInputs&) {}, 0.02, true, GlaslastCheck::ok, 0},
        {"no transom length", [](GlaslastInputs& i) { i.transomLength = 0.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kTransomLength},
        {"no allowed deflection", [](GlaslastInputs& i) { i.deflectionMm = 0.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kDeflection},
        {"negative setting blocks", [](GlaslastInputs& i) { i.blockDistance = -5.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kBlockDistance},
        {"no pane width", [](GlaslastInputs& i) { i.paneWidth = 0.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kPaneWidth},
        {"negative pane height", [](GlaslastInputs& i) { i.paneHeight = -2.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kPaneHeight},
        {"no glass", [](GlaslastInputs& i) { i.glassThickness = 0.0; }, 0.02, true,
         GlaslastCheck::notPositive, id::kGlassThickness},
        {"no own weight for series 0", [](GlaslastInputs&) {}, 0.0, true,
         GlaslastCheck::notPositive, id::kOwnWeight},
        {"own weight of the profiles", [](GlaslastInputs&) {}, 0.0, false, GlaslastCheck::ok, 0},
        {"pitch 59.99999", [](GlaslastInputs& i) { i.pitch = 59.99999; }, 0.02, true,
         GlaslastCheck::pitch, id::kPitch},
        {"pitch within the tolerance", [](GlaslastInputs& i) { i.pitch = 59.9999995; }, 0.02, true,
         GlaslastCheck::ok, 0},
        {"pitch above 90", [](GlaslastInputs& i) { i.pitch = 90.00001; }, 0.02, true,
         GlaslastCheck::pitch, id::kPitch},
        {"cross carrier over 3 m",
         [](GlaslastInputs& i) {
             // The limit concerns the pane width and not the transom: 3.01 m is refused here,
             // while the next case passes with 3.0 m on the same 3.5 m transom.
             i.crossCarrier = true;
             i.transomLength = 3.5;
             i.paneWidth = 3.01;
         },
         0.02, true, GlaslastCheck::crossCarrierSpan, id::kPaneWidth},
        {"cross carrier at 3 m",
         [](GlaslastInputs& i) {
             i.crossCarrier = true;
             i.transomLength = 3.5;
             i.paneWidth = 3.0;
         },
         0.02, true, GlaslastCheck::ok, 0},
        {"setting blocks at the middle", [](GlaslastInputs& i) { i.blockDistance = 75.0; }, 0.02,
         true, GlaslastCheck::ok, 0},
        {"setting blocks past the middle", [](GlaslastInputs& i) { i.blockDistance = 75.01; }, 0.02,
         true, GlaslastCheck::blockDistance, id::kBlockDistance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh copy, so one bad input cannot carry over and hide the check
        // the next case is meant to reach.
        GlaslastInputs in = good;
        c.change(in);
        const GlaslastCheckResult r = CheckGlaslastInputs(in, c.ownWeight, c.ownWeightUsed);
        EXPECT_EQ(r.check, c.check);
        EXPECT_EQ(r.field, c.field);
    }
}
