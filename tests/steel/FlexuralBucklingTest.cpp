#include "core/Werkstoff.h"
#include "steel/BucklingFormulas.h"
#include "steel/ItemDoppelTProfil.h"
#include "steel/ItemKastenProfil.h"
#include "steel/ItemTProfil.h"
#include "steel/ItemTRProfil.h"
#include "steel/ItemUProfil.h"
#include "steel/MosItems.h"
#include "steel/NachweisDoppelT.h"
#include "steel/NachweisRun.h"
#include "steel/ProfilInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct ItemDeleter {
    void operator()(mos::IItem* p) const { p->Destroy(); }
};
using ItemPtr = std::unique_ptr<mos::IItem, ItemDeleter>;

// N 50 kN at the end under design, nothing at the other end, a single span of 3 m with
// M_f 2 kNm, the force at the opposite face (e 0).
CProfilInput SingleSpan() {
    return CProfilInput(false, 0.0, 50.0, 0.0, 2.0, 3.0, 0.0);
}

TEST(FlexuralBuckling, RefusedInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        const char* what;
        double no, n, ms, mf, l;
        bool accepted;
    } cases[] = {
        {"N 1e-6", 0, 1e-6, 0, 2, 3, false},
        {"N 1.1e-6", 0, 1.1e-6, 0, 2, 3, true},
        {"M_s 1e-6", 0, 50, 1e-6, 2, 3, true},
        {"M_s 2e-6", 0, 50, 2e-6, 2, 3, false},
        {"no span moment", 0, 50, 0, 0, 3, false},
        {"no length", 0, 50, 0, 2, 0, false},
        {"N no number", 0, nan, 0, 2, 3, false},
        {"N_o no number", nan, 50, 0, 2, 3, false},
        // M_s/2 + M_f = 0 would divide by zero in the moment ratios.
        {"M_s = −2 M_f", 0, 50, -4, 2, 3, false},
        {"M_s = −M_f", 0, 50, -2, 2, 3, true},
    };
    for (int type = 0; type < 5; ++type) {
        ItemPtr item(CreateMosItem(type));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            CProfilInput in(false, c.no, c.n, c.ms, c.mf, c.l, 0.0);
            double ratio = 123.0;
            EXPECT_EQ(item->CheckFlexuralBuckling(in, ratio), c.accepted);
            if (!c.accepted) {
                EXPECT_EQ(ratio, 0.0);
            } else {
                EXPECT_TRUE(std::isfinite(ratio));
            }
        }
    }
}

TEST(FlexuralBuckling, BucklingLengthFactorIsAtLeastHalf) {
    // 0.75 + 0.25·N_o/N, never below 0.5.
    struct {
        double no, n, beta;
    } cases[] = {{0, 50, 0.75},  {50, 50, 1.0},   {20, 50, 0.85},
                 {-50, 50, 0.5}, {-100, 50, 0.5}, {-30, 50, 0.6}};
    for (const auto& c : cases)
        EXPECT_NEAR(NachweisBucklingLengthFactor(c.no, c.n), c.beta, 1e-12) << c.no << " " << c.n;
    EXPECT_DOUBLE_EQ(NachweisMeanValue(20, 50), 35.0);
}

