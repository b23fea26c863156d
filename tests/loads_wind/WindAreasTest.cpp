/*
 * Checks which zones of a building side the two load strips of an element fall into, and the
 * coefficients that follow. A wall check first tests that the element lies within the side, then
 * gets the pressure, forms the strips and their loaded area, and picks zone and coefficient per
 * strip before it fills the record. Tests call it as a whole or its parts, such as
 * WallCoefficientDE and BuildLoadStrip, on their own. Site data and zone widths are in metres,
 * strip extents in millimetres. A refused check has to leave the record as it was.
 */
#include "LoadDataFixtures.h"
#include "core/Helpers.h"
#include "loads/WindLoadContext.h"
#include "platform/Locale.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Written out instead of loaded, so the wording shown to the user is tested too.
const std::wstring kOutside = L"Das Element liegt nicht vollständig innerhalb der Seite des "
                              L"Gebäudes!";

// log10(4) = 0.60206: German wall coefficients for a loaded area of 4 m².
const double kA1_4 = 1.4 - 0.2 * std::log10(4.0); // zone A, h/b = 1: 1.27959
// Between 1 m² and 10 m² the coefficient runs with the logarithm of the area: c = c1 − (c1 − c10)
// · log10(A). Here 1.7 falls to 1.4 at 10 m², and 4 m² gives 1.7 − 0.3 · 0.60206 = 1.51938.
const double kA5_4 = 1.7 - 0.3 * std::log10(4.0); // zone A, h/b >= 5: 1.51938
const double kB_4 = 1.1 - 0.3 * std::log10(4.0);  // zone B: 0.91938

class WindAreas : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceModule();
        SetDecimalSeparator(L'.');
    }

    // A record whose every field differs from what a check would write.
    static CLoadRecord Sentinel() {
        // Used where a check must refuse or must fill only part of the record: a field that was
        // written no longer holds its odd number.
        CLoadRecord r;
        r.kind = 9;
        r.q = 99;
        r.cpFirstStrip = 99;
        r.cpSecondStrip = 98;
        r.areaFirstStrip = 97;
        r.areaSecondStrip = 96;
        r.zoneWidthA = 95;
        r.zoneWidthB = 94;
        r.zoneWidthC = 93;
        r.referenceHeight = 92;
        return r;
    }

    static void ExpectSentinel(const CLoadRecord& r) {
        EXPECT_EQ(r.kind, 9u);
        EXPECT_EQ(r.q, 99.0);
        EXPECT_EQ(r.cpFirstStrip, 99.0);
        EXPECT_EQ(r.cpSecondStrip, 98.0);
        EXPECT_EQ(r.areaFirstStrip, 97u);
        EXPECT_EQ(r.areaSecondStrip, 96u);
        EXPECT_EQ(r.zoneWidthA, 95.0);
        EXPECT_EQ(r.referenceHeight, 92.0);
    }

    // A post of length L between two fields B1 and B2, largest pane over the whole length.
    static bool CheckPost(const la::CLastDat& holder, uint32_t kind, uint8_t fromLeft,
                          CLoadRecord& record, std::wstring& error, double L = 3.0, double B1 = 2.0,
                          double B2 = 2.0, double pane = -1.0) {
        // The record is reset on each call, so tests may reuse one in a loop. A test about values
        // left over from an earlier check must call WindLoadCheckWall itself.
        InitLoadRecord(record);
        return CWindLoadContext(&holder).WindLoadCheckWall(
            kind, fromLeft, 1, L, pane < 0 ? L : pane, B1, B2, record, error);
    }
};

// b = 10, h = 10, t = 30: e = min(2h, t) = 20, A = [0, 4] m, B = [4, 10] m.
TEST_F(WindAreas, GermanSideZonesOfAPostAndTheirMirror) {
    // With fromLeft = 0 the zones are counted from the right edge, while the strips stay in order
    // from left to right. A strip that crosses a limit takes the zone nearer the windward edge:
    // for r = 2.5 the strip [3.5, 4.5] crosses 4 and is A, and [4.5, 5.5] is B.
    struct Case {
        double r;
        uint8_t fromLeft;
        uint32_t first, second;
        double cpFirst, cpSecond;
        const wchar_t* areas;
    };
    // The post stands at r + 2; its strips are [r + 1, r + 2] and [r + 2, r + 3] (w = 1 m,
    // trapezoid halves of a 3 m post), loaded area 2 · (3 · 1 − 1²) = 4 m².
    const Case cases[] = {
        {1.0, 1, 1, 1, kA1_4, kA1_4, L"A / A"},
        {1.0, 0, 2, 2, kB_4, kB_4, L"B / B"}, // mirrored: A = [6, 10]
        {3.0, 1, 2, 2, kB_4, kB_4, L"B / B"}, // [4, 5] only touches A
        {2.5, 1, 1, 2, kA1_4, kB_4, L"A / B"},
        {4.0, 0, 2, 1, kB_4, kA1_4, L"B / A"}, // [5, 6] only touches the mirrored A
    };
    for (const Case& c : cases) {
        GermanSite s;
        s.r = c.r;
        la::CLastDat holder = GermanHolder(s);
        CLoadRecord rec;
        std::wstring error;
        ASSERT_TRUE(CheckPost(holder, 2, c.fromLeft, rec, error)) << c.r;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(rec.kind, 2u);
        EXPECT_EQ(rec.areaFirstStrip, c.first) << c.r << " " << int(c.fromLeft);
        EXPECT_EQ(rec.areaSecondStrip, c.second) << c.r << " " << int(c.fromLeft);
        EXPECT_NEAR(rec.cpFirstStrip, c.cpFirst, 1e-12);
        EXPECT_NEAR(rec.cpSecondStrip, c.cpSecond, 1e-12);
        EXPECT_EQ(FormatWindAreas(rec, 0, 1), c.areas);
        // The widths do not depend on where the post stands: A = e / 5 = 4 m, and B is the rest of
        // the 10 m side.
        EXPECT_EQ(FormatZoneWidths(rec), L"A: 4.00 m; B: 6.00 m");
        EXPECT_NEAR(rec.q, 0.663, 1e-12); // reference height h = 10 m
        EXPECT_EQ(rec.referenceHeight, 10.0);
    }
}

