#include "steel/BucklingFormulas.h"
#include "steel/ItemDoppelTProfil.h"
#include "steel/ItemKastenProfil.h"
#include "steel/ItemTProfil.h"
#include "steel/ItemUProfil.h"
#include "steel/MosItems.h"
#include "steel/NachweisDoppelT.h"
#include "steel/NachweisKasten.h"
#include "steel/NachweisRun.h"
#include "steel/NachweisT.h"
#include "steel/NachweisU.h"
#include "steel/ProfilDefinition.h"
#include "steel/ProfilInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

struct ItemDeleter {
    void operator()(mos::IItem* p) const { p->Destroy(); }
};
using ItemPtr = std::unique_ptr<mos::IItem, ItemDeleter>;

CProfilInput SingleSpan() {
    return CProfilInput(false, 0.0, 50.0, 0.0, 2.0, 3.0, 0.0);
}

// The default H (b 50, h 100, t_f = t_w = 10) of the flexural example, single span of 3 m,
// N 50, M_f 2; the plates stay whole (flange outstands lp 0.10, web at the floor).
//   I_z = (10³·80 + 2·10·50³)/12 = 21.5 cm⁴, I_T = (80·10³ + 2·10³·50)/3 = 6.0 cm⁴,
//   I_w = 50³·50³·10·10/144 / 21.5·1e-4 · 90² · 1e-6 = 408.7936 cm⁶
//   i_y = 3.696846, i_z = sqrt(21.5/18) = 1.092906, i_p² = 14.861111
//   c = sqrt((408.7936·10⁶ + 6·3000²·390)/21.5·1e-6) = 31.599819 ≥ i_p, so
//   lambda = 300/1.092906 = 274.4974, lambdā_z = 2.953822, chi_z (alpha 0.49) = 0.097840
//   N_ki,z = 18·pi²·210000·100/274.4974²·0.001 = 49.512515 kN, z_p = 50 − 100 = −50
//   r_M = 0, zeta = 1.1205594, M_ki = zeta·N_ki·(−25 + sqrt(625 + 315.998²))·0.001
//   = 16.199860 kNm, M_R = 10.734545, lambdā_M = 0.814022, kappa_M = 0.833599
//   beta_M = 1.8 − 0.5 = 1.3, a_y = 0.15·2.953822·1.3 − 0.15 = 0.425995,
//   k_y = 1 − 0.425995·25/(392.7273·0.097840) = 0.722835
//   r = 25/(0.097840·392.7273) + 0.722835·3.25/(0.833599·10.734545) = 0.913160
TEST(LateralTorsional, HandWorkedH) {
    mos::CItemDoppelTProfil h;
    mos::CNachweisDoppelT n;
    double ratio = 0;
    ASSERT_TRUE(n.Biegedrillknicken(SingleSpan(), h, ratio));
    EXPECT_NEAR(ratio, 0.91316004, 1e-7);
    EXPECT_DOUBLE_EQ(n.b1eff, 50.0);
    EXPECT_DOUBLE_EQ(n.hw2, 40.0);
    NachweisWeakAxis w = n.WeakAxis();
    EXPECT_NEAR(w.iz, 21.5, 1e-12);
    EXPECT_NEAR(w.it, 6.0, 1e-12);
    EXPECT_NEAR(w.iw, 408.7936047, 1e-6);
    EXPECT_DOUBLE_EQ(n.LateralTorsionalAlpha(), 0.49);
    LateralTorsionalQuantities q =
        ComputeLateralTorsional(n.loads, n.material, n.Section(), w, 0.49, false);
    EXPECT_NEAR(q.c, 31.5998187, 1e-6);
    EXPECT_NEAR(q.lambda, 274.497427, 1e-5);
    EXPECT_NEAR(q.chiZ, 0.0978399, 1e-7);
    EXPECT_NEAR(q.nKi, 49.512515, 1e-5);
    EXPECT_NEAR(q.zp, -50.0, 1e-12);
    EXPECT_NEAR(q.mKi, 16.199860, 1e-5);
    EXPECT_NEAR(q.kappaM, 0.8335993, 1e-7);
    EXPECT_NEAR(q.betaMLtb, 1.3, 1e-12);
    EXPECT_NEAR(q.aY, 0.4259954, 1e-7);
    EXPECT_NEAR(q.kY, 0.7228353, 1e-7);

    // Stainless: E 170000 with f_y 190 or 200.
    h.SetMaterial(2);
    ASSERT_TRUE(h.CheckLateralTorsionalBuckling(SingleSpan(), ratio));
    EXPECT_NEAR(ratio, 1.10694654, 1e-7);
    h.SetMaterial(3);
    ASSERT_TRUE(h.CheckLateralTorsionalBuckling(SingleSpan(), ratio));
    EXPECT_NEAR(ratio, 1.08842024, 1e-7);
}

