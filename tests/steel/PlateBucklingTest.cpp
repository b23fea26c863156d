#include "steel/ItemDoppelTProfil.h"
#include "steel/ItemKastenProfil.h"
#include "steel/ItemTProfil.h"
#include "steel/ItemTRProfil.h"
#include "steel/ItemUProfil.h"
#include "steel/NachweisDoppelT.h"
#include "steel/NachweisKasten.h"
#include "steel/NachweisT.h"
#include "steel/NachweisTR.h"
#include "steel/NachweisU.h"
#include "steel/PlateBuckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PlateRules, StressRatio) {
    struct {
        double a, b, psi;
    } cases[] = {{100, 50, 0.5},   {100, -50, -0.5}, {100, 0, 0.0},
                 {-100, -50, 0.5}, {50, 100, 0.5},   {-50, 100, -0.5},
                 {0, -20, 0.0},    {0, 0, 0.0},      {30, 30, 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PlateStressRatio(c.a, c.b), c.psi) << c.a << " " << c.b;
}

TEST(PlateRules, BucklingFactors) {
    // Internal plate: 8.2/(psi + 1.05) above 0, 7.81 − 6.2 psi + 9.72 psi² from 0 down.
    struct {
        double psi, k;
    } internal[] = {{1.0, 4.0}, {0.5, 8.2 / 1.55}, {0.0, 7.81}, {-0.5, 13.34}, {-1.0, 23.73}};
    for (const auto& c : internal)
        EXPECT_NEAR(InternalBucklingFactor(c.psi), c.k, 1e-12) << c.psi;

    // One free edge: (psi, free-edge stress, supported-edge stress, zero tolerance,
    // comparison tolerance).
    struct {
        double psi, sFree, sSupp, zeroTol, cmpTol, k;
    } free[] = {
        {1.0, 100, 100, 0, 0, 0.43},
        {1.0 + 5e-7, 100, 100, 0, 0, 0.43},
        // psi 0.5, free edge less compressed: 0.578 / 0.84; more compressed: the polynomial.
        {0.5, 50, 100, 0, 0, 0.578 / 0.84},
        {0.5, 100, 50, 0, 0, 0.57 - 0.105 + 0.0175},
        // Within the comparison tolerance the free edge does not count as less compressed.
        {0.5, 100 - 5e-7, 100, 0, 1e-6, 0.4825},
        {0.5, 100 - 5e-7, 100, 0, 0, 0.578 / 0.84},
        {0.0, 0, 100, 0, 0, 1.7},
        {0.0, 100, 0, 0, 0, 0.57},
        {-0.5, -50, 100, 0, 0, 1.7 + 2.5 + 4.275},
        {-0.5, 100, -50, 0, 0, 0.57 + 0.105 + 0.0175},
        // |psi| within the zero tolerance takes the constants; without it the polynomial.
        {5e-7, 0, 100, 1e-6, 0, 1.7},
        {5e-7, 0, 100, 0, 0, 1.7 - 5 * 5e-7 + 17.1 * 25e-14},
        {-5e-7, 100, 0, 1e-6, 0, 0.57},
    };
    for (const auto& c : free)
        EXPECT_NEAR(FreeEdgeBucklingFactor(c.psi, c.sFree, c.sSupp, c.zeroTol, c.cmpTol), c.k,
                    1e-12)
            << c.psi << " " << c.sFree << " " << c.sSupp;
    EXPECT_NE(FreeEdgeBucklingFactor(5e-7, 0, 100, 0, 0), 1.7);
}