// A default H (b 50, h 100, t_f = t_w = 10) under the single span: every plate stays whole
// (flange outstands lp 0.066, web at the 0.673 floor), so the section is the gross one.
//   A = 18 cm², z_c = 50, I_y = 2·(50·10·45² + 50·10³/12) + 10·80³/12 = 246 cm⁴,
//   W = 10·246/50 = 49.2 cm³, i = sqrt(246/18) = 3.696846 cm
//   N̄ = 25, beta = 0.75, lambda = 0.75·300/3.696846 = 60.8627, lambda_a = 92.929564,
//   lambdā = 0.654934, Phi = 0.791808, chi = 0.808536
//   N_pl,d = 18·24/1.1 = 392.7273 kN, eta = 246·210000·10⁴·pi²/2250² /50·0.001 = 20.1428
//   f_eta = 0.950354, beta_m = 1 (M_s 0), n = 0.078732, delta n = 0.020339
//   a = 100 − 50 = 50, M+ = 25·0.05 + 2 = 3.25, M_R = 49.2·240/1.1·0.001 = 10.734545
//   r = 0.020339 + 0.078732 + 3.25/10.734545 = 0.401832
TEST(FlexuralBuckling, HandWorkedH) {
    mos::CItemDoppelTProfil h;
    double ratio = 0;
    ASSERT_TRUE(h.CheckFlexuralBuckling(SingleSpan(), ratio));
    EXPECT_NEAR(ratio, 0.40183153, 1e-7);

    mos::CNachweisDoppelT n;
    ASSERT_TRUE(n.Biegeknicken(SingleSpan(), h, ratio));
    EXPECT_DOUBLE_EQ(n.b1eff, 50.0);
    EXPECT_DOUBLE_EQ(n.b2eff, 50.0);
    EXPECT_DOUBLE_EQ(n.hw1, 40.0);
    EXPECT_DOUBLE_EQ(n.hw2, 40.0);
    NachweisSection s = n.Section();
    EXPECT_NEAR(s.a, 18.0, 1e-12);
    EXPECT_NEAR(s.zc, 50.0, 1e-12);
    EXPECT_NEAR(s.iy, 246.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.W1(), s.W2());
    FlexuralQuantities q = ComputeFlexural(n.loads, n.material, s, 0.34);
    EXPECT_NEAR(q.lambdaBar, 0.6549337, 1e-7);
    EXPECT_NEAR(q.chi, 0.8085357, 1e-7);
    EXPECT_NEAR(q.eta, 20.142766, 1e-6);
    EXPECT_NEAR(q.fEta, 0.9503544, 1e-7);
    EXPECT_NEAR(q.deltaN, 0.0203390, 1e-7);
    EXPECT_NEAR(q.mPlus, 3.25, 1e-12);
    EXPECT_NEAR(q.mMinus, -0.75, 1e-12);
    EXPECT_NEAR(q.mR, 10.734545, 1e-6);
}

// The same H in the lower span of a two-span post: N_o 20, M_s −1.5.
//   beta = 0.75 + 0.25·20/50 = 0.85 (the larger of 0.5 and the formula), N̄ = 35,
//   lambdā = 0.742258, chi = 0.759318, eta = 15.682084, f_eta = 0.936233,
//   M_0 = 2 + 0.75 = 2.75, beta_m = (2.75 − 0.936233·1.5)/(2.75 − 1.5) = 1.076520,
//   delta n = 0.032907, M+ = 35·0.05 + 2 = 3.75, r = 0.526347
TEST(FlexuralBuckling, HandWorkedHInATwoSpanPost) {
    mos::CItemDoppelTProfil h;
    double ratio = 0;
    ASSERT_TRUE(h.CheckFlexuralBuckling(CProfilInput(false, 20, 50, -1.5, 2, 3, 0), ratio));
    EXPECT_NEAR(ratio, 0.52634708, 1e-7);
}

//   Default box, gross: A 26, I_y 288.6667, W 57.7333, i 3.332, alpha 0.34:
//   lambdā = 0.726636, chi = 0.768455, delta n = 0.016856, M_R = 12.596364,
//   r = 0.016856 + 25/(0.768455·567.2727) + 3.25/12.596364 = 0.332216
TEST(FlexuralBuckling, HandWorkedBox) {
    mos::CItemKastenProfil box;
    double ratio = 0;
    ASSERT_TRUE(box.CheckFlexuralBuckling(SingleSpan(), ratio));
    EXPECT_NEAR(ratio, 0.33221633, 1e-6);
}