// The default box (b 50, h 100, t 10), plates whole, as a single span and as the lower span
// of a two-span post (N_o 20, M_s −1.5):
//   I_z = 2·[((25 − 5)²·10 + 10³/12)·80 + ((25 − 12.5)²·25 + 25³/12)·10·2]·1e-4 = 86.1667
//   closed cell c_m 40, h_m 90: I_T = 40²·90²·10·20/(40·10 + 20·90/2)·1e-4 = 199.3846 cm⁴
//   (Bredt: 4·3600²/(2·40/10 + 2·90/10)), I_w = 40²·90²·(10·40 + 90·10)/24·1e-6 = 702.0 cm⁶
//   c = 90.167 ≥ i_p: lambda = 300/sqrt(86.1667/26) = 164.793, lambdā_z = 1.773309,
//   chi_z (alpha 0.34) = 0.258653, N_ki,z = 198.434 kN
//   single span: zeta 1.1205594, M_ki = 195.011, kappa_M = 0.997920, k_y = 0.966639,
//   r = 25/(0.258653·567.2727) + 0.966639·3.25/(0.997920·12.596364) = 0.420308
//   two spans: N̄ = 35, r_M = −1.5/1.25 = −1.2 < −1, so zeta = 0.869604 (the value at
//   s = −0.3), M_ki = 151.337, kappa_M = 0.996554, M+ = 35·0.05 + 2 = 3.75, r = 0.523321
TEST(LateralTorsional, HandWorkedBox) {
    mos::CItemKastenProfil box;
    mos::CNachweisKasten n;
    double ratio = 0;
    ASSERT_TRUE(n.Biegedrillknicken(SingleSpan(), box, ratio));
    EXPECT_NEAR(ratio, 0.42030799, 1e-7);
    EXPECT_DOUBLE_EQ(n.bh1, 25.0);
    EXPECT_DOUBLE_EQ(n.h1, 50.0);
    NachweisWeakAxis w = n.WeakAxis();
    EXPECT_NEAR(w.iz, 86.1666667, 1e-6);
    EXPECT_NEAR(w.it, 199.3846154, 1e-6);
    EXPECT_NEAR(w.iw, 702.0, 1e-9);
    ASSERT_TRUE(
        box.CheckLateralTorsionalBuckling(CProfilInput(false, 20, 50, -1.5, 2, 3, 0), ratio));
    EXPECT_NEAR(ratio, 0.52332063, 1e-7);
}