TEST(PlateRules, SlendernessAndReduction) {
    // Euler stress 189800·(t/c)²: t 10, c 20 gives 47450; in proportion to E.
    EXPECT_DOUBLE_EQ(PlateEulerStress(10, 20, 210000), 47450.0);
    EXPECT_NEAR(PlateEulerStress(10, 20, 170000), 47450.0 * 17.0 / 21.0, 1e-9);

    EXPECT_DOUBLE_EQ(FlooredPlateSlenderness(100, 4, 1000), 0.673);
    EXPECT_DOUBLE_EQ(FlooredPlateSlenderness(-100, 4, 1000), 0.673);
    EXPECT_NEAR(FlooredPlateSlenderness(40000, 4, 1000), std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(GuardedPlateSlenderness(0, 4, 1000), std::sqrt(1e-17), 1e-20);
    EXPECT_NEAR(GuardedPlateSlenderness(-5, 4, 1000), std::sqrt(1e-17), 1e-20);
    EXPECT_NEAR(GuardedPlateSlenderness(400, 1, 100), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(OutstandSlenderness(0, 47450), 0.0);
    EXPECT_NEAR(OutstandSlenderness(0.43 * 47450 * 1.96, 47450), 1.4, 1e-12);

    // rho = (0.97 + 0.03 psi − (0.16 + 0.06 psi)/lp)/lp, not capped at 1.
    EXPECT_NEAR(InternalReductionFactor(1.0, 0.673), 1.000156, 1e-6);
    EXPECT_NEAR(UniformReductionFactor(0.673), 1.000156, 1e-6);
    EXPECT_NEAR(InternalReductionFactor(-1.0, 0.673), (0.94 - 0.1 / 0.673) / 0.673, 1e-12);
    EXPECT_NEAR(InternalReductionFactor(0.0, 2.0), 0.445, 1e-12);
    EXPECT_NEAR(UniformReductionFactor(2.0), 0.445, 1e-12);
    // At the floor every psi from −1 to 1 keeps the plate whole.
    for (double psi = -1.0; psi <= 1.0; psi += 0.125)
        EXPECT_GE(InternalReductionFactor(psi, 0.673), 1.0) << psi;

    // Web parts: rho ≥ 1 gives the proportional parts hw·g_i (the web stays whole), rho < 1
    // the candidate parts hw·rho·g_i. psi −1: g1 = 0.26, g2 = 0.74; psi 1: 0.5 and 0.5.
    double a, b;
    InternalWebParts(100, 1.1, -1.0, a, b);
    EXPECT_NEAR(a, 26.0, 1e-12);
    EXPECT_NEAR(b, 74.0, 1e-12);
    InternalWebParts(100, 0.5, 1.0, a, b);
    EXPECT_NEAR(a, 25.0, 1e-12);
    EXPECT_NEAR(b, 25.0, 1e-12);
    InternalWebParts(100, 0.8, 0.5, a, b); // g1 0.47, g2 0.53
    EXPECT_NEAR(a, 37.6, 1e-12);
    EXPECT_NEAR(b, 42.4, 1e-12);

    // Outstands: whole up to lp 0.7, then c·0.7/lp; lp 0 keeps the whole width.
    EXPECT_DOUBLE_EQ(OutstandEffectiveWidth(20, 0.5), 20.0);
    EXPECT_DOUBLE_EQ(OutstandEffectiveWidth(20, 0.7), 20.0);
    EXPECT_NEAR(OutstandEffectiveWidth(20, 1.4), 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(OutstandEffectiveWidth(20, 0.0), 20.0);
}

TEST(EffectiveWidthRelaxation, StopsAtOnceWhenTargetsMatchOrCancel) {
    int calls = 0;
    double el[2] = {10, 20};
    auto same = [&](const double* e, double* t) {
        ++calls;
        t[0] = e[0];
        t[1] = e[1];
    };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 2, same));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(el[0], 10);

    // Differences of opposite sign cancel in the measure: no update although both elements
    // are 2 mm away from their targets.
    calls = 0;
    auto cancel = [&](const double*, double* t) {
        ++calls;
        t[0] = 12;
        t[1] = 18;
    };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 2, cancel));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(el[0], 10);
    EXPECT_EQ(el[1], 20);
}

TEST(EffectiveWidthRelaxation, HalvesTheDifferenceEachPassAndAppliesTheLastUpdate) {
    // From (100, 100) towards fixed targets 0: pass k measures 0.2 / 2^(k−1); pass 12 measures
    // 0.2 / 2048 ≤ 1e-4 and still applies its update, so the elements end at 100 / 2^12.
    int calls = 0;
    double el[2] = {100, 100};
    auto zero = [&](const double*, double* t) {
        ++calls;
        t[0] = t[1] = 0.0;
    };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 2, zero));
    EXPECT_EQ(calls, 13);
    EXPECT_DOUBLE_EQ(el[0], 100.0 / 4096.0);
    EXPECT_DOUBLE_EQ(el[1], 100.0 / 4096.0);
}

TEST(EffectiveWidthRelaxation, GivesUpAfterItsPassCap) {
    // Targets that run away from every state, and a target that is no number.
    int calls = 0;
    double el[1] = {1.0};
    auto away = [&](const double* e, double* t) {
        ++calls;
        t[0] = e[0] + 10.0;
    };
    EXPECT_FALSE(RelaxEffectiveWidths(el, 1, away, 50));
    EXPECT_EQ(calls, 51);
    auto nan = [](const double*, double* t) { t[0] = std::numeric_limits<double>::quiet_NaN(); };
    EXPECT_FALSE(RelaxEffectiveWidths(el, 1, nan));
}

TEST(EffectiveWidthRelaxation, ASwingThatShrinksKeepsTheHalfStep) {
    // Targets 80 − 1.2·(x − 80): each half step lands on the other side, one tenth as far
    // (20, −2, 0.2, −0.02); the fourth pass measures 2.2·0.02·0.001 ≤ 1e-4 and applies its
    // update.
    int calls = 0;
    double el[1] = {100.0};
    auto falling = [&](const double* e, double* t) {
        ++calls;
        t[0] = 80.0 - 1.2 * (e[0] - 80.0);
    };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 1, falling));
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(el[0], 80.002, 1e-9);
}

