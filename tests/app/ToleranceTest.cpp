/*
 * Pins the limit of IsZero: magnitudes below 1e-5 count as zero, 1e-5 itself does not.
 */
#include "core/Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Tolerance, IsZeroBelowOneHundredThousandth) {
    struct Case {
        double x;
        bool zero;
    } cases[] = {{0.0, true},
                 {9.9e-6, true},
                 {-9.9e-6, true},
                 {1e-5, false},
                 {-1e-5, false},
                 {0.5, false},
                 {std::numeric_limits<double>::quiet_NaN(), true},
                 {std::numeric_limits<double>::infinity(), false}};
    // NaN is expected to count as zero, which a plain fabs(x) < 1e-5 would not give.
    for (const Case& c : cases)
        EXPECT_EQ(IsZero(c.x), c.zero) << c.x;
    // The facade glass-load command compares the pitch with 90 this way.
    EXPECT_TRUE(IsZero(90.0 - 90.000001));
    EXPECT_FALSE(IsZero(90.0 - 89.99));
}