// The default U (b 50, h 100, t 10), plates whole (A 23, z_c 55.8696 from the leg ends,
// I_y 219.7428):
//   one leg I_1 = ((25 − 5)²·10 + 10³/12)·90 = 367500, half base I_2 = 12.5²·25·10
//   + 25³·10/12 = 52083.3: I_z = 2·(I_1 + I_2)·1e-4 = 83.9167,
//   I_T = (2·10³·90 + 10³·(2·25 − 10))/3·1e-4 = 7.3333,
//   I_w = (4·I_2·I_1 + I_1²)·95²/3/(I_z·10⁴)·1e-6 = 758.6333 cm⁶
//   c = 17.770 ≥ i_p: lambda = 157.058, lambdā_z = 1.690080, chi_z (0.49) = 0.260193
//   single span: M_ki = 33.998, kappa_M = 0.969591, beta_M 1.3, k_y = 0.965619, r = 0.551614
//   two spans (N_o 20, M_s −1.5): the U adds M_s/2 to the divisor of beta_M:
//   D = 1.25 − 0.75 = 0.5, beta_M = 1.8 − 0.5·1.25/0.5 = 0.55, a_y < 0 so k_y = 1;
//   zeta = 0.869604 (r_M −1.2), M_ki = 26.384, kappa_M = 0.950965, r = 0.702407
TEST(LateralTorsional, HandWorkedU) {
    mos::CItemUProfil u;
    mos::CNachweisU n;
    double ratio = 0;
    ASSERT_TRUE(n.Biegedrillknicken(SingleSpan(), u, ratio));
    EXPECT_NEAR(ratio, 0.55161393, 1e-7);
    NachweisWeakAxis w = n.WeakAxis();
    EXPECT_NEAR(w.iz, 83.9166667, 1e-6);
    EXPECT_NEAR(w.it, 7.3333333, 1e-6);
    EXPECT_NEAR(w.iw, 758.6332547, 1e-6);
    ASSERT_TRUE(u.CheckLateralTorsionalBuckling(CProfilInput(false, 20, 50, -1.5, 2, 3, 0), ratio));
    EXPECT_NEAR(ratio, 0.70240709, 1e-7);
}

// The T and the TR start from part widths (the T's web at h/2, the TR's flange at
// (b − t_w)/2) and settle on whole plates within the relaxation's stopping measure; their
// ratios are those of the gross sections:
//   T:  I_z = (10³·90 + 50³·10)/12·1e-4 = 11.1667, I_T = (10³·90 + 10³·50)/3·1e-4 = 4.6667,
//       no warping, r = 1.430175
//   TR (bar 25, web 6): I_z = (6³·65 + 50³·10)/12·1e-4 + pi·25⁴/64·1e-4 = 12.4511,
//       I_T = (65·6³ + A_b² + 10³·50)/3·1e-4 = 10.1666 (A_b = pi·25²/4),
//       I_w = A_b²·50³·10/144/I_z·1e-4·82.5²·1e-6 = 114.3368, r = 1.303013
TEST(LateralTorsional, TAndTRSettleOnTheGrossSection) {
    struct {
        int type;
        double ratio;
    } cases[] = {{MOS_T, 1.43017479}, {MOS_TR, 1.30301334}};
    for (const auto& c : cases) {
        ItemPtr item(CreateMosItem(c.type));
        double ratio = 0;
        ASSERT_TRUE(item->CheckLateralTorsionalBuckling(SingleSpan(), ratio)) << c.type;
        EXPECT_NEAR(ratio, c.ratio, 1e-3 * c.ratio) << c.type;
    }
}

TEST(LateralTorsional, MomentCoefficientZeta) {
    EXPECT_DOUBLE_EQ(MomentCoefficientZeta(0.0), 1.1205594);
    EXPECT_NEAR(MomentCoefficientZeta(-1.0), 2.23950037, 1e-12);
    // Below −1 the value at s = −0.3 of the second polynomial, whatever r_M is.
    EXPECT_NEAR(MomentCoefficientZeta(-1.0000001), 0.86960379, 1e-8);
    EXPECT_NEAR(MomentCoefficientZeta(-5.0), 0.86960379, 1e-8);
    EXPECT_NEAR(MomentCoefficientZeta(0.5),
                1.1205594 - 0.3282828 + 0.17488517 * 0.25 - 0.2874902 * 0.125, 1e-12);
}

NachweisSection GrossH() {
    return NachweisSection{18, 50, 246, 100};
}
NachweisWeakAxis GrossHWeak() {
    return NachweisWeakAxis{21.5, 6, 408.7936};
}

NachweisLoads Loads(double ms, double mf, double length, double no = 0, double e = 0) {
    NachweisLoads l;
    l.axialForceOtherEnd = no;
    l.axialForce = 50;
    l.supportMoment = ms;
    l.spanMoment = mf;
    l.length = length;
    l.eccentricity = e;
    l.depth = 100;
    return l;
}