// Lightly loaded, the T, U and TR move from their starting widths to whole plates (within
// the relaxation's stopping measure of 0.1 mm); their ratios are those of the gross
// sections worked out with the kinds' own section formulas (z_c from the free edges or the
// bar, alpha 0.49 for T and U, 0.34 for TR):
//   T:  A 14, z_c 62.857, I_y 141.524 -> r 0.744101
//   U:  A 23, z_c 55.870, I_y 219.743 -> r 0.454730
//   TR: A 13.809 (bar pi·25²/4), z_c 55.082, I_y 184.972 -> r 0.555535
TEST(FlexuralBuckling, LightlyLoadedKindsSettleOnTheGrossSection) {
    struct {
        int type;
        double ratio;
    } cases[] = {{MOS_T, 0.74410146}, {MOS_U, 0.45472984}, {MOS_TR, 0.55553476}};
    for (const auto& c : cases) {
        ItemPtr item(CreateMosItem(c.type));
        double ratio = 0;
        ASSERT_TRUE(item->CheckFlexuralBuckling(SingleSpan(), ratio)) << c.type;
        EXPECT_NEAR(ratio, c.ratio, 5e-4 * c.ratio) << c.type;
    }
}

TEST(FlexuralBuckling, StainlessTakesItsOwnModulusAndYieldStrength) {
    // The gross H of HandWorkedH with E 170000 and f_y 190 (1.4301) or 200 (1.4401).
    mos::CItemDoppelTProfil h;
    struct {
        int material;
        double ratio;
    } cases[] = {{0, 0.40183153}, {1, 0.40183153}, {2, 0.50610065}, {3, 0.48291910}};
    for (const auto& c : cases) {
        h.SetMaterial(c.material);
        double ratio = 0;
        ASSERT_TRUE(h.CheckFlexuralBuckling(SingleSpan(), ratio));
        EXPECT_NEAR(ratio, c.ratio, 1e-7) << c.material;
    }
    // The stainless modulus is the program's own for its stainless materials.
    CWerkstoff& w = CWerkstoff::GetInstance();
    int old = w.GetTyp();
    w.SetTyp(3);
    EXPECT_DOUBLE_EQ(MosCheckMaterial(2).e, w.GetEModul() * 10.0);
    w.SetTyp(old);
    EXPECT_NE(MosMaterialNameOf(2).find(L"f,y,k=190"), std::wstring::npos);
    EXPECT_NE(MosMaterialNameOf(3).find(L"f,y,k=200"), std::wstring::npos);
}

TEST(FlexuralBuckling, RatioIsAbsoluteInEveryKindAndTheFlagMovesTheForce) {
    // N 100 at the reference face (e = −h) with a tiny span moment: M+ = 50·(−50)·0.001
    // + 0.02 = −2.48, so the H's r = 0.037202 + 0.157463 − 2.48/10.734545 = −0.036365. Its
    // absolute value lies below the ratio of the axial force alone, N/(chi·N_pl,d) =
    // 0.157463, which is the ratio then.
    mos::CItemDoppelTProfil h;
    double ratio = 0;
    ASSERT_TRUE(h.CheckFlexuralBuckling(CProfilInput(false, 0, 100, 0, 0.02, 3, -100), ratio));
    EXPECT_NEAR(ratio, 0.157463, 1e-6);
    // The flag with e 0 puts the force at the reference face too: the same lever a = −z_c.
    double flagged = 0;
    ASSERT_TRUE(h.CheckFlexuralBuckling(CProfilInput(true, 0, 100, 0, 0.02, 3, 0), flagged));
    EXPECT_NEAR(flagged, ratio, 1e-12);
    mos::CNachweisDoppelT n;
    ASSERT_TRUE(n.Biegeknicken(CProfilInput(true, 0, 100, 0, 0.02, 3, 0), h, flagged));
    EXPECT_DOUBLE_EQ(n.loads.eccentricity, -100.0);
    for (int type = 0; type < 5; ++type) {
        ItemPtr item(CreateMosItem(type));
        ASSERT_TRUE(item->CheckFlexuralBuckling(CProfilInput(true, 0, 100, 0, 0.02, 3, 0), ratio));
        EXPECT_GE(ratio, 0.0) << type;
    }
}

