/*
 * Checks the axis-aligned box that collects points and other boxes, and its overlap and
 * containment queries. A box starts out invalid and becomes valid with the first point or valid
 * box added. The cases concentrate on that empty state and on tolerances exactly at their limit,
 * where the comparisons are inclusive.
 */
#include "KERN/GEOM2/TQ_Extent.h"

#include <gtest/gtest.h>

namespace {

// Exact comparison is possible because the expected bounds are input coordinates, selected but not
// computed.
void ExpectBox(const TQ_C_Extent& e, TQ_C_Vec3 lo, TQ_C_Vec3 hi) {
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(e.min.x, lo.x);
    EXPECT_EQ(e.min.y, lo.y);
    EXPECT_EQ(e.min.z, lo.z);
    EXPECT_EQ(e.max.x, hi.x);
    EXPECT_EQ(e.max.y, hi.y);
    EXPECT_EQ(e.max.z, hi.z);
}

TEST(TQExtent, BuildingAndGrowing) {
    TQ_C_Extent fresh;
    EXPECT_FALSE(fresh.valid);
    // The corners may come in any order, since each axis is sorted separately: x swaps 3 and 1,
    // while y and z stay.
    ExpectBox(TQ_C_Extent(TQ_C_Vec3(3, -1, 0), TQ_C_Vec3(1, 2, 5)), {1, -1, 0}, {3, 2, 5});

    TQ_C_Extent e;
    e.Add(TQ_C_Vec3(0, 0, 0));
    ExpectBox(e, {0, 0, 0}, {0, 0, 0});

    TQ_C_Extent f;
    // The first point must replace the initial bounds. Growing from a zero box would leave the
    // minimum at the origin.
    f.Add(TQ_C_Vec3(5, 6, 7));
    ExpectBox(f, {5, 6, 7}, {5, 6, 7});
    f.Add(TQ_C_Vec3(-1, 8, 7));
    f.Add(TQ_C_Vec3(2, 2, 9));
    ExpectBox(f, {-1, 2, 7}, {5, 8, 9});
}

TEST(TQExtent, Union) {
    TQ_C_Extent box(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 1, 1));
    TQ_C_Extent other(TQ_C_Vec3(-2, 0.5, 0.5), TQ_C_Vec3(0.5, 3, 0.5));

    // An invalid box is neutral in a union: it takes over the other box, adds nothing to a valid
    // one, and two of them stay invalid.
    TQ_C_Extent empty;
    empty.Add(box);
    ExpectBox(empty, {0, 0, 0}, {1, 1, 1});

    TQ_C_Extent unchanged = box;
    unchanged.Add(TQ_C_Extent());
    ExpectBox(unchanged, {0, 0, 0}, {1, 1, 1});

    TQ_C_Extent both = box;
    both.Add(other);
    ExpectBox(both, {-2, 0, 0}, {1, 3, 1});

    TQ_C_Extent none;
    none.Add(TQ_C_Extent());
    EXPECT_FALSE(none.valid);
}

TEST(TQExtent, OverlapWithinTolerance) {
    // Only x varies. In y and z the boxes coincide, so the gap in x alone decides the result.
    auto Box = [](double x0, double x1) {
        return TQ_C_Extent(TQ_C_Vec3(x0, 0, 0), TQ_C_Vec3(x1, 1, 1));
    };
    // Values such as 1.25 and 0.25 are exact in binary, so the case where gap and tolerance are
    // equal has no rounding in it. In the last two rows the gap is 0.5, accepted at 0.5 and
    // refused at 0.49.
    struct Case {
        double ax0, ax1, bx0, bx1, tol;
        bool overlap;
    } cases[] = {
        {0, 1, 1.25, 2, 0.25, true},  // gap equal to the tolerance
        {0, 1, 1.25, 2, 0.0, false},  //
        {0, 1, 1.0, 2, 0.0, true},    // touching
        {0, 1, 1.25, 2, 0.2, false},  //
        {1.25, 2, 0, 1, 0.25, true},  // either order
        {0, 10, 2, 3, 0.0, true},     // one inside the other
        {0, 1, -3, -0.5, 0.5, true},  //
        {0, 1, -3, -0.5, 0.49, false} //
    };
    for (const Case& c : cases)
        EXPECT_EQ(Box(c.ax0, c.ax1).Overlaps(Box(c.bx0, c.bx1), c.tol), c.overlap)
            << c.ax0 << ".." << c.ax1 << " / " << c.bx0 << ".." << c.bx1 << " tol " << c.tol;

    // The boxes differ only in z, with a gap of 1.
    TQ_C_Extent low(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 1, 1));
    TQ_C_Extent high(TQ_C_Vec3(0, 0, 2), TQ_C_Vec3(1, 1, 3));
    EXPECT_FALSE(low.Overlaps(high, 0.5)); // z counts too
    EXPECT_TRUE(low.Overlaps(high, 1.0));
}

TEST(TQExtent, ContainsXYIgnoresZ) {
    TQ_C_Extent box(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 1, 0));
    // The tolerance widens the box on each side, limit included: x = 1.5 passes with 0.5 and 1.75
    // doesn't.
    struct Case {
        TQ_C_Vec3 p;
        double tol;
        bool inside;
    } cases[] = {
        {{1.5, 0.5, 0}, 0.5, true},      {{1.75, 0.5, 0}, 0.5, false},
        {{0.5, 0.5, 1000}, 0.5, true},   {{0.5, -0.5, 0}, 0.5, true},
        {{-0.6, 0.5, 0}, 0.5, false},    {{1, 1, 0}, 0.0, true},
        {{1, 1.0000001, 0}, 0.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.ContainsXY(c.p, c.tol), c.inside) << c.p.x << "," << c.p.y;
    // An empty extent answers for a zero box at the origin.
    EXPECT_TRUE(TQ_C_Extent().ContainsXY(TQ_C_Vec3(0.1, 0, 0), 0.1));
    EXPECT_FALSE(TQ_C_Extent().ContainsXY(TQ_C_Vec3(0.2, 0, 0), 0.1));
}

} // namespace
