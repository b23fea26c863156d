// The rules the member pages share: the governing evaluation and the chosen profile's values.
#include "modules/member/MemberFormulas.h"

#include <gtest/gtest.h>

namespace {

TEST(MemberFormulas, OnlyAStrictlyLargerMomentOfInertiaGovernsFirst) {
    CBerechnungsErgebnis a, b;
    a.requiredI = b.requiredI = 120.0;
    EXPECT_FALSE(FirstGoverns(a, b)) << "a tie goes to the second";
    a.requiredI = 120.001;
    EXPECT_TRUE(FirstGoverns(a, b));
    EXPECT_FALSE(FirstGoverns(b, a));
}

TEST(MemberFormulas, TheChosenProfileScalesTheDeflectionsAndGivesTheStress) {
    CBerechnungsErgebnis r;
    r.requiredI = 127.76;
    r.deflectionAtRequiredI = 1.5;
    r.spanMoment = 105.93;
    // A post of 3.50 m with a pane of 2.80 m and the profile FA50P-120.
    ASSERT_TRUE(SetChosenProfileValues(r, 24.95, 149.68, 2.8, 3.5));
    EXPECT_NEAR(r.stress, 105.93 / 24.95, 1e-12);
    EXPECT_NEAR(r.deflection, 127.76 / 149.68 * 1.5, 1e-12);
    EXPECT_NEAR(r.paneDeflection, 0.64 * r.deflection, 1e-12);

    // A two-span post: the support moment is the larger one and gives the stress.
    CBerechnungsErgebnis two = r;
    two.supportMoment = -160.0;
    ASSERT_TRUE(SetChosenProfileValues(two, 24.95, 149.68, 2.8, 3.5));
    EXPECT_NEAR(two.stress, 160.0 / 24.95, 1e-12);

    // No profile found: nothing changes.
    CBerechnungsErgebnis none;
    none.spanMoment = 10.0;
    EXPECT_FALSE(SetChosenProfileValues(none, 0.0, 0.0, 2.8, 3.5));
    EXPECT_FALSE(SetChosenProfileValues(none, 12.0, 0.0, 2.8, 3.5));
    EXPECT_EQ(none.stress, 0.0);
    EXPECT_EQ(none.deflection, 0.0);
}

} // namespace