// With e below b a third zone appears: A is e / 5 = 2 m, B reaches to e and is 8 m wide, and C
// takes the remaining 30 − 10 = 20 m.
TEST_F(WindAreas, ThreeZonesWhenTheEdgeWidthIsBelowTheSide) {
    // b = 30, h = 10, t = 10: e = 10 < b; A = [0, 2], B = [2, 10], C = [10, 30] from the
    // windward edge; h/b = 1/3, where A, B and C have equal c(1) and c(0.25).
    struct Case {
        double r;
        uint8_t fromLeft;
        uint32_t first, second;
        double cpFirst, cpSecond;
    };
    const Case cases[] = {
        {15.0, 1, 3, 3, 0.5, 0.5},    // [16, 17], [17, 18]
        {15.0, 0, 3, 3, 0.5, 0.5},    // mirrored C = [0, 20]
        {26.0, 1, 3, 3, 0.5, 0.5},    // [27, 28], [28, 29]
        {26.0, 0, 2, 1, kB_4, kA1_4}, // mirrored B = [20, 28], A = [28, 30]
        {0.0, 1, 1, 2, kA1_4, kB_4},  // [1, 2] in A, [2, 3] only touches A
        {8.0, 1, 2, 3, kB_4, 0.5},    // [9, 10], [10, 11]
    };
    for (const Case& c : cases) {
        GermanSite s;
        s.b = 30;
        s.t = 10;
        s.r = c.r;
        la::CLastDat holder = GermanHolder(s);
        CLoadRecord rec;
        std::wstring error;
        ASSERT_TRUE(CheckPost(holder, 2, c.fromLeft, rec, error)) << c.r;
        EXPECT_EQ(rec.areaFirstStrip, c.first) << c.r << " " << int(c.fromLeft);
        EXPECT_EQ(rec.areaSecondStrip, c.second) << c.r << " " << int(c.fromLeft);
        EXPECT_NEAR(rec.cpFirstStrip, c.cpFirst, 1e-12) << c.r;
        EXPECT_NEAR(rec.cpSecondStrip, c.cpSecond, 1e-12) << c.r;
        // The text lists the zones outward from the windward edge, so it is the same for both
        // directions.
        EXPECT_EQ(FormatZoneWidths(rec), L"A: 2.00 m; B: 8.00 m; C: 20.00 m");
    }
}

TEST_F(WindAreas, WholeSideIsZoneAWhenTheEdgeWidthExceedsFiveSides) {
    // b = 2, t = 30, h = 10: e = 20 > 5b; h/b = 5; w = 0.5 m, A = 2 · (1.5 − 0.25) = 2.5 m².
    GermanSite s;
    // The post with fields of 1 m fills the side exactly. A would be e / 5 = 4 m wide and is cut
    // to the 2 m of the side, so B and C vanish and the direction makes no difference.
    s.b = 2;
    la::CLastDat holder = GermanHolder(s);
    for (uint8_t fromLeft : {1, 0}) {
        CLoadRecord rec;
        std::wstring error;
        ASSERT_TRUE(CheckPost(holder, 2, fromLeft, rec, error, 3.0, 1.0, 1.0));
        EXPECT_EQ(rec.areaFirstStrip, 1u);
        EXPECT_EQ(rec.areaSecondStrip, 1u);
        EXPECT_NEAR(rec.cpFirstStrip, 1.7 - 0.3 * std::log10(2.5), 1e-12); // 1.58062
        EXPECT_EQ(FormatZoneWidths(rec), L"A: 2.00 m");
    }
}

TEST_F(WindAreas, ZoneWidthsOfAnEarlierElementDoNotRemain) {
    // The same record first for a side with three zones, then for one that is zone A only.
    GermanSite three;
    three.b = 30;
    three.t = 10;
    la::CLastDat first = GermanHolder(three);
    GermanSite whole;
    whole.b = 2;
    la::CLastDat second = GermanHolder(whole);
    // One record goes through both checks without a reset in between, so the second check has to
    // clear the B and C widths of 8 m and 20 m itself.
    CLoadRecord rec;
    InitLoadRecord(rec);
    std::wstring error;
    ASSERT_TRUE(CWindLoadContext(&first).WindLoadCheckWall(2, 1, 1, 3, 3, 1, 1, rec, error));
    ASSERT_TRUE(CWindLoadContext(&second).WindLoadCheckWall(2, 1, 1, 3, 3, 1, 1, rec, error));
    EXPECT_EQ(FormatZoneWidths(rec), L"A: 2.00 m");
}

