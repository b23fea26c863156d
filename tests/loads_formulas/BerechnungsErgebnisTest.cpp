/*
 * Checks the result record as a plain value: empty by default, filled by position through its long
 * constructor, and copied without shared state. The long argument list is the risky part, because
 * swapped numbers would still compile.
 */
#include "loads/BerechnungsErgebnis.h"

#include <gtest/gtest.h>

namespace {

TEST(BerechnungsErgebnis, DefaultRecordIsEmpty) {
    CBerechnungsErgebnis r;
    EXPECT_EQ(r.velocityPressure, 0.0);
    EXPECT_EQ(r.supportMoment, 0.0);
    EXPECT_EQ(r.requiredI, 0.0);
    EXPECT_TRUE(r.text.empty());
}

TEST(BerechnungsErgebnis, ConstructorTakesTheTextBeforeRequiredI) {
    CBerechnungsErgebnis r(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, L"Hinweis", 15, 0, 0);
    const double got[] = {r.velocityPressure,
                          r.groundSnowLoad,
                          r.deflectionAtRequiredI,
                          r.paneDeflectionAtRequiredI,
                          r.spanMoment,
                          r.supportMoment,
                          r.requiredW,
                          r.deflection,
                          r.paneDeflection,
                          r.stress,
                          r.paneDeflectionLimit,
                          r.supportForceLower,
                          r.supportForceMiddle,
                          r.supportForceUpper,
                          r.requiredI};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(got[i], i + 1.0) << "field " << i + 1;
    EXPECT_EQ(r.text, L"Hinweis");
}

TEST(BerechnungsErgebnis, CopiesAreIndependentAndSelfAssignmentKeepsEverything) {
    CBerechnungsErgebnis a(0.5, 0, 1.5, 1.5, 54, 0, 6.1, 0, 0, 0, 1.5, 1.8, 0, 1.8, L"x", 48.2);
    CBerechnungsErgebnis b = a;
    b.text += L"y";
    b.spanMoment = 1;
    EXPECT_EQ(a.text, L"x");
    EXPECT_EQ(a.spanMoment, 54.0);

    // Assigning through a reference makes this a self-assignment without writing a = a, which
    // compilers may warn about.
    CBerechnungsErgebnis& alias = a;
    a = alias;
    EXPECT_EQ(a.text, L"x");
    EXPECT_EQ(a.requiredI, 48.2);
    EXPECT_EQ(a.supportForceUpper, 1.8);
}

} // namespace
