/*
 * Checks the polygon functions of the point array: area, orientation, simplification, point
 * containment, lowest vertex and extent. Each test runs a table of named shapes, built by Points
 * from coordinate pairs, and Coords turns a result back into pairs for comparison. The polygons
 * are closed implicitly, so repeating the first point at the end is allowed but not needed.
 */
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using XY = std::vector<std::pair<double, double>>;

TQ_C_PointArray Points(const XY& xy) {
    TQ_C_PointArray a;
    for (auto [x, y] : xy)
        a.TQ_PointArray_Append(TQ_C_Vec3(x, y, 0));
    return a;
}

XY Coords(const TQ_C_PointArray& a) {
    XY xy;
    for (std::uint32_t i = 0; i < a.count; ++i)
        xy.emplace_back(a.data[i].x, a.data[i].y);
    return xy;
}

// The L-shape covers 3 units with its notch at the upper right; the small one is the same shape at
// a hundredth of the size.
const XY kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const XY kSquareCw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const XY kEll = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const XY kSmallEll = {{0, 0}, {0.02, 0}, {0.02, 0.01}, {0.01, 0.01}, {0.01, 0.02}, {0, 0.02}};

TEST(TQPolygon, Area) {
    struct Case {
        const char* what;
        XY points;
        double area;
    } cases[] = {
        {"square", kSquare, 1.0},
        {"square clockwise", kSquareCw, 1.0},
        {"far square", {{1000, 1000}, {1001, 1000}, {1001, 1001}, {1000, 1001}}, 1.0},
        {"very far square", {{1e8, 1e8}, {1e8 + 1, 1e8}, {1e8 + 1, 1e8 + 1}, {1e8, 1e8 + 1}}, 1.0},
        {"closing point repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.0},
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6.0},
        {"concave", kEll, 3.0},
        {"negative coordinates", {{-3, -1}, {-1, -1}, {-1, 2}}, 3.0},
        {"two points", {{0, 0}, {5, 5}}, 0.0},
        {"no points", {}, 0.0},
    };
    // The comparison is exact on purpose. At 1e8 the products of coordinates reach 1e16, beyond
    // the 2^53 up to which a double holds every whole number, so the area must be computed
    // relative to a nearby point to give exactly 1.
    for (const Case& c : cases)
        EXPECT_EQ(Points(c.points).TQ_PointArray_Area(), c.area) << c.what;
}

TEST(TQPolygon, Orientation) {
    struct Case {
        const char* what;
        XY points;
        bool ok;
        int o;
    } cases[] = {
        {"square", kSquare, true, 0},
        {"square clockwise", kSquareCw, true, 1},
        {"square from another corner", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, true, 0},
        {"clockwise from another corner", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, true, 1},
        {"lowest vertex last", {{2, 1}, {1, 2}, {0, 1}, {1, 0}}, true, 0},
        {"concave clockwise", XY(kEll.rbegin(), kEll.rend()), true, 1},
        {"collinear at the lowest vertex", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 0},
        {"repeated points", {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, true, 1},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}}, false, -1},
        {"two points", {{0, 0}, {1, 1}}, false, -1},
    };
    for (const Case& c : cases) {
        // The -1 must survive a failed call: with no orientation to report, the output is left as
        // it was.
        int o = -1;
        TQ_C_PointArray a = Points(c.points);
        EXPECT_EQ(a.TQ_PointArray_Orientation(o), c.ok) << c.what;
        EXPECT_EQ(o, c.o) << c.what;
        EXPECT_EQ(a.count, c.points.size()); // works on a copy
    }
}