// A strip at x = [0.1, 0.2] m lies in zone A for every building below.
TEST_F(WindAreas, GermanCoefficientByRatioAndLoadedArea) {
    const TQ_C_Extent stripInA(TQ_C_Vec3(100, -3000, 0), TQ_C_Vec3(200, 0, 0));
    struct Case {
        double b, h;
        uint32_t kind; // 2 suction (zone A), 1 pressure (D)
        double A;
        double expected;
    };
    // Pressure uses 1.0 for 1 m² at both ratios; only the value for 10 m² differs, 0.8 against
    // 0.7.
    const double d1 = 1.0 - 0.2 * std::log10(4.0);   // D, h/b >= 1: 0.87959
    const double d025 = 1.0 - 0.3 * std::log10(4.0); // D, h/b <= 0.25: 0.81938
    // Between the tabulated ratios the coefficient is linear in h/b. Suction runs from 1 to 5, so
    // 3 lies halfway. Pressure runs from 0.25 to 1, so 0.5 lies a third of the way: 0.81938 +
    // 0.06021 / 3 = 0.83945. Outside these ranges the end value holds. The ratio 0.999999 must
    // give the value for 1 and not fall between two branches.
    const Case cases[] = {
        {10, 60, 2, 4.0, kA5_4},                         // h/b = 6
        {10, 50, 2, 4.0, kA5_4},                         // 5
        {10, 30, 2, 4.0, kA1_4 + (kA5_4 - kA1_4) * 0.5}, // 3: 1.39949
        {10, 10, 2, 4.0, kA1_4},                         // 1
        {2, 1.999998, 2, 4.0, kA1_4},                    // 0.999999: no gap
        {10, 10, 2, 0.5, 1.4},                           // A <= 1 m²: c1
        {10, 10, 2, 1.0, 1.4},
        {10, 10, 2, 10.0, 1.2}, // c10
        {10, 10, 2, 25.0, 1.2},
        {10, 50, 2, 25.0, 1.4},
        {10, 10, 1, 4.0, d1},                                   // pressure, zone D
        {2, 1.999998, 1, 4.0, d1},                              // no gap
        {10, 5, 1, 4.0, d025 + (d1 - d025) * 0.25 * 4.0 / 3.0}, // 0.5: 0.83945
        {10, 2.5, 1, 4.0, d025},                                // 0.25
        {10, 2.0, 1, 4.0, d025},                                // 0.2
        {10, 2.0, 1, 20.0, 0.7},
        {10, 60, 1, 0.8, 1.0},
    };
    for (const Case& c : cases) {
        GermanSite s;
        s.b = c.b;
        s.h = c.h;
        // The large depth makes e = 2h, so zone A is at least 2 · 2 / 5 = 0.8 m wide in these
        // cases and the strip ending at 0.2 m stays inside it.
        s.t = 1000;
        la::CLastDat holder = GermanHolder(s);
        uint32_t area = 99;
        double wA = 0, wB = 0, wC = 0;
        const double cp =
            CWindLoadContext(&holder).WallCoefficientDE(c.kind, 1, c.A, stripInA, area, wA, wB, wC);
        // Pressure gives code 4, zone D, wherever the strip lies.
        EXPECT_EQ(area, c.kind == 1 ? 4u : 1u);
        EXPECT_NEAR(cp, c.expected, 1e-12) << "h/b " << c.h / c.b << " A " << c.A;
    }
}

TEST_F(WindAreas, GermanZoneCAtLargeRatio) {
    // b = 10, h = 60 (h/b = 6), t = 4: e = 4 < b, C = [4, 10]; C has 0.7 / 0.5 at h/b >= 5.
    GermanSite s;
    s.h = 60;
    s.t = 4;
    la::CLastDat holder = GermanHolder(s);
    // The strip is given in millimetres, while the widths come back in metres.
    const TQ_C_Extent strip(TQ_C_Vec3(6000, 0, 0), TQ_C_Vec3(7000, 3000, 0));
    uint32_t area = 0;
    double wA = 0, wB = 0, wC = 0;
    const double cp =
        CWindLoadContext(&holder).WallCoefficientDE(2, 1, 4.0, strip, area, wA, wB, wC);
    EXPECT_EQ(area, 3u);
    // At this ratio zone C still depends on the area: 0.7 for 1 m², 0.5 for 10 m². In the wide
    // building above it was 0.5 throughout.
    EXPECT_NEAR(cp, 0.7 - 0.2 * std::log10(4.0), 1e-12); // 0.57959
    EXPECT_NEAR(wA, 0.8, 1e-12);
    EXPECT_NEAR(wB, 3.2, 1e-12);
    EXPECT_NEAR(wC, 6.0, 1e-12);
}