TEST(EffectiveWidthRelaxation, ASwingThatDoesNotShrinkIsDampedUntilItSettles) {
    // Targets 80 − 3.15·(x − 80), as steep as the web of an overloaded T: the half step
    // overshoots further every pass. Smaller steps settle it where x = target within the
    // measure: |x − T(x)| = 4.15·|x − 80| ≤ 0.1 before the last update.
    double el[1] = {83.6};
    auto steep = [](const double* e, double* t) { t[0] = 80.0 - 3.15 * (e[0] - 80.0); };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 1, steep));
    EXPECT_NEAR(el[0], 80.0, 0.025);
}

TEST(EffectiveWidthRelaxation, TargetsThatJumpEndAtTheSmallerOfTheTwoStates) {
    // Below 80 mm the target is 90, from 80 on it is 70: no state is its own target. The
    // steps shrink to their floor about 80; the pass cap then takes the smaller width of the
    // last two states (safe side), a width just below the jump.
    double el[2] = {84.0, 30.0};
    auto jump = [](const double* e, double* t) {
        t[0] = e[0] < 80.0 ? 90.0 : 70.0;
        t[1] = 30.0;
    };
    EXPECT_TRUE(RelaxEffectiveWidths(el, 2, jump));
    EXPECT_LT(el[0], 80.0);
    EXPECT_GT(el[0], 79.9);
    EXPECT_EQ(el[1], 30.0);
}

template <class N, class I> N StartedCheck(I& item, bool ltb) {
    N n;
    n.material = MosCheckMaterial(item.GetMaterial());
    n.Start(item, ltb);
    return n;
}

// Default items: b 50, h 100, t_f 10, t_w 10 (TR: t_w 6, bar 36).
TEST(PlateModels, H) {
    mos::CItemDoppelTProfil item;
    auto n = StartedCheck<mos::CNachweisDoppelT>(item, false);
    double t[4];
    // Outstands c = (50 − 10)/2 = 20, sigma_e = 47450: a flange in tension and one exactly
    // at zero stay whole (2c + t_w = 50); lp 1.4 halves the outstands (2·10 + 10 = 30).
    const double lp14 = 0.43 * 47450 * 1.96;
    n.TargetsFromStresses({-50, 0, 100, -100}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 50.0);
    EXPECT_DOUBLE_EQ(t[1], 50.0);
    // Web h_w 80, psi −1, k 23.73, floored lp: rho 1.176 ≥ 1, parts 80·0.26 and 80·0.74.
    EXPECT_NEAR(t[2], 20.8, 1e-9);
    EXPECT_NEAR(t[3], 59.2, 1e-9);
    n.TargetsFromStresses({lp14, lp14, 30000, 30000}, false, t);
    EXPECT_NEAR(t[0], 30.0, 1e-9);
    EXPECT_NEAR(t[1], 30.0, 1e-9);
    // Web under 30000 both edges: k 4, sigma_e = 189800/64 = 2965.625, lp = 1.590283,
    // rho = (1 − 0.22/lp)/lp = 0.541829, parts 80·rho·0.5.
    double lp = std::sqrt(30000 / (4 * 2965.625));
    double rho = (1 - 0.22 / lp) / lp;
    EXPECT_NEAR(rho, 0.541829, 1e-6);
    EXPECT_NEAR(t[2], 40 * rho, 1e-9);
    EXPECT_NEAR(t[3], 40 * rho, 1e-9);
    // The lateral-torsional check takes the outstands from the current effective width.
    n.b1eff = 40;
    n.TargetsFromStresses({-50, -50, 100, -100}, true, t);
    EXPECT_DOUBLE_EQ(t[0], 40.0);
    EXPECT_DOUBLE_EQ(t[1], 50.0);
}

TEST(PlateModels, Box) {
    mos::CItemKastenProfil item;
    auto n = StartedCheck<mos::CNachweisKasten>(item, false);
    double t[4];
    // Half flange c = 25 − 10 = 15. Not compressed (also exactly 0): b/2. Slightly
    // compressed: floored lp, rho 1.000156, target rho·15 + 10 just above b/2.
    n.TargetsFromStresses({0, -10, 100, 50}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 25.0);
    EXPECT_DOUBLE_EQ(t[1], 25.0);
    n.TargetsFromStresses({10, 10, 100, 50}, false, t);
    EXPECT_NEAR(t[0], 15 * UniformReductionFactor(0.673) + 10, 1e-12);
    EXPECT_GT(t[0], 25.0);
    // lp 2 (sigma = 4·4·sigma_e, sigma_e = 189800·(10/15)²): rho 0.445, 0.445·15 + 10.
    double se = 189800.0 * 4.0 / 9.0;
    n.TargetsFromStresses({16 * se, 16 * se, 100, 50}, false, t);
    EXPECT_NEAR(t[0], 0.445 * 15 + 10, 1e-9);
    // Walls with the free-edge factor: psi 0.5, free end (flange 2) less compressed,
    // k 0.688; floored lp gives rho 1.044, so the parts are 80·0.47 and 80·0.53, each with
    // its flange's thickness.
    n.TargetsFromStresses({10, 10, 100, 50}, false, t);
    EXPECT_NEAR(t[2], 37.6 + 10, 1e-9);
    EXPECT_NEAR(t[3], 42.4 + 10, 1e-9);
}