TEST(LateralTorsional, BetaMByKind) {
    const MosMaterialConstants steel = MosCheckMaterial(0);
    // A single span: 1.8 − 0.5 = 1.3 for every kind.
    for (bool half : {false, true})
        EXPECT_NEAR(
            ComputeLateralTorsional(Loads(0, 2, 3), steel, GrossH(), GrossHWeak(), 0.49, half)
                .betaMLtb,
            1.3, 1e-12);
    // M_s −1, M_f 2: H, box and TR keep D = |−0.5 + 2| = 1.5 (beta_M 1.3); T and U add
    // M_s/2: D = 1.0, beta_M = 1.8 − 0.75 = 1.05.
    EXPECT_NEAR(ComputeLateralTorsional(Loads(-1, 2, 3), steel, GrossH(), GrossHWeak(), 0.49, false)
                    .betaMLtb,
                1.3, 1e-12);
    EXPECT_NEAR(ComputeLateralTorsional(Loads(-1, 2, 3), steel, GrossH(), GrossHWeak(), 0.49, true)
                    .betaMLtb,
                1.05, 1e-12);
    // r_M of that case: −1/1.5.
    EXPECT_NEAR(
        ComputeLateralTorsional(Loads(-1, 2, 3), steel, GrossH(), GrossHWeak(), 0.49, false).rM,
        -2.0 / 3.0, 1e-12);
    // The T and U divisor vanishes at M_s = −M_f: refused there, not for the others.
    EXPECT_FALSE(LateralTorsionalDivisorUsable(Loads(-2, 2, 3), true));
    EXPECT_TRUE(LateralTorsionalDivisorUsable(Loads(-2, 2, 3), false));
    CProfilInput equal(false, 0, 50, -2, 2, 3, 0);
    for (int type = 0; type < 5; ++type) {
        ItemPtr item(CreateMosItem(type));
        double ratio = 7;
        bool ran = item->CheckLateralTorsionalBuckling(equal, ratio);
        EXPECT_EQ(ran, type != MOS_T && type != MOS_U) << type;
        if (!ran) {
            EXPECT_EQ(ratio, 0.0);
        }
    }
}

// A support moment of more than twice the span moment makes M_s/2 + M_f negative: r_M lies
// above 2, zeta is negative and so is M_ki, and lambdā_M = sqrt(M_R/M_ki) is no number. The
// check is not computed then; it never runs on as though there were no lateral-torsional
// reduction (which gave the default H 0.78 at M_s −5 against 0.94 at M_s −3.9).
TEST(LateralTorsional, NoCriticalMomentIsNotComputed) {
    EXPECT_LT(MomentCoefficientZeta(-5.0 / (-2.5 + 2.0)), 0.0);
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        ItemPtr item(CreateMosItem(type));
        double ratio = 7;
        EXPECT_FALSE(
            item->CheckLateralTorsionalBuckling(CProfilInput(false, 0, 50, -5, 2, 3, 0), ratio));
        EXPECT_EQ(ratio, 0.0);
        // Just below twice the span moment the denominator is positive: r_M < −1, zeta 0.87.
        ASSERT_TRUE(
            item->CheckLateralTorsionalBuckling(CProfilInput(false, 0, 50, -3.9, 2, 3, 0), ratio));
        EXPECT_TRUE(std::isfinite(ratio));
        // The flexural check has no critical moment and runs on both.
        EXPECT_TRUE(item->CheckFlexuralBuckling(CProfilInput(false, 0, 50, -5, 2, 3, 0), ratio));
    }
}