TEST_F(WindAreas, InterpolateCpeByArea) {
    struct Case {
        double A, expected;
    };
    // An area up to 1e-6 counts as none and gives 0. At 1.000001 the logarithm would already take
    // off 8.7e-8, more than the allowed 1e-12, so this area still has to count as 1 m². At
    // 10.0000005 the logarithm is still used; at 10.00001 the value for 10 m² holds.
    const Case cases[] = {
        {0.0, 0.0},      {1e-6, 0.0},
        {0.5, 1.4},      {1.0, 1.4},
        {1.000001, 1.4}, {3.16, 1.4 - 0.2 * std::log10(3.16)}, // about 1.3
        {10.0, 1.2},     {10.0000005, 1.4 - 0.2 * std::log10(10.0000005)},
        {10.00001, 1.2}, {100.0, 1.2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InterpolateCpeByArea(c.A, 1.4, 1.2), c.expected, 1e-12) << c.A;
    EXPECT_NEAR(InterpolateCpeByArea(3.16, 1.4, 1.2), 1.3, 1e-3);
}

TEST_F(WindAreas, OverlapAlongTheSideNeedsAPositiveLength) {
    const TQ_C_Extent zone(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(4, 10, 0));
    struct Case {
        double x0, x1;
        bool expected;
    };
    // An overlap of 5e-7, as for 3.9999995, counts as mere contact. Otherwise rounding could give
    // a strip that ends at a zone limit the coefficient of the neighbouring zone.
    const Case cases[] = {
        {4.0, 5.0, false},  {4.0000005, 5.0, false}, {3.9999995, 5.0, false}, {3.9, 5.0, true},
        {-1.0, 0.0, false}, {-1.0, 0.5, true},       {1.0, 2.0, true},        {5.0, 6.0, false},
    };
    for (const Case& c : cases) {
        const TQ_C_Extent strip(TQ_C_Vec3(c.x0, 2, 0), TQ_C_Vec3(c.x1, 5, 0));
        EXPECT_EQ(OverlapsAlongSide(zone, strip), c.expected) << c.x0 << ".." << c.x1;
    }
}

TEST_F(WindAreas, DividedPostThresholdIsATenthOfAMetre) {
    // A post of 3 m whose largest pane is 2.95 m long is loaded over its whole length:
    // trapezoid halves w = min(4, 3) / 2 = 1.5 m, A = 2 · (3 · 1.5 − 1.5²) = 4.5 m².
    // Strips [3.5, 5] (zone A) and [5, 6.5] (zone B).
    GermanSite s;
    // The post then stands at 1 + 4 = 5 m and its fields reach from 1 m to 9 m, inside the 10 m
    // side.
    s.r = 1;
    la::CLastDat holder = GermanHolder(s);
    CLoadRecord rec;
    std::wstring error;
    ASSERT_TRUE(CheckPost(holder, 2, 1, rec, error, 3.0, 4.0, 4.0, 2.95));
    EXPECT_EQ(rec.areaFirstStrip, 1u);
    EXPECT_EQ(rec.areaSecondStrip, 2u);
    EXPECT_NEAR(rec.cpFirstStrip, 1.4 - 0.2 * std::log10(4.5), 1e-12);  // 1.26936
    EXPECT_NEAR(rec.cpSecondStrip, 1.1 - 0.3 * std::log10(4.5), 1e-12); // 0.90404

    // With 2.85 m the post is divided: strips of B / 2 = 2 m, A = 2 · 3 · 2 = 12 m².
    ASSERT_TRUE(CheckPost(holder, 2, 1, rec, error, 3.0, 4.0, 4.0, 2.85));
    // 12 m² is above 10 m², so the values for 10 m² apply without interpolation. The strips are
    // now [3, 5] and [5, 7] and keep the zones A and B.
    EXPECT_NEAR(rec.cpFirstStrip, 1.2, 1e-12);
    EXPECT_NEAR(rec.cpSecondStrip, 0.8, 1e-12);
}

TEST_F(WindAreas, TwoSpanCheckUsesTheWholeLengthForTheInsideTestAndTheShorterSpan) {
    GermanSite s;
    // With the upper edge at 9 m, a post of 9 m in all ends exactly at the ground, the limit of
    // the inside test.
    s.z = 9;
    la::CLastDat holder = GermanHolder(s);
    CWindLoadContext ctx(&holder);
    CLoadRecord rec;
    InitLoadRecord(rec);
    std::wstring error;
    // 5 + 4 = 9 m fits below z = 9 m; the strips stay B / 2 = 1 m wide over the shorter
    // span 4 m: A = 2 · 4 · 1 = 8 m².
    ASSERT_TRUE(ctx.WindLoadCheckTwoSpan(2, 1, 1, 5.0, 4.0, 5.0, 2.0, 2.0, rec, error));
    // 1.4 − 0.2 · 0.90309 = 1.21938. The longer span would give 10 m² and 1.2, so the number tells
    // which span was used.
    EXPECT_NEAR(rec.cpFirstStrip, 1.4 - 0.2 * std::log10(8.0), 1e-12);
    // 5 + 4.5 m does not.
    InitLoadRecord(rec);
    EXPECT_FALSE(ctx.WindLoadCheckTwoSpan(2, 1, 1, 5.0, 4.5, 5.0, 2.0, 2.0, rec, error));
    EXPECT_EQ(error, kOutside);
    // The record was just initialised, so kind 0 shows that the refused check wrote nothing.
    EXPECT_EQ(rec.kind, 0u);
}

TEST_F(WindAreas, DutchCoefficientsAndEdgeWidths) {
    struct Case {
        double b, t, h;
        double x0, x1; // strip along the side, m
        uint8_t fromLeft;
        uint32_t kind;
        double A;
        uint32_t area;
        double cp, widthA, widthB;
    };
    // The edge zone runs from 1.2 for 1 m² towards 0.9 for 10 m², the rest of the side from 1.0
    // towards 0.8.
    const double edge4 = 1.2 - 0.3 * std::log10(4.0); // 1.01938
    const double rest4 = 1.0 - 0.2 * std::log10(4.0); // 0.87959
    // Area 1 is the edge zone, 2 the rest and 4 the face under pressure. From 10 m² on the side is
    // no longer divided: the strip at 5 m, otherwise area 2, becomes area 1 with 0.8. The reported
    // widths then come from the depth, and B is held at 0 where t exceeds b.
    const Case cases[] = {
        // m = min(20, 12) = 12 <= 3h: e = 0.15 · 12 = 1.8.
        {20, 12, 10, 0.5, 1.0, 1, 2, 4.0, 1, edge4, 1.8, 18.2},
        {20, 12, 10, 5.0, 6.0, 1, 2, 4.0, 2, rest4, 1.8, 18.2},
        {20, 12, 10, 1.8, 2.5, 1, 2, 4.0, 2, rest4, 1.8, 18.2}, // touches the edge zone
        {20, 12, 10, 0.5, 1.0, 0, 2, 4.0, 2, rest4, 1.8, 18.2}, // edge zone [18.2, 20]
        {20, 12, 10, 19.0, 19.5, 0, 2, 4.0, 1, edge4, 1.8, 18.2},
        {20, 12, 10, 0.5, 1.0, 1, 2, 0.5, 1, 1.2, 1.8, 18.2},
        {20, 12, 10, 5.0, 6.0, 1, 2, 0.5, 2, 1.0, 1.8, 18.2},
        // m = 30 > 3h = 15: e = max(0.45 · 5, 0.4 · 30) = 12.
        {40, 30, 5, 11.0, 11.5, 1, 2, 4.0, 1, edge4, 12.0, 28.0},
        // e = 0.15 · 5 = 0.75 is raised to 1 m.
        {5, 5, 10, 0.9, 1.5, 1, 2, 4.0, 1, edge4, 1.0, 4.0},
        // A >= 10 m²: the whole side with 0.8; widths t and b − t.
        {20, 12, 10, 5.0, 6.0, 1, 2, 12.0, 1, 0.8, 12.0, 8.0},
        {10, 12, 10, 5.0, 6.0, 1, 2, 12.0, 1, 0.8, 12.0, 0.0}, // b <= t: no B width
        // Pressure: the windward face.
        {20, 12, 10, 5.0, 6.0, 1, 1, 4.0, 4, 0.8, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        DutchSite s;
        s.b = c.b;
        s.t = c.t;
        s.h = c.h;
        la::CLastDat holder = DutchHolder(s);
        const TQ_C_Extent strip(TQ_C_Vec3(c.x0 * 1000, 1000, 0), TQ_C_Vec3(c.x1 * 1000, 2000, 0));
        // 99 is no area code, so a call that left the output alone would be noticed.
        uint32_t area = 99;
        double wA = 0, wB = 0, wC = 0;
        const double cp = CWindLoadContext(&holder).GetCoefficientNL(c.kind, c.fromLeft, c.A, strip,
                                                                     area, wA, wB, wC);
        EXPECT_EQ(area, c.area) << c.b << " " << c.x0;
        EXPECT_NEAR(cp, c.cp, 1e-12) << c.b << " " << c.x0;
        EXPECT_NEAR(wA, c.widthA, 1e-12) << c.b << " " << c.x0;
        EXPECT_NEAR(wB, c.widthB, 1e-12) << c.b << " " << c.x0;
    }
}

TEST_F(WindAreas, DutchWallCheckFillsTheRecord) {
    // Open surroundings, area 0, z = 2 m: q at 4 m; post L = 2, B = 1 + 1 at x = 0.5..
    DutchSite s;
    // The post is 2 m long, so with z = 2 m it stands on the ground and still passes the inside
    // test, while the pressure is taken at 4 m.
    s.z = 2;
    s.r = 0;
    la::CLastDat holder = DutchHolder(s);
    CLoadRecord rec;
    std::wstring error;
    ASSERT_TRUE(CheckPost(holder, 2, 1, rec, error, 2.0, 1.0, 1.0));
    // w = 0.5, A = 2 · (2 · 0.5 − 0.25) = 1.5 m²; strips [0.5, 1] (edge, e = 1.8) and
    // [1, 1.5] (edge).
    const double L = std::log(40.0);
    EXPECT_NEAR(rec.q, 0.000625 * std::pow(5.625 * L, 2) * (1 + 7 / L), 1e-12);
    EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"A / A");
    // 1.2 − 0.3 · 0.17609 = 1.14717, from the edge zone values for 1.5 m².
    EXPECT_NEAR(rec.cpFirstStrip, 1.2 - 0.3 * std::log10(1.5), 1e-12);
    EXPECT_EQ(FormatZoneWidths(rec), L"A: 1.80 m; B: 18.20 m");
}

TEST_F(WindAreas, RoofCoefficientsByPitch) {
    struct Case {
        double pitch, suction, pressure;
    };
    // The upper limits 15° and 60° belong to the flatter class. A negative pitch falls through to
    // the last class, like one above 60°.
    const Case cases[] = {
        {0, 0.8, 0.2},    {5, 0.8, 0.2},  {10, 0.8, 0.2}, {15, 0.8, 0.2},
        {15.1, 1.0, 0.7}, {30, 1.0, 0.7}, {45, 1.0, 0.7}, {60, 1.0, 0.7},
        {60.1, 1.0, 0.8}, {75, 1.0, 0.8}, {-1, 1.0, 0.8},
    };
    GermanSite s;
    // With h = 30 and b = 10 the reference height rule would give 30 m for z = 25 m; the
    // difference shows which height the roof check uses.
    s.h = 30;
    s.z = 25;
    la::CLastDat holder = GermanHolder(s);
    CWindLoadContext ctx(&holder);
    for (const Case& c : cases) {
        for (uint32_t kind : {2u, 1u}) {
            CLoadRecord rec;
            InitLoadRecord(rec);
            std::wstring error;
            ASSERT_TRUE(ctx.WindLoadCheckRoof(kind, c.pitch, 4.0, 0.0, 1.0, 1.5, rec, error));
            const double expected = kind == 2 ? c.suction : c.pressure;
            EXPECT_DOUBLE_EQ(rec.cpFirstStrip, expected) << c.pitch << " " << kind;
            EXPECT_DOUBLE_EQ(rec.cpSecondStrip, expected) << c.pitch << " " << kind;
            EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"H / H");
            // At the installation height itself, not at the reference height (30 m).
            EXPECT_NEAR(rec.q, 1.7 * 0.39 * std::pow(2.5, 0.37), 1e-12);
            EXPECT_EQ(rec.referenceHeight, 25.0);
        }
    }
    // Specified values: the entered coefficient.
    la::CLastDat entered = SpecifiedHolder(0.6, 1.3);
    CLoadRecord rec;
    InitLoadRecord(rec);
    std::wstring error;
    // A pitch of 20° would give 1.0, so the 1.3 comes from the entered data. No zone belongs to
    // it, hence area code 0.
    ASSERT_TRUE(
        CWindLoadContext(&entered).WindLoadCheckRoof(2, 20, 4.0, 0.0, 1.0, 1.0, rec, error));
    EXPECT_EQ(rec.cpFirstStrip, 1.3);
    EXPECT_EQ(rec.q, 0.6);
    EXPECT_EQ(rec.areaFirstStrip, 0u);
}

