// The rules the member pages share: the governing evaluation and the chosen profile's values.
#include "modules/member/MemberFormulas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MemberFormulas, OnlyAStrictlyLargerMomentOfInertiaGovernsFirst) {
    CBerechnungsErgebnis a, b;
    a.requiredI = b.requiredI = 120.0;
    EXPECT_FALSE(FirstGoverns(a, b)) << "a tie goes to the second";
    a.requiredI = 120.001;
    EXPECT_TRUE(FirstGoverns(a, b));
    EXPECT_FALSE(FirstGoverns(b, a));
}

// The page's load case runs: which cases were asked, which one is reported, with what result.
TEST(MemberFormulas, TheGoverningLoadCaseIsTheChosenOneOrTheLargerOfPressureAndSuction) {
    struct Case {
        UINT chosen;
        double pressureI, suctionI; // a negative I: the case is refused
        bool stopAtRefusal;
        std::vector<UINT> asked;
        bool ok;
        UINT reported;
    };
    const Case cases[] = {
        {3, 10.0, 20.0, false, {3}, true, 3},      // the live load alone
        {1, 10.0, 20.0, false, {1}, true, 1},      // pressure chosen, though suction is larger
        {0, 30.0, 20.0, false, {1, 2}, true, 1},   // automatic: pressure governs
        {0, 20.0, 20.0, false, {1, 2}, true, 2},   // a tie goes to suction
        {0, -1.0, 20.0, false, {1, 2}, false, 99}, // both run, each says why
        {0, -1.0, 20.0, true, {1}, false, 99},     // no suction after a refused pressure
        {0, 30.0, -1.0, true, {1, 2}, false, 99},  // a refused suction refuses as well
        {2, 30.0, -1.0, false, {2}, false, 99},    // a refused chosen case
    };
    for (const Case& c : cases) {
        std::vector<UINT> asked;
        const LoadCaseRun run = [&](UINT loadCase, CBerechnungsErgebnis& r, CLoadRecord& lr) {
            asked.push_back(loadCase);
            const double I = loadCase == 2 ? c.suctionI : c.pressureI;
            r.requiredI = I;
            lr.q = 0.1 * loadCase;
            return I >= 0.0;
        };
        CBerechnungsErgebnis result;
        CLoadRecord record;
        UINT reported = 99;
        const bool ok =
            RunGoverningLoadCase(c.chosen, run, c.stopAtRefusal, result, record, reported);
        SCOPED_TRACE(testing::Message() << "chosen " << c.chosen << ", I " << c.pressureI << " / "
                                        << c.suctionI << ", stop " << c.stopAtRefusal);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(reported, c.reported);
        if (ok) {
            EXPECT_DOUBLE_EQ(record.q, 0.1 * c.reported) << "the load record of the reported case";
            EXPECT_DOUBLE_EQ(result.requiredI, c.reported == 2 ? c.suctionI : c.pressureI);
        }
    }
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
