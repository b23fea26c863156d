#include "steel/BucklingFormulas.h"

#include <gtest/gtest.h>

namespace {

// The reduction factor chi against the published buckling-curve tables of EN 1993-1-1
// (Table 6.1 factors, values to four decimals as tabulated; DIN 18800-2 gives the same
// curves to three decimals).
TEST(BucklingCurves, ReductionFactorsMatchThePublishedTables) {
    const double alpha[4] = {0.21, 0.34, 0.49, 0.76}; // curves a, b, c, d
    struct Row {
        double lambdaBar;
        double chi[4];
    } rows[] = {
        {0.0, {1.0, 1.0, 1.0, 1.0}},
        {0.2, {1.0, 1.0, 1.0, 1.0}},
        {0.3, {0.9775, 0.9641, 0.9491, 0.9235}},
        {0.5, {0.9243, 0.8842, 0.8430, 0.7793}},
        {0.7, {0.8477, 0.7837, 0.7247, 0.6431}},
        {1.0, {0.6656, 0.5970, 0.5399, 0.4671}},
        {1.2, {0.5300, 0.4781, 0.4338, 0.3762}},
        {1.5, {0.3724, 0.3422, 0.3145, 0.2766}},
        {2.0, {0.2229, 0.2095, 0.1962, 0.1766}},
        {3.0, {0.1036, 0.0994, 0.0951, 0.0882}},
    };
    for (int c = 0; c < 4; ++c)
        EXPECT_DOUBLE_EQ(ImperfectionFactor(c), alpha[c]);
    for (const auto& r : rows)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(BucklingReductionFactor(r.lambdaBar, alpha[c]), r.chi[c], 5e-5)
                << "lambda " << r.lambdaBar << " curve "
                << "abcd"[c];
}

TEST(BucklingCurves, ReferenceSlendernessOfTheMaterials) {
    // pi·sqrt(E/f_y): 92.93 for steel, 93.97 and 91.62 for the two stainless steels.
    EXPECT_NEAR(ReferenceSlenderness(MosCheckMaterial(0)), 92.929564, 1e-6);
    EXPECT_NEAR(ReferenceSlenderness(MosCheckMaterial(1)), 92.929564, 1e-6);
    EXPECT_NEAR(ReferenceSlenderness(MosCheckMaterial(2)), 93.971797, 1e-6);
    EXPECT_NEAR(ReferenceSlenderness(MosCheckMaterial(3)), 91.592378, 1e-6);
}

TEST(BucklingCurves, LateralTorsionalReduction) {
    // kappa_M = (1 + lambda⁴)^−1/2, the DIN 18800-2 curve with n = 2.
    EXPECT_DOUBLE_EQ(LateralTorsionalReduction(0.0), 1.0);
    EXPECT_NEAR(LateralTorsionalReduction(1.0), 0.707107, 1e-6);
    EXPECT_NEAR(LateralTorsionalReduction(0.5), 0.970143, 1e-6);
    EXPECT_NEAR(LateralTorsionalReduction(2.0), 0.242536, 1e-6);
}

} // namespace