// A round plan has no zones: suction is 2.2 and pressure 1.0 for both strips, wherever the post
// stands and without regard to the loaded area.
TEST_F(WindAreas, RoundGermanPlan) {
    GermanSite s;
    s.plan = 1;
    s.r = 1;
    la::CLastDat holder = GermanHolder(s);
    CLoadRecord rec;
    std::wstring error;
    ASSERT_TRUE(CheckPost(holder, 2, 1, rec, error));
    EXPECT_EQ(rec.cpFirstStrip, 2.2);
    EXPECT_EQ(rec.cpSecondStrip, 2.2);
    EXPECT_EQ(FormatWindAreas(rec, 0, 0), L"max. Alpha");
    EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"max. Alpha / max. Alpha");
    EXPECT_EQ(FormatWindAreas(rec, 1, 0), L"max. Alpha");
    // The letter alone still reads D; only the joined text tells the angles apart.
    EXPECT_EQ(WindAreaLetter(rec, 0), L"D");
    EXPECT_EQ(FormatZoneWidths(rec), L"-");

    ASSERT_TRUE(CheckPost(holder, 1, 1, rec, error));
    EXPECT_EQ(rec.cpFirstStrip, 1.0);
    EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"Alpha 0° / Alpha 0°");
    // Pressure on a flat side would show D here; the area code of the round plan turns it into a
    // dash.
    EXPECT_EQ(FormatZoneWidths(rec), L"-");
}

