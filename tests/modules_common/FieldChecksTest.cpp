// The rules of the input fields: what a page refuses, and which field it names first.
#include "modules/common/FieldChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks when a single value breaks its field rule, and that a list of checks is searched in order
// for the first refused field and its message.
TEST(FieldChecks, ZeroIsRefusedOnlyWhereAPositiveValueIsNeeded) {
    const struct {
        double value;
        bool notNegativeBreaks, positiveBreaks;
    } cases[] = {
        {-1.0, true, true},  {-2e-6, true, true},  {-1e-7, false, true}, {0.0, false, true},
        {1e-6, false, true}, {2e-6, false, false}, {3.5, false, false},  {std::nan(""), true, true},
    };
    // The tolerance is 1e-6: -1e-7 still passes as not negative, while 1e-6 is not yet positive.
    // NaN breaks both rules.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BreaksRule(c.value, FieldRule::notNegative), c.notNegativeBreaks);
        EXPECT_EQ(BreaksRule(c.value, FieldRule::positive), c.positiveBreaks);
    }
}

TEST(FieldChecks, TheFirstFieldThatBreaksItsRuleIsNamedWithItsMessage) {
    const std::vector<FieldCheck> checks = {
        {1023, 3.5, FieldRule::positive},
        {1024, 0.0, FieldRule::notNegative},
        {1004, 0.0, FieldRule::positive, 61524},
        {1009, -1.0, FieldRule::notNegative},
    };
    // Field 1009 fails as well, but 1004 stands earlier in the list and wins.
    const FieldCheck* refused = FirstRefusedField(checks);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->field, 1004);
    EXPECT_EQ(refused->message, 61524u);
    EXPECT_EQ(FirstRefusedField({checks[0], checks[1]}), nullptr);
    // Without a message of its own, a check falls back to the default.
    EXPECT_EQ(FirstRefusedField({checks[1], checks[3]})->message, IDS_WERT_GROESSER_NULL);
}

} // namespace