// Overloaded slender T sections (b 50, plates 5 mm, N_o 0, e 0) whose web target falls about
// three times as fast as the web grows: the half step swung between two states (the 160 mm
// T between 78.02 and 83.61 mm) and the check ended "not computed". Worked by hand: the
// flange stays whole (sigma_F below the 1975 N/mm² at which lp reaches 0.7), and the web
// settles where its target min(h_w, h_w·0.7/lp) + t_f equals h_f.
//   h 160, N 20, M_f 2, L 5: h_f = 80.349, A = 6.2675 cm², z_c = 133.350, I_y = 42.132,
//   sigma_W1 = 736.69, sigma_W2 = −13.70, psi = −0.0186, k = 1.7989, lp = 1.43996;
//   I_z = 5.2868, I_T = 0.52229, c = 31.036, lambda = 544.40, chi_z = 0.026905,
//   N_pl,d = 136.745, M_ki = 1.4603, M_R = 0.68934, kappa_M = 0.90430, M+ = 2.2665;
//   a_y = 0.9, k_y = 1 − 0.9·10/(0.026905·136.745) = −1.4462, so that
//   r = 2.7180 − 1.4462·2.2665/(0.90430·0.68934) = −2.5403; the axial force alone needs
//   10/(0.026905·136.745) = 2.7180, which is the ratio.
//   h 300, N 30, M_f 1.5, L 3: h_f = 101.254, A = 7.3127, z_c = 264.181, psi = 0.00431,
//   k = 1.6787, lp = 2.14537, chi_z = 0.061614, kappa_M = 0.96767, k_y = 0.10151, r = 1.8519.
TEST(LateralTorsional, OverloadedSlenderTSettlesWhereTheWebMeetsItsTarget) {
    struct {
        double depth, n, mf, length, webHeight, ratio;
    } cases[] = {
        {160, 20, 2, 5, 80.349, 2.7180},
        {300, 30, 1.5, 3, 101.254, 1.8519},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        mos::CItemTProfil t;
        t.SetDepth(c.depth);
        t.SetFlangeIndex(0);
        t.SetWebIndex(0);
        mos::CNachweisT k;
        double ratio = 0.0;
        ASSERT_TRUE(
            RunNachweis(k, CProfilInput(false, 0, c.n, 0, c.mf, c.length, 0), t, ratio, true));
        // Within what the measure lets stand (0.1 mm over both elements).
        EXPECT_NEAR(k.bf, 50.0, 0.05);
        EXPECT_NEAR(k.hf, c.webHeight, 0.1);
        EXPECT_NEAR(ratio, c.ratio, 0.006);
        double again = 0.0;
        ASSERT_TRUE(t.CheckLateralTorsionalBuckling(
            CProfilInput(false, 0, c.n, 0, c.mf, c.length, 0), again));
        EXPECT_EQ(again, ratio);
    }
}

// Both checks of the item run and give a ratio under single-span loads and under those of the
// lower span of a two-span post (the upper span's force at its end, a support moment, the
// force at the other face).
void ExpectBothChecksComputed(const mos::IItem& item, const std::string& what) {
    for (double n : {5.0, 20.0, 60.0})
        for (double mf : {0.5, 2.0, 6.0})
            for (double length : {2.0, 5.0})
                for (bool twoSpan : {false, true}) {
                    const CProfilInput in =
                        twoSpan ? CProfilInput(true, n / 2, n, -1.2 * mf, mf, length, 10.0)
                                : CProfilInput(false, 0, n, 0, mf, length, 0);
                    double flexural = 0.0, lateral = 0.0;
                    EXPECT_TRUE(item.CheckFlexuralBuckling(in, flexural) &&
                                item.CheckLateralTorsionalBuckling(in, lateral))
                        << what << ", N " << n << ", M_f " << mf << ", L " << length
                        << (twoSpan ? ", two spans" : "");
                    EXPECT_TRUE(std::isfinite(flexural) && flexural > 0.0) << what;
                    EXPECT_TRUE(std::isfinite(lateral) && lateral > 0.0) << what;
                }
}