TEST_F(WindAreas, ElementOutsideTheSideIsRefusedAndTheRecordKept) {
    // b = h = 10: a post of 3 m between fields of 2 m is 4 m wide.
    struct Case {
        double r, z;
        uint8_t isPost;
        bool inside;
    };
    // r is the left and z the upper edge of the element. The post fits at r = 6 because 6 + 4 =
    // 10, and at z = 3 because its 3 m then end at the ground; z = 10.5 is above the building. For
    // the transom length and field widths change places, so r may go up to 7 and z down to 4.
    // Contact with an edge counts as inside.
    const Case cases[] = {
        {6.0, 10.0, 1, true},  {6.5, 10.0, 1, false}, {-0.5, 10.0, 1, false},
        {0.0, 10.5, 1, false}, {0.0, 3.0, 1, true},   {0.0, 2.9, 1, false},
        {7.0, 10.0, 0, true},  {7.5, 10.0, 0, false}, // transom: 3 m wide, 4 m high
        {0.0, 4.0, 0, true},   {0.0, 3.9, 0, false},
    };
    for (const Case& c : cases) {
        GermanSite s;
        s.r = c.r;
        s.z = c.z;
        la::CLastDat holder = GermanHolder(s);
        CLoadRecord rec = Sentinel();
        std::wstring error;
        const bool ok = CWindLoadContext(&holder).WindLoadCheckWall(2, 1, c.isPost, 3.0, 3.0, 2.0,
                                                                    2.0, rec, error);
        EXPECT_EQ(ok, c.inside) << c.r << " " << c.z << " " << int(c.isPost);
        // Only a refused check has to keep the record; an accepted one overwrites it.
        if (!c.inside) {
            EXPECT_EQ(error, kOutside);
            ExpectSentinel(rec);
        }
    }
}

// The inside test comes before the pressure is looked at, so the message is about the position.
// The roof check has no inside test and reports the same data with 40203.
TEST_F(WindAreas, BritishRuleHasNoBuildingSoEveryElementIsOutside) {
    la::CLastDat british = HolderFromCodes(la::kCountryGB, la::kTypeCountry);
    CLoadRecord rec = Sentinel();
    std::wstring error;
    EXPECT_FALSE(
        CWindLoadContext(&british).WindLoadCheckWall(1, 1, 1, 3.0, 3.0, 1.0, 1.0, rec, error));
    EXPECT_EQ(error, kOutside);
    ExpectSentinel(rec);
}