TEST(PlateModels, T) {
    mos::CItemTProfil item;
    auto flex = StartedCheck<mos::CNachweisT>(item, false);
    auto ltb = StartedCheck<mos::CNachweisT>(item, true);
    EXPECT_DOUBLE_EQ(flex.hf, 100.0);
    EXPECT_DOUBLE_EQ(ltb.hf, 50.0);
    EXPECT_DOUBLE_EQ(flex.bf, 25.0);
    double t[4];
    // Flange not compressed: b; compressed, c 20: whole below lp 0.7, halved at lp 1.4.
    flex.TargetsFromStresses({0, 0, 0, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 50.0);
    flex.TargetsFromStresses({100, 0, 0, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 50.0);
    flex.TargetsFromStresses({0.43 * 47450 * 1.96, 0, 0, 0}, false, t);
    EXPECT_NEAR(t[0], 30.0, 1e-9);
    // Web with a free edge, guarded lp: without stress (or in tension) it stays whole,
    // h_w + t_f = 100; at psi 1 (k 0.43), sigma_e = 189800·(10/90)² and lp 1.4 it keeps
    // 90·0.5 + 10.
    EXPECT_DOUBLE_EQ(t[1], 100.0);
    flex.TargetsFromStresses({0, -300, -100, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[1], 100.0);
    double s = 1.96 * 0.43 * 189800.0 / 81.0;
    flex.TargetsFromStresses({0, s, s, 0}, false, t);
    EXPECT_NEAR(t[1], 55.0, 1e-9);
}

TEST(PlateModels, TR) {
    mos::CItemTRProfil item; // t_w 6, bar 25
    item.SetBarIndex(2);     // 36 mm
    auto n = StartedCheck<mos::CNachweisTR>(item, false);
    EXPECT_DOUBLE_EQ(n.bf, 22.0);
    EXPECT_DOUBLE_EQ(n.dEff, 36.0);
    EXPECT_DOUBLE_EQ(n.h1, 27.0);
    double t[4];
    // Flange in tension: c = 22 in the flexural check, the current b_f in the other.
    n.TargetsFromStresses({-10, 100, 100, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 22.0);
    n.bf = 47;
    n.TargetsFromStresses({-10, 100, 100, 0}, true, t);
    EXPECT_DOUBLE_EQ(t[0], 47.0);
    // Compressed, whole: 2·22 + 6 = 50. The bar is never reduced.
    n.TargetsFromStresses({10, 100, 100, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 50.0);
    EXPECT_DOUBLE_EQ(t[1], 36.0);
    // Web h_w = 100 − 10 − 36 = 54, psi 1 at low stress: whole, 27 and 27.
    EXPECT_NEAR(t[2], 27.0, 1e-9);
    EXPECT_NEAR(t[3], 27.0, 1e-9);
}

TEST(PlateModels, U) {
    mos::CItemUProfil item;
    auto n = StartedCheck<mos::CNachweisU>(item, false);
    EXPECT_DOUBLE_EQ(n.bh, 25.0);
    EXPECT_DOUBLE_EQ(n.hl, 100.0);
    double t[4];
    // Base between the legs c_b = 30: not compressed b/2; compressed at the floor
    // 0.5·1.000156·30 + 10.
    n.TargetsFromStresses({0, 100, 50, 0}, false, t);
    EXPECT_DOUBLE_EQ(t[0], 25.0);
    n.TargetsFromStresses({10, 100, 50, 0}, false, t);
    EXPECT_NEAR(t[0], 0.5 * UniformReductionFactor(0.673) * 30 + 10, 1e-12);
    // Leg with a free edge: psi 0.5, free edge less compressed, k 0.578/0.84,
    // sigma_e = 189800·(10/90)², lp = sqrt(s/(k·sigma_e)) chosen 1.75: 90·0.4 + 10.
    double k = 0.578 / 0.84;
    double s = 1.75 * 1.75 * k * 189800.0 / 81.0;
    n.TargetsFromStresses({10, s, s / 2, 0}, false, t);
    EXPECT_NEAR(t[1], 90 * 0.4 + 10, 1e-9);
}

} // namespace