// Every admissible section of every kind settles. The half step alone left 3 % of the T
// cases unsettled.
TEST(LateralTorsional, EveryAdmissibleSectionIsComputed) {
    int sections = 0;
    for (int type = 0; type < 5; ++type)
        for (int width = 0; width < 2; ++width)
            for (int depth = 30; depth <= 400; depth += 10)
                for (int flange = 0; flange <= 8; ++flange)
                    for (int web = 0; web <= 8; ++web) {
                        ItemPtr item(CreateMosItem(type));
                        auto& plates = dynamic_cast<mos::CItem&>(*item);
                        plates.SetWidthIndex(width);
                        plates.SetDepth(depth);
                        plates.SetFlangeIndex(flange);
                        plates.SetWebIndex(web);
                        if (CheckMosInput(plates) != 0 || web >= MosWebEntryCount(plates))
                            continue;
                        ++sections;
                        ExpectBothChecksComputed(
                            *item, "type " + std::to_string(type) + ", b index " +
                                       std::to_string(width) + ", h " + std::to_string(depth) +
                                       ", t_f index " + std::to_string(flange) + ", t_w index " +
                                       std::to_string(web));
                    }
    EXPECT_GT(sections, 5000);
}

TEST(LateralTorsional, InteractionFactorCaps) {
    const MosMaterialConstants steel = MosCheckMaterial(0);
    // 6 m: lambdā_z·beta_M ≈ 7.7 would give a_y above 0.9; it is capped, k_y < 1.
    auto longMember =
        ComputeLateralTorsional(Loads(0, 2, 6), steel, GrossH(), GrossHWeak(), 0.49, false);
    EXPECT_GT(0.15 * longMember.lambdaBarZ * longMember.betaMLtb - 0.15, 0.9);
    EXPECT_DOUBLE_EQ(longMember.aY, 0.9);
    EXPECT_LT(longMember.kY, 1.0);
    // 0.5 m: lambdā_z·beta_M below 1, a_y negative and k_y capped at 1.
    auto shortMember =
        ComputeLateralTorsional(Loads(0, 2, 0.5), steel, GrossH(), GrossHWeak(), 0.49, false);
    EXPECT_LT(shortMember.lambdaBarZ * shortMember.betaMLtb, 1.0);
    EXPECT_LT(shortMember.aY, 0.0);
    EXPECT_DOUBLE_EQ(shortMember.kY, 1.0);
}

TEST(LateralTorsional, SlendernessFormsAndForcePosition) {
    const MosMaterialConstants steel = MosCheckMaterial(0);
    // Without warping and with little torsion c falls below i_p: lambda = i_p·L·100/(i_z·c).
    NachweisWeakAxis noWarping{21.5, 0.001, 0.0};
    auto q = ComputeLateralTorsional(Loads(0, 2, 3), steel, GrossH(), noWarping, 0.49, true);
    double c = std::sqrt(0.001 * 3000.0 * 3000.0 * 390.0 / 21.5 * 1e-6);
    EXPECT_NEAR(q.c, c, 1e-12);
    ASSERT_LT(q.c, std::sqrt(q.ip2));
    EXPECT_NEAR(q.lambda, std::sqrt(q.ip2) * 300.0 / (q.izR * c), 1e-9);
    // e = −h (the flag with an input of 0): the force acts at the reference face, z_p = z_c.
    mos::CItemDoppelTProfil h;
    mos::CNachweisDoppelT n;
    double ratio = 0;
    ASSERT_TRUE(n.Biegedrillknicken(CProfilInput(true, 0, 50, 0, 2, 3, 0), h, ratio));
    auto flagged =
        ComputeLateralTorsional(n.loads, n.material, n.Section(), n.WeakAxis(), 0.49, false);
    EXPECT_NEAR(flagged.zp, n.Section().zc, 1e-12);
    // The T starts its web at half the depth here.
    mos::CNachweisT t;
    mos::CItemDoppelTProfil any;
    t.Start(any, true);
    EXPECT_DOUBLE_EQ(t.hf, 50.0);
}

TEST(LateralTorsional, RatioIsAbsoluteInEveryKind) {
    CProfilInput atFace(true, 0, 100, 0, 0.02, 3, 0);
    for (int type = 0; type < 5; ++type) {
        ItemPtr item(CreateMosItem(type));
        double ratio = -1;
        ASSERT_TRUE(item->CheckLateralTorsionalBuckling(atFace, ratio)) << type;
        EXPECT_GE(ratio, 0.0) << type;
        EXPECT_TRUE(std::isfinite(ratio)) << type;
    }
}

} // namespace
