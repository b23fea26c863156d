// The single-span page's rules without a window: the pictures of the load areas and the
// photovoltaic hint.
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