TEST(TQPolygon, Simplify) {
    // A middle point goes when it lies nearly on the line between its neighbours, as (1, 5e-7)
    // does, but a spike that doubles back stays. The ends of the list are not tested across the
    // wrap, so (1, 0) remains in front although it lies between (0, 0) and (2, 0).
    struct Case {
        const char* what;
        XY in, out;
    } cases[] = {
        {"repeated and closing points", {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         kSquare},
        {"collinear point", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {2, 0}, {2, 1}}},
        {"nearly collinear point", {{0, 0}, {1, 5e-7}, {2, 0}, {1, 1}}, {{0, 0}, {2, 0}, {1, 1}}},
        {"collinear run across the wrap", {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        {"spike", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, {{0, 0}, {2, 0}, {1, 0}, {1, 1}}},
        {"run of repeats keeps its last", {{0, 0}, {1, 0}, {1, 1e-7}, {1, 1}}, {{0, 0}, {1, 1e-7}, {1, 1}}},
        {"a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"two equal points", {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        TQ_C_PointArray a = Points(c.in);
        a.TQ_PointArray_Simplify();
        EXPECT_EQ(Coords(a), c.out) << c.what;
    }
}

TEST(TQPolygon, ContainsPoint) {
    // Edges and corners count as outside here. In the small shape the point (0.005, 0.01005) sees
    // the notch edge under about 0.0067 radians, while the cross product of the vectors to its
    // ends is only 5e-7. Comparing that product with the 1e-6 tolerance would drop the edge and
    // spoil the winding sum.
    struct Case {
        const char* what;
        XY polygon;
        double x, y;
        int code;
    } cases[] = {
        {"inside", kSquare, 0.5, 0.5, 3},
        {"outside", kSquare, 2, 0.5, 4},
        {"on the right edge", kSquare, 1, 0.5, 4},
        {"at a corner", kSquare, 0, 0, 4},
        {"inside, clockwise", kSquareCw, 0.25, 0.75, 3},
        {"in the notch", kEll, 1.5, 1.5, 4},
        {"in the arm", kEll, 0.5, 1.5, 3},
        {"with repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 0.5, 0.5, 3},
        {"two points", {{0, 0}, {1, 1}}, 0.5, 0.5, 4},
        // A small shape whose notch edge, seen from the point, is only a thin angle.
        {"small shape along an edge", kSmallEll, 0.005, 0.01005, 3},
        {"small shape on the edge's line", kSmallEll, 0.005, 0.01, 3},
        {"small shape in the notch", kSmallEll, 0.015, 0.01005, 4},
    };
    for (const Case& c : cases) {
        TQ_C_PointArray a = Points(c.polygon);
        EXPECT_EQ(a.TQ_PointArray_ContainsPoint(TQ_C_Vec3(c.x, c.y, 0), 1e-6), c.code) << c.what;
        EXPECT_EQ(a.count, c.polygon.size());
    }
    // The tolerance is compared with the winding angle, which is never exactly 2 pi.
    EXPECT_EQ(Points(kSquare).TQ_PointArray_ContainsPoint(TQ_C_Vec3(0.5, 0.5, 0), 0.0), 4);
}

TEST(TQPolygon, LowestIndexAndExtent) {
    // Of two points equally low, the first one, which is also further left, is chosen.
    EXPECT_EQ(Points({{0, 1}, {1, 0}, {2, 0}}).TQ_PointArray_LowestIndex(), 1u);
    EXPECT_EQ(Points({{0, 1}, {1, 3}, {2, -4}}).TQ_PointArray_LowestIndex(), 2u);
    // An empty array also answers 0, so the count has to be checked before the result is used as
    // an index.
    EXPECT_EQ(Points({}).TQ_PointArray_LowestIndex(), 0u);
    EXPECT_TRUE(Points({{0, 0}, {1, 0}, {1, 1}}).TQ_PointArray_IsPolygon());
    EXPECT_FALSE(Points({{0, 0}, {1, 0}}).TQ_PointArray_IsPolygon());

    TQ_C_Extent e(TQ_C_Vec3(-5, 0, 0), TQ_C_Vec3(-4, 0, 0));
    // The box is widened, not reset: its old minimum of -5 stays while the maximum grows to 2.
    Points(kEll).TQ_PointArray_Extent(e);
    EXPECT_EQ(e.min.x, -5.0);
    EXPECT_EQ(e.max.x, 2.0);
    EXPECT_EQ(e.max.y, 2.0);
}

} // namespace
