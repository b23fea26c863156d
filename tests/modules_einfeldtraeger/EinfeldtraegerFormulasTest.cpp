// The single-span page's rules without a window: the pictures of the load areas, the
// governing evaluation, the chosen profile's values and the photovoltaic hint.
#include "loads/LoadRecord.h"
#include "modules/einfeldtraeger/AuflagerBilder.h"
#include "modules/einfeldtraeger/EinfeldtraegerFormulas.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* name;
    bool post;
    double L, B1, B2, H1;
    UINT side1, side2;
};

// A post is divided when it is more than 0.1 m longer than its larger pane; a field as wide as
// the span or wider gives a triangle.
const PictureCase kPictures[] = {
    {"post, whole length", true, 3.0, 1.2, 1.2, 3.0, IDB_AREA_TRAPEZOID_LEFT,
     IDB_AREA_TRAPEZOID_RIGHT},
    {"post, 0.05 m over the pane", true, 3.0, 1.2, 1.2, 2.95, IDB_AREA_TRAPEZOID_LEFT,
     IDB_AREA_TRAPEZOID_RIGHT},
    {"post, 0.2 m over the pane", true, 3.0, 1.2, 1.2, 2.8, IDB_AREA_STRIP_LEFT,
     IDB_AREA_STRIP_RIGHT},
    {"post, no left field", true, 3.0, 0.0, 1.2, 3.0, IDB_AREA_NONE, IDB_AREA_TRAPEZOID_RIGHT},
    {"post, divided, no right field", true, 3.0, 1.2, 0.0, 1.0, IDB_AREA_STRIP_LEFT, IDB_AREA_NONE},
    {"post, field as wide as the span", true, 3.0, 3.0, 4.0, 3.0, IDB_AREA_TRIANGLE_LEFT,
     IDB_AREA_TRIANGLE_RIGHT},
    {"transom", false, 2.0, 1.5, 1.0, 2.0, IDB_AREA_TRAPEZOID_BELOW, IDB_AREA_TRAPEZOID_ABOVE},
    // Below the transom lies the lower field (B2), above it the upper one (B1).
    {"transom, no lower field", false, 2.0, 1.5, 0.0, 2.0, IDB_AREA_NONE_LYING,
     IDB_AREA_TRAPEZOID_ABOVE},
    {"transom, no upper field", false, 2.0, 0.0, 1.0, 0.0, IDB_AREA_TRAPEZOID_BELOW,
     IDB_AREA_NONE_LYING},
};

TEST(EinfeldtraegerFormulas, EachSideShowsTheLoadAreaOfItsField) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SingleSpanAreaPicture(c.post, 1, c.L, c.B1, c.B2, c.H1), c.side1);
        EXPECT_EQ(SingleSpanAreaPicture(c.post, 2, c.L, c.B1, c.B2, c.H1), c.side2);
    }
}

TEST(EinfeldtraegerFormulas, OnlyAStrictlyLargerMomentOfInertiaGovernsFirst) {
    CBerechnungsErgebnis a, b;
    a.requiredI = b.requiredI = 120.0;
    EXPECT_FALSE(FirstGoverns(a, b)) << "a tie goes to the second";
    a.requiredI = 120.001;
    EXPECT_TRUE(FirstGoverns(a, b));
    EXPECT_FALSE(FirstGoverns(b, a));
}

TEST(EinfeldtraegerFormulas, TheChosenProfileScalesTheDeflectionsAndGivesTheStress) {
    CBerechnungsErgebnis r;
    r.requiredI = 127.76;
    r.deflectionAtRequiredI = 1.5;
    r.spanMoment = 105.93;
    // A post of 3.50 m with a pane of 2.80 m and the profile FA50P-120.
    ASSERT_TRUE(SetChosenProfileValues(r, 24.95, 149.68, 2.8, 3.5));
    EXPECT_NEAR(r.stress, 105.93 / 24.95, 1e-12);
    EXPECT_NEAR(r.deflection, 127.76 / 149.68 * 1.5, 1e-12);
    EXPECT_NEAR(r.paneDeflection, 0.64 * r.deflection, 1e-12);

    // No profile found: nothing changes.
    CBerechnungsErgebnis none;
    none.spanMoment = 10.0;
    EXPECT_FALSE(SetChosenProfileValues(none, 0.0, 0.0, 2.8, 3.5));
    EXPECT_FALSE(SetChosenProfileValues(none, 12.0, 0.0, 2.8, 3.5));
    EXPECT_EQ(none.stress, 0.0);
    EXPECT_EQ(none.deflection, 0.0);
}

TEST(EinfeldtraegerFormulas, ThePhotovoltaicHintStartsAt248) {
    struct Case {
        double q, cp1, cp2;
        bool hint;
    };
    const Case cases[] = {
        {2.0, 1.24, 0.5, true},  // 2.48 by the first coefficient
        {2.0, 0.5, -1.24, true}, // by the magnitude of the second
        {1.0, 2.47, 1.0, false}, {2.48, 1.0, 1.0, true},
        {3.1, 0.8, 0.7, true},   {0.0, 5.0, 5.0, false},
    };
    for (const Case& c : cases) {
        CLoadRecord lr;
        InitLoadRecord(lr);
        lr.kind = 1;
        lr.q = c.q;
        lr.cpFirstStrip = c.cp1;
        lr.cpSecondStrip = c.cp2;
        EXPECT_EQ(NeedsPvHint(lr), c.hint) << c.q << " " << c.cp1 << " " << c.cp2;
    }
}

} // namespace