TEST_F(WindAreas, NoWindLoadPassesEveryCheckWithoutComputing) {
    la::CLastDat none;
    CWindLoadContext ctx(&none);
    CLoadRecord rec;
    // The checks return true without touching the record, so the dashes below rest on the kind 0
    // set here. A caller that skipped this step would show old values.
    InitLoadRecord(rec);
    std::wstring error;
    EXPECT_TRUE(ctx.WindLoadCheckWall(2, 1, 1, 3, 3, 1, 1, rec, error));
    EXPECT_TRUE(ctx.WindLoadCheckTwoSpan(2, 1, 1, 3, 3, 3, 1, 1, rec, error));
    EXPECT_TRUE(ctx.WindLoadCheckRoof(2, 30, 3, 0, 1, 1, rec, error));
    EXPECT_TRUE(ctx.WindLoadCheckLamelle(2, 1, 0, 2, 0.3, rec, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(rec.kind, 0u);
    EXPECT_EQ(rec.q, 0.0);
    EXPECT_EQ(FormatNumberOrDash(rec), L"-");
    EXPECT_EQ(FormatNumberOrDash2(rec), L"-");
    EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"- / -");
    EXPECT_EQ(FormatZoneWidths(rec), L"-");
}

// The lamella has one loaded strip, and its result goes into the second strip's fields. The first
// strip's fields keep their sentinels, so a reader of the record must ask for the second strip.
TEST_F(WindAreas, LamellaUsesTheSecondStripOnly) {
    // A horizontal lamella 2 m long, 0.3 m high at r = 1, z = 5: x = [1, 3] in zone A,
    // A = 0.6 m² <= 1: c1 of zone A at h/b = 1.
    GermanSite s;
    s.r = 1;
    s.z = 5;
    la::CLastDat holder = GermanHolder(s);
    CLoadRecord rec = Sentinel();
    std::wstring error;
    ASSERT_TRUE(CWindLoadContext(&holder).WindLoadCheckLamelle(2, 1, 0, 2.0, 0.3, rec, error));
    EXPECT_EQ(rec.kind, 2u);
    EXPECT_EQ(rec.cpSecondStrip, 1.4);
    EXPECT_EQ(rec.areaSecondStrip, 1u);
    EXPECT_EQ(rec.cpFirstStrip, 99.0);
    EXPECT_EQ(rec.areaFirstStrip, 97u);
    EXPECT_NEAR(rec.q, 0.663, 1e-12);
    EXPECT_EQ(FormatWindAreas(rec, 1, 0), L"A");

    // Upright (post flag) it is 0.3 m wide and 2 m high: at r = 9.8 it leaves the side.
    s.r = 9.8;
    // 9.8 + 0.3 = 10.1 m is beyond the side of 10 m.
    la::CLastDat outside = GermanHolder(s);
    EXPECT_FALSE(CWindLoadContext(&outside).WindLoadCheckLamelle(2, 1, 1, 2.0, 0.3, rec, error));
    EXPECT_EQ(error, kOutside);
}

// The sites are chosen so that the post of 3 m by 2 m lies within the side. The inside test
// passes, and the refusal comes from the codes or the pressure.
TEST_F(WindAreas, UnknownCodesAndMissingPressureAreRefused) {
    struct Case {
        const char* what;
        la::CLastDat holder;
        unsigned id;
    };
    GermanSite zone7;
    zone7.windZone = 7;
    GermanSite terrain5;
    terrain5.terrain = 5;
    GermanSite tall;
    // h is above 2b = 200 m and z above h − b = 220 m, so the reference height is 320 m, beyond
    // the profile's 300 m, and the pressure is 0.
    tall.h = 320;
    tall.b = 100;
    tall.z = 310;
    DutchSite area3;
    area3.area = 3;
    DutchSite lowBuiltUp;
    // At 4 m the built-up logarithm ln(0.5 / 0.7) is negative, so there is no pressure although
    // the area code is valid.
    lowBuiltUp.builtUp = true;
    lowBuiltUp.z = 4.0;
    lowBuiltUp.h = 4.0;
    const Case cases[] = {
        {"wind zone 7", GermanHolder(zone7), 40201},
        {"terrain 5", GermanHolder(terrain5), 40201},
        {"above 300 m", GermanHolder(tall), 40202},
        {"Dutch area 3", DutchHolder(area3), 40201},
        {"built-up at 4 m", DutchHolder(lowBuiltUp), 40200},
    };
    for (const Case& c : cases) {
        CLoadRecord rec = Sentinel();
        std::wstring error;
        EXPECT_FALSE(
            CWindLoadContext(&c.holder).WindLoadCheckWall(2, 1, 1, 3.0, 3.0, 1.0, 1.0, rec, error))
            << c.what;
        EXPECT_EQ(error, LoadResString(c.id)) << c.what;
        // Two empty texts would also compare equal, so a missing resource is ruled out here.
        EXPECT_FALSE(error.empty());
        ExpectSentinel(rec);
    }
}

TEST_F(WindAreas, RoofChecksRefuseDataWithoutPressure) {
    // The roof check makes no inside test, so the pressure itself is checked.
    GermanSite ground;
    // At z = 0 the German profile gives 0. A wall element would already be refused as outside, but
    // the roof check gets as far as the pressure.
    ground.z = 0;
    la::CLastDat atGround = GermanHolder(ground);
    la::CLastDat british = HolderFromCodes(la::kCountryGB, la::kTypeCountry);
    la::CLastDat unknownCountry = HolderFromCodes(3, la::kTypeCountry);
    // Code 3 has to survive loading, or the case below would test another country.
    ASSERT_EQ(unknownCountry.GetCountry(), 3u);
    struct Case {
        const la::CLastDat* holder;
        unsigned id;
    };
    const Case cases[] = {{&atGround, 40202}, {&british, 40203}, {&unknownCountry, 40201}};
    for (const Case& c : cases) {
        CLoadRecord rec = Sentinel();
        std::wstring error;
        EXPECT_FALSE(
            CWindLoadContext(c.holder).WindLoadCheckRoof(2, 30, 4.0, 0.0, 1.0, 1.0, rec, error));
        EXPECT_EQ(error, LoadResString(c.id));
        ExpectSentinel(rec);
        // Where the data give no pressure at all, the user is told the way on.
        if (c.id != 40202) {
            // 40202 is left out because it comes from a height outside the profile, where the zone
            // and terrain codes themselves are known.
            EXPECT_NE(error.find(L"Bitte geben Sie Geschwindigkeitsdruck und Beiwert direkt ein!"),
                      std::wstring::npos)
                << error;
        }
    }
}

TEST_F(WindAreas, FreeGeometryHelpers) {
    // The first argument is the post flag. A post is B1 + B2 wide and L high; a transom has the
    // two exchanged.
    const TQ_C_Extent post = ElementExtent(1, 3000, 1000, 1500);
    EXPECT_EQ(post.max.x, 2500.0);
    EXPECT_EQ(post.max.y, 3000.0);
    const TQ_C_Extent transom = ElementExtent(0, 3000, 1000, 1500);
    EXPECT_EQ(transom.max.x, 3000.0);
    EXPECT_EQ(transom.max.y, 2500.0);

    // Lengths in millimetres give square metres. The rectangle is 3 · 1 = 3 m²; with the flag set
    // the two corner triangles of the trapezoid are taken off, 3 · 1 − 1² = 2 m².
    EXPECT_DOUBLE_EQ(LoadedAreaPart(0, 3000, 1000), 3.0);
    EXPECT_DOUBLE_EQ(LoadedAreaPart(1, 3000, 1000), 2.0);

    // Without the flag the lengths are not compared. With it they may differ by up to 0.1 m, and
    // the limit itself, 3.0 against 2.9, still passes.
    EXPECT_TRUE(IsWithinLimit(0, 3.0, 1.0));
    EXPECT_TRUE(IsWithinLimit(1, 3.0, 2.9));
    EXPECT_TRUE(IsWithinLimit(1, 3.0, 2.95));
    EXPECT_FALSE(IsWithinLimit(1, 3.0, 2.85));

    EXPECT_EQ(NormaliseLoadKind(1), 1u);
    EXPECT_EQ(NormaliseLoadKind(2), 2u);
    // Every code tried here other than 1 is treated as suction.
    EXPECT_EQ(NormaliseLoadKind(0), 2u);
    EXPECT_EQ(NormaliseLoadKind(3), 2u);
}

TEST_F(WindAreas, LoadStripsOfPostAndTransomAreShiftedToTheElement) {
    GermanSite s;
    s.r = 1.5;
    s.z = 8;
    la::CLastDat holder = GermanHolder(s);
    CWindLoadContext ctx(&holder);
    // The two strips of a post meet at its axis, r + B1 = 1500 + 1000 = 2500 mm. The first extends
    // 500 mm to the left and the second 600 mm to the right; both reach from z down by the length,
    // 8000 to 5000 mm.
    const TQ_C_Extent first = ctx.BuildLoadStrip(0, 1, 3000, 1000, 1200, 500, 600);
    EXPECT_EQ(first.min.x, 1500 + 500.0);
    EXPECT_EQ(first.max.x, 1500 + 1000.0);
    EXPECT_EQ(first.min.y, 8000 - 3000.0);
    EXPECT_EQ(first.max.y, 8000.0);
    const TQ_C_Extent second = ctx.BuildLoadStrip(1, 1, 3000, 1000, 1200, 500, 600);
    EXPECT_EQ(second.min.x, 2500.0);
    EXPECT_EQ(second.max.x, 3100.0);
    // The strips of a transom run along its length from r, 1500 to 4500 mm, and lie one above the
    // other: the first below the shared line, the second above it.
    const TQ_C_Extent transom = ctx.BuildLoadStrip(0, 0, 3000, 1000, 1200, 500, 600);
    EXPECT_EQ(transom.min.x, 1500.0);
    EXPECT_EQ(transom.max.x, 4500.0);
    EXPECT_EQ(transom.min.y, 8000 - 2200 - 500.0);
    EXPECT_EQ(transom.max.y, 8000 - 2200.0);
    const TQ_C_Extent upper = ctx.BuildLoadStrip(1, 0, 3000, 1000, 1200, 500, 600);
    EXPECT_EQ(upper.min.y, 8000 - 2200.0);
    EXPECT_EQ(upper.max.y, 8000 - 2200 + 600.0);
}

} // namespace