TEST(FlexuralBuckling, EulerForceBelowTheAxialForce) {
    // eta ≤ 1 gives f_eta = 0.66, since 1 − 1/eta ≤ 0.
    NachweisSection s;
    s.a = 18;
    s.zc = 50;
    s.iy = 246;
    s.h = 100;
    NachweisLoads l;
    l.axialForce = 500; // eta = 20.1428·50/500 / (10/3)² ... far below 1 at 10 m
    l.spanMoment = 1;
    l.length = 10;
    l.depth = 100;
    FlexuralQuantities q = ComputeFlexural(l, MosCheckMaterial(0), s, 0.34);
    EXPECT_LT(q.eta, 1.0);
    EXPECT_DOUBLE_EQ(q.fEta, 0.66);
}

TEST(FlexuralBuckling, EveryKindUnderLoadsThatReducePlates) {
    // 300 mm deep with 5 mm plates, N 40 at e 50, M_f 2 over 3 m: the webs lose part of
    // their height; each kind settles on a ratio that is a number, the same on every run.
    CProfilInput in(false, 0, 40, 0, 2, 3, 50);
    for (int type = 0; type < 5; ++type) {
        ItemPtr item(CreateMosItem(type));
        auto* c = dynamic_cast<mos::CItem*>(item.get());
        c->SetDepth(300);
        c->SetFlangeIndex(0);
        c->SetWebIndex(0);
        for (bool ltb : {false, true}) {
            double r1 = 0, r2 = 0;
            auto run = [&](double& r) {
                return ltb ? item->CheckLateralTorsionalBuckling(in, r)
                           : item->CheckFlexuralBuckling(in, r);
            };
            ASSERT_TRUE(run(r1)) << type << " " << ltb;
            ASSERT_TRUE(run(r2)) << type << " " << ltb;
            EXPECT_TRUE(std::isfinite(r1)) << type;
            EXPECT_GT(r1, 0.0) << type;
            EXPECT_EQ(r1, r2) << type;
        }
    }
    mos::CItemDoppelTProfil h;
    h.SetDepth(300);
    h.SetFlangeIndex(0);
    h.SetWebIndex(0);
    mos::CNachweisDoppelT n;
    double ratio = 0;
    ASSERT_TRUE(n.Biegedrillknicken(in, h, ratio));
    EXPECT_LT(n.hw1 + n.hw2, 290.0 - 50.0);
    EXPECT_NEAR(ratio, 1.49887, 1e-5);
}

// A kind whose targets never settle: the check is reported as not computed.
struct RestlessKind {
    static constexpr int kElementCount = 1;
    static constexpr bool kHalfSupportAlways = false;
    NachweisLoads loads;
    MosMaterialConstants material{};
    double x = 10.0;
    void Start(const mos::IItem&, bool) {}
    void GetElements(double* v) const { v[0] = x; }
    void SetElements(const double* v) { x = v[0]; }
    void Targets(bool, double* t) const { t[0] = x + 1.0; }
    NachweisSection Section() const { return NachweisSection{18, 50, 246, 100}; }
    NachweisWeakAxis WeakAxis() const { return NachweisWeakAxis{21.5, 6, 408}; }
    double FlexuralAlpha() const { return 0.34; }
    double LateralTorsionalAlpha() const { return 0.49; }
};

TEST(FlexuralBuckling, UnsettledEffectiveWidthsAreNotComputed) {
    mos::CItemDoppelTProfil h;
    RestlessKind k;
    double ratio = 5;
    EXPECT_FALSE(RunNachweis(k, SingleSpan(), h, ratio, false));
    EXPECT_EQ(ratio, 0.0);
    EXPECT_FALSE(RunNachweis(k, SingleSpan(), h, ratio, true));
    EXPECT_EQ(ratio, 0.0);
}

} // namespace
