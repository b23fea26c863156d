/*
 * Checks curves chained from lines and arcs: global parameters that run with the length, point
 * classification, splitting, offsetting, merging, equality, and saving and loading. The chains
 * come from small builders, and the expected lengths, areas and points are worked out by hand from
 * simple shapes. Curves handed back through pointers go into unique_ptr, as the caller owns them.
 * For closed chains, orientation 0 is counter-clockwise and 1 clockwise, while classification
 * gives 1 on the curve, 3 inside and 4 outside.
 */
#include "CurveTestUtil.h"

#include "KERN/Base/TQ_Error.h"
#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_CurveFactory.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <cmath>
#include <memory>

namespace {

using namespace tq_test;

// About 1.6e-12 short of two pi, so an arc from 0 to this angle closes well within the tolerances
// used here.
const double kTurn = 6.283185307178;
const TQ_C_Vec3 kO(0, 0, 0);

TQ_C_Line L(double x0, double y0, double x1, double y1) {
    return TQ_C_Line(TQ_C_Vec3(x0, y0, 0), TQ_C_Vec3(x1, y1, 0));
}

// A 4 x 2 rectangle with corners rounded by quarter arcs of radius 1, counter-clockwise.
TQ_C_PolyCurve RoundedRectangle() {
    // With height 2 and radius 1 the short sides have no straight part: the arcs meet at (4, 1)
    // and (0, 1). The length is 2 + 2 for the lines plus four times pi / 2.
    TQ_C_PolyCurve p;
    p.Add(L(1, 0, 3, 0));
    p.Add(TQ_C_Arc(TQ_C_Vec3(3, 1, 0), 3 * kPi / 2, kTurn, 1));
    p.Add(TQ_C_Arc(TQ_C_Vec3(3, 1, 0), 0, kPi / 2, 1));
    p.Add(L(3, 2, 1, 2));
    p.Add(TQ_C_Arc(TQ_C_Vec3(1, 1, 0), kPi / 2, kPi, 1));
    p.Add(TQ_C_Arc(TQ_C_Vec3(1, 1, 0), kPi, 3 * kPi / 2, 1));
    return p;
}

// Runs f and turns a stream exception into its code. 0 means that nothing was thrown; exceptions
// of other types pass through and fail the test.
int StreamCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const VTools::EStreamExcept& e) {
        return e.GetCode();
    }
    return 0;
}

TEST(TQPolyCurve, UnitSquare) {
    TQ_C_PolyCurve square = UnitSquare();
    EXPECT_EQ(square.GetType(), 4);
    EXPECT_TRUE(square.IsClosed(1e-6));
    EXPECT_TRUE(square.IsConnected(1e-6));
    EXPECT_TRUE(square.IsValid(0));
    EXPECT_FALSE(square.IsDegenerate());
    EXPECT_DOUBLE_EQ(square.GetLength(), 4.0);
    EXPECT_DOUBLE_EQ(square.GetArea(), 1.0);
    int o = -1;
    ASSERT_TRUE(square.GetOrientation(o, 1e-6));
    EXPECT_EQ(o, 0);
    TQ_C_PolyCurve reversed = square;
    reversed.Reverse();
    ASSERT_TRUE(reversed.GetOrientation(o, 1e-6));
    EXPECT_EQ(o, 1);
    ExpectPoint(reversed.GetStartPoint(), 0, 0);
    // Reversed, the chain starts up the left side, and 0.125 of the length 4 is half of that side.
    ExpectPoint(reversed.PointAt(0.125), 0, 0.5);

    // The tolerance decides the close cases: x = 1.0000005 is 5e-7 off the right side, within
    // 1e-6, and counts as on the curve, while 0.999 is too far from it and counts as inside.
    struct Case {
        TQ_C_Vec3 p;
        int code;
    } points[] = {{{0.5, 0.5, 0}, 3}, {{2, 2, 0}, 4},   {{1, 0.5, 0}, 1},
                  {{0, 0, 0}, 1},     {{1.0000005, 0.5, 0}, 1}, {{0.5, 1.5, 0}, 4},
                  {{0.999, 0.5, 0}, 3}};
    for (const Case& c : points)
        EXPECT_EQ(square.ClassifyPoint(c.p, 1e-6, kZ), c.code) << c.p.x << "," << c.p.y;

    // 0.375 of the length 4 is 1.5: the whole bottom side and half of the right one.
    ExpectPoint(square.PointAt(0.375), 1, 0.5);
    ExpectPoint(square.GetEndPoint(), 0, 0);
    TQ_C_Vec3 tangent;
    ASSERT_TRUE(square.GetTangent(0.375, tangent));
    ExpectPoint(tangent, 0, 1);
    TQ_C_Vec3 p;
    EXPECT_FALSE(square.PointAtParam(1.5, p));

    TQ_C_Extent e;
    square.AddToExtent(e);
    ExpectPoint(e.max, 1, 1);
}

TEST(TQPolyCurve, ParametersFollowTheLength) {
    TQ_C_PolyCurve p;
    p.Add(L(0, 0, 3, 0));
    p.Add(TQ_C_Arc(TQ_C_Vec3(3, 1, 0), 3 * kPi / 2, kTurn, 1)); // length pi / 2
    p.Add(L(4, 1, 4, 2));
    const double total = 3 + kPi / 2 + 1;
    ASSERT_NEAR(p.GetLength(), total, 1e-11);
    // A global parameter is a share of the total length, here about 5.571. So 1.5 / total lies 1.5
    // along the first line of length 3, which is local 0.5. A value a hair above 1 is taken as the
    // end, while 1.1 further down is refused.
    struct Case {
        double t;
        unsigned element;
        double local;
    } cases[] = {
        {0.0, 0, 0.0},
        {1.5 / total, 0, 0.5},
        {3 / total, 0, 1.0}, // a joint belongs to the earlier element
        {(3 + kPi / 4) / total, 1, 0.5},
        {1.0, 2, 1.0},
        {1.0000000001, 2, 1.0},
    };
    for (const Case& c : cases) {
        double local = -1;
        const TQ_C_Curve* e = p.FromGlobalParam(c.t, local);
        ASSERT_EQ(e, p.GetElement(c.element)) << c.t;
        EXPECT_NEAR(local, c.local, 1e-9) << c.t;
        // Converting back must give the same global value; min allows for the case just above 1,
        // which comes back as 1.
        double back;
        ASSERT_TRUE(p.ToGlobalParam(c.element, local, back));
        EXPECT_NEAR(back, std::min(c.t, 1.0), 1e-9);
    }
    double local;
    EXPECT_EQ(p.FromGlobalParam(-0.1, local), nullptr);
    EXPECT_EQ(p.FromGlobalParam(1.1, local), nullptr);
    double t;
    EXPECT_FALSE(p.ToGlobalParam(3, 0.5, t));

    // The order of the two parameters does not matter, so 0.6 to 0.2 gives a positive 0.4 of the
    // total, and values outside 0 to 1 are cut to that range.
    struct Span {
        double t0, t1, length;
    } spans[] = {
        {0, 1, total},          {0, 0.5, total / 2},     {0.25, 0.75, total / 2},
        {0.6, 0.2, 0.4 * total}, {1.5 / total, 1, total - 1.5}, {-1, 2, total},
    };
    for (const Span& s : spans)
        EXPECT_NEAR(p.LengthAtParam(s.t0, s.t1), s.length, 1e-11) << s.t0 << ".." << s.t1;

    TQ_C_Vec3 foot;
    double dist;
    // The foot is halfway up the last line, so its parameter counts the 3 of the first line, the
    // pi / 2 of the arc and 0.5 more.
    ASSERT_TRUE(p.ProjectPoint(TQ_C_Vec3(5, 1.5, 0), foot, t, dist, 1e-6));
    ExpectPoint(foot, 4, 1.5);
    EXPECT_DOUBLE_EQ(dist, 1.0);
    EXPECT_NEAR(t, (3 + kPi / 2 + 0.5) / total, 1e-11);
    // The point is sqrt(2) from the arc's centre (3, 1), which leaves about 0.414 to the arc,
    // against 1 to the nearest end of either line. The foot is the middle of the arc.
    ASSERT_TRUE(p.ProjectPoint(TQ_C_Vec3(4, 0, 0), foot, t, dist, 1e-6));
    EXPECT_NEAR(dist, std::sqrt(2.0) - 1, 1e-11); // the arc is nearer than either line
    EXPECT_NEAR(t, (3 + kPi / 4) / total, 1e-9);
    // No element has a perpendicular foot for this point: it lies left of the first line, below
    // the last one and outside the arc's angles. The nearest end point is not used instead.
    EXPECT_FALSE(p.ProjectPoint(TQ_C_Vec3(-1, -1, 0), foot, t, dist, 1e-6));
}

TEST(TQPolyCurve, SplitsAndTrims) {
    TQ_C_PolyCurve square = UnitSquare();
    // A split on a joint cuts no element, so 0.5 gives 2 and 2, while 0.375 cuts the right side in
    // two and gives 2 and 3. At 0.25 + 1e-12 the tiny remainder makes no element of its own. A
    // split at 0 falls behind the first side, at (1, 0), and a split at 1 is refused.
    struct Case {
        double t;
        bool ok;
        unsigned firstCount, secondCount;
        TQ_C_Vec3 joint;
    } cases[] = {
        {0.5, true, 2, 2, {1, 1, 0}},      {0.0, true, 1, 3, {1, 0, 0}},
        {1.0, false, 0, 0, {}},            {0.375, true, 2, 3, {1, 0.5, 0}},
        {0.25 + 1e-12, true, 1, 3, {1, 0, 0}}, {-0.5, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        TQ_C_Curve *first, *second;
        ASSERT_EQ(square.Split(c.t, first, second), c.ok) << c.t;
        // Both parts are new curves that the caller must delete. After a refused split both
        // pointers are null, which the owners accept.
        std::unique_ptr<TQ_C_Curve> a(first), b(second);
        if (!c.ok) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(second, nullptr);
            continue;
        }
        EXPECT_EQ(first->GetElementCount(), c.firstCount) << c.t;
        EXPECT_EQ(second->GetElementCount(), c.secondCount) << c.t;
        ExpectPoint(first->GetEndPoint(), c.joint.x, c.joint.y);
        ExpectPoint(second->GetStartPoint(), c.joint.x, c.joint.y);
        EXPECT_NEAR(first->GetLength() + second->GetLength(), 4.0, 1e-12);
    }
    EXPECT_EQ(square.GetElementCount(), 4u);

    TQ_C_PolyCurve front = square, back = square;
    front.attribute = back.attribute = 3;
    // Trimming at 0.375 keeps 1.5 of the length 4 in front and 2.5 behind.
    ASSERT_TRUE(front.TrimEnd(0.375));
    ASSERT_TRUE(back.TrimStart(0.375));
    EXPECT_NEAR(front.GetLength(), 1.5, 1e-12);
    EXPECT_NEAR(back.GetLength(), 2.5, 1e-12);
    ExpectPoint(back.GetStartPoint(), 1, 0.5);
    EXPECT_EQ(back.attribute, 3u);
    EXPECT_FALSE(front.TrimEnd(1.0));
    EXPECT_EQ(front.GetElementCount(), 2u);
}

TEST(TQPolyCurve, AddFlattensAndRefusesUnboundedCurves) {
    TQ_C_PolyCurve two;
    two.Add(L(0, 0, 1, 0));
    two.Add(L(1, 0, 1, 1));
    // Kept to show that the refused additions below neither replace nor move the elements already
    // held.
    const TQ_C_Curve* before = two.GetElement(0);
    try {
        two.Add(TQ_C_RLine(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0)));
        ADD_FAILURE() << "a ray was added";
    } catch (const TQ_CE_GeomError& e) {
        EXPECT_STREQ(e.GetMessage().c_str(), "Polycurve::Add(): Infinite Element");
    }
    EXPECT_THROW(two.Add(TQ_C_ILine(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0))), TQ_CE_GeomError);
    EXPECT_EQ(two.GetElementCount(), 2u);
    EXPECT_EQ(two.GetElement(0), before);

    // Four points left open give three elements. Adding a polycurve takes over its elements one by
    // one, never the polycurve itself, so no element of type 4 appears, and the target keeps its
    // own attribute.
    TQ_C_PolyCurve three = Polyline({{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}}, false);
    three.attribute = 9;
    two.Add(three);
    EXPECT_EQ(two.GetElementCount(), 5u);
    EXPECT_EQ(three.GetElementCount(), 3u);
    EXPECT_NE(two.GetElement(2), three.GetElement(0)); // clones
    EXPECT_EQ(two.attribute, 0u);
    for (unsigned i = 0; i < two.GetElementCount(); ++i)
        EXPECT_NE(two.GetElement(i)->GetType(), 4);

    // Adding a polycurve to itself must stop after the five elements it had at the start; a loop
    // that reads the growing count would never end.
    two.Add(two);
    EXPECT_EQ(two.GetElementCount(), 10u);

    // Index checks: an element beyond the count is null, not a stray pointer.
    EXPECT_EQ(two.GetElement(10), nullptr);
    // With four-byte pointers this index times the pointer size is 2^32, which wraps to 0 in
    // 32-bit arithmetic, so the index itself has to be checked against the count.
    EXPECT_EQ(two.GetElement(1u << 30), nullptr);
    EXPECT_EQ(TQ_C_PolyCurve().GetElement(0), nullptr);
    EXPECT_NE(two.GetElement(9), nullptr);
}

TEST(TQPolyCurve, EmptyAndSingleElementChains) {
    TQ_C_PolyCurve empty;
    EXPECT_FALSE(empty.IsClosed(1e-6));
    EXPECT_FALSE(empty.IsConnected(1e-6));
    EXPECT_FALSE(empty.IsValid(0));
    EXPECT_FALSE(empty.IsDegenerate());
    EXPECT_EQ(empty.GetArea(), 0.0);
    EXPECT_EQ(empty.GetLength(), 0.0);
    EXPECT_EQ(empty.LengthAtParam(0, 1), 0.0);
    TQ_C_Vec3 p;
    for (double t : {0.0, 0.5, 1.0})
        EXPECT_FALSE(empty.PointAtParam(t, p));
    int o;
    EXPECT_FALSE(empty.GetOrientation(o, 1e-6));
    EXPECT_EQ(empty.ClassifyPoint(TQ_C_Vec3(0.5, 0.5, 0), 1e-6, kZ), 4);
    TQ_C_Curve* out = nullptr;
    EXPECT_FALSE(empty.SetPoint(0, kO));
    EXPECT_FALSE(empty.Offset(1, out, kZ));

    TQ_C_PolyCurve circle;
    // A single element counts as connected only when its own ends meet, as this full circle's do
    // and those of the line below do not.
    circle.Add(TQ_C_Arc(kO, 0, kTurn, 2));
    EXPECT_TRUE(circle.IsConnected(1e-6));
    EXPECT_TRUE(circle.IsClosed(1e-6));
    ASSERT_TRUE(circle.GetOrientation(o, 1e-6));
    EXPECT_EQ(o, 0);
    EXPECT_EQ(circle.ClassifyPoint(TQ_C_Vec3(0.5, 0.5, 0), 1e-6, kZ), 3);

    TQ_C_PolyCurve line;
    line.Add(L(0, 0, 1, 0));
    EXPECT_FALSE(line.IsConnected(1e-6));
    EXPECT_FALSE(line.IsClosed(1e-6));
    EXPECT_EQ(line.GetArea(), 0.0);
}

TEST(TQPolyCurve, Equality) {
    TQ_C_PolyCurve square = UnitSquare();
    TQ_C_PolyCurve shuffled;
    // The order of the elements does not count: each one only needs an equal partner in the other
    // chain.
    for (unsigned i : {2u, 0u, 3u, 1u})
        shuffled.Add(*square.GetElement(i));
    EXPECT_TRUE(square.IsEqual(shuffled, false, 1e-6));

    TQ_C_PolyCurve opposite = square;
    opposite.Reverse();
    EXPECT_FALSE(square.IsEqual(opposite, false, 1e-6));
    // The second argument also accepts a chain that runs the opposite way.
    EXPECT_TRUE(square.IsEqual(opposite, true, 1e-6));

    TQ_C_PolyCurve oneFlipped;
    for (unsigned i = 0; i < 4; ++i) {
        std::unique_ptr<TQ_C_Curve> e(square.GetElement(i)->Clone());
        // One side alone is turned round. Even with opposite direction accepted this is not equal,
        // because the direction has to be the same or opposite for all elements together.
        if (i == 2)
            e->Reverse();
        oneFlipped.Add(*e);
    }
    EXPECT_FALSE(square.IsEqual(oneFlipped, false, 1e-6));
    EXPECT_FALSE(square.IsEqual(oneFlipped, true, 1e-6));

    TQ_C_PolyCurve three = Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false);
    EXPECT_FALSE(square.IsEqual(three, true, 1e-6));
    EXPECT_FALSE(square.IsEqual(L(0, 0, 1, 0), true, 1e-6));
    EXPECT_FALSE(square.IsEqual(TQ_C_RLine(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0)), true, 1e-6));
}

TEST(TQPolyCurve, GapsAndOpenEnds) {
    // A gap of 0.01 between the second and the third line.
    TQ_C_PolyCurve gap;
    gap.Add(L(0, 0, 1, 0));
    gap.Add(L(1, 0, 1, 1));
    gap.Add(L(0.99, 1, 0, 1));
    gap.Add(L(0, 1, 0, 0));
    // IsConnected measures the joints, so the gap of 0.01 fails at 1e-6 and passes at 0.02.
    // IsClosed looks only at the first and last point and does not see it. Orientation needs a
    // connected chain, whereas classification still finds the inside.
    EXPECT_FALSE(gap.IsConnected(1e-6));
    EXPECT_TRUE(gap.IsConnected(0.02));
    EXPECT_TRUE(gap.IsClosed(1e-6));
    int o = -1;
    EXPECT_FALSE(gap.GetOrientation(o, 1e-6));
    EXPECT_EQ(gap.ClassifyPoint(TQ_C_Vec3(0.5, 0.5, 0), 1e-6, kZ), 3);

    // The last line ends at (0, 0.01) instead of (0, 0).
    TQ_C_PolyCurve open;
    open.Add(L(0, 0, 1, 0));
    open.Add(L(1, 0, 1, 1));
    open.Add(L(1, 1, 0, 1));
    open.Add(L(0, 1, 0, 0.01));
    EXPECT_FALSE(open.IsClosed(1e-6));
    EXPECT_FALSE(open.GetOrientation(o, 1e-6));
    // An open chain has no inside, so the centre counts as outside, yet a point on one of its
    // lines is still found. The area joins the last point to the first: the missing 0.01 lies on
    // the left side, so the result is still 1.
    EXPECT_EQ(open.ClassifyPoint(TQ_C_Vec3(0.5, 0.5, 0), 1e-6, kZ), 4);
    EXPECT_EQ(open.ClassifyPoint(TQ_C_Vec3(1, 0.5, 0), 1e-6, kZ), 1);
    EXPECT_DOUBLE_EQ(open.GetArea(), 1.0);
}

TEST(TQPolyCurve, AreaAndTessellationWithArcs) {
    TQ_C_PolyCurve rounded = RoundedRectangle();
    ASSERT_TRUE(rounded.IsConnected(1e-9));
    ASSERT_TRUE(rounded.IsClosed(1e-9));
    EXPECT_NEAR(rounded.GetLength(), 4 + 2 * kPi, 1e-11);

    TQ_C_PointArray points;
    // The 100 is the number of chords in a full turn, so each quarter arc gets 25.
    rounded.AppendVertices(100, points);
    // 2 + 25 + 25 + 1 + 25 + 25 points: each joint once, the first point repeated at the end.
    ASSERT_EQ(points.count, 103u);
    ExpectPoint(points.data[points.count - 1], 1, 0, 0, 1e-11);

    // The tessellation loses a circular segment under each of its 100 chords.
    const double theta = (kPi / 2) / 25;
    const double lost = 100 * 0.5 * (theta - std::sin(theta));
    // The rounding takes 4 - pi off the 4 x 2 rectangle, leaving about 7.1416, and the chords take
    // off about 0.0021 more.
    EXPECT_NEAR(rounded.GetArea(), 4 * 2 - (4 - kPi) - lost, 1e-9);

    TQ_C_PolyCurve circle;
    circle.Add(TQ_C_Arc(TQ_C_Vec3(5, 5, 0), 0, kTurn, 2));
    // The circle becomes 100 triangles around the centre, each with the area 0.5 * 2 * 2 * sin(2
    // pi / 100).
    EXPECT_NEAR(circle.GetArea(), 50 * 4 * std::sin(2 * kPi / 100), 1e-9);

    int o;
    ASSERT_TRUE(rounded.GetOrientation(o, 1e-6));
    EXPECT_EQ(o, 0);
    rounded.Reverse();
    ASSERT_TRUE(rounded.GetOrientation(o, 1e-6));
    EXPECT_EQ(o, 1);
    // Seen from the corner's centre (1, 1), this point is about 1.13 away, beyond the radius 1;
    // the next one is about 0.71 away and so inside.
    EXPECT_EQ(rounded.ClassifyPoint(TQ_C_Vec3(0.2, 0.2, 0), 1e-6, kZ), 4); // cut-off corner
    EXPECT_EQ(rounded.ClassifyPoint(TQ_C_Vec3(0.5, 0.5, 0), 1e-6, kZ), 3);
}

TEST(TQPolyCurve, TransformsReachEveryElement) {
    TQ_C_PolyCurve rounded = RoundedRectangle();
    // The start point (1, 0) is followed through each step: moved to (11, 0), turned about (10, 0)
    // to (10, 1), scaled to (10, 2) and shifted to (0, 2). The last check fails if some element
    // misses a step, as its joints would open.
    rounded.Move(TQ_C_Vec3(10, 0, 0));
    ExpectPoint(rounded.GetStartPoint(), 11, 0);
    rounded.Rotate(kPi / 2, TQ_C_Vec3(10, 0, 0), kZ);
    ExpectPoint(rounded.GetStartPoint(), 10, 1);
    rounded.Scale(TQ_C_Vec3(10, 0, 0), 2);
    ExpectPoint(rounded.GetStartPoint(), 10, 2);
    EXPECT_NEAR(rounded.GetLength(), 2 * (4 + 2 * kPi), 1e-9);
    TQ_C_Matrix4 m;
    m.Translate(-10, 0, 0);
    rounded.Transform(m);
    ExpectPoint(rounded.GetStartPoint(), 0, 2);
    EXPECT_TRUE(rounded.IsConnected(1e-9));

    TQ_C_PolyCurve square = UnitSquare();
    // Index 0 moves the start and 1 the end, so both calls are needed to keep the square closed.
    // The bottom side grows to 2 and the left side becomes a diagonal of sqrt(2), which gives 4 +
    // sqrt(2).
    ASSERT_TRUE(square.SetPoint(0, TQ_C_Vec3(-1, 0, 0)));
    ASSERT_TRUE(square.SetPoint(1, TQ_C_Vec3(-1, 0, 0)));
    EXPECT_TRUE(square.IsClosed(1e-12));
    EXPECT_DOUBLE_EQ(square.GetLength(), 4 + std::sqrt(2.0));
}

TEST(TQPolyCurve, OffsetAndMerge) {
    TQ_C_PolyCurve square = UnitSquare();
    square.attribute = 4;
    TQ_C_Curve* out = nullptr;
    ASSERT_TRUE(square.Offset(-0.5, out, TQ_C_Vec3(0, 0, -1)));
    std::unique_ptr<TQ_C_Curve> grown(out);
    EXPECT_EQ(grown->attribute, 4u);
    // Each side is shifted by itself and the corners are not joined: the second side starts at
    // (1.5, 0), not at the sharp corner (1.5, -0.5).
    ASSERT_EQ(grown->GetElementCount(), 4u);
    ExpectPoint(grown->GetElement(0)->GetStartPoint(), 0, -0.5); // outwards, to the right
    ExpectPoint(grown->GetElement(1)->GetStartPoint(), 1.5, 0);

    TQ_C_PolyCurve mixed;
    mixed.Add(TQ_C_Line(kO, kO));
    mixed.Add(TQ_C_Arc(kO, 0, kPi, 1));
    ASSERT_TRUE(mixed.Offset(0.5, out, kZ));
    std::unique_ptr<TQ_C_Curve> inner(out);
    ASSERT_EQ(inner->GetElementCount(), 1u); // the point-like line has no offset
    EXPECT_DOUBLE_EQ(static_cast<const TQ_C_Arc*>(inner->GetElement(0))->radius, 0.5);
    // An inward offset of 2 is more than the arc's radius 1, so no element is left and the whole
    // offset fails.
    EXPECT_FALSE(mixed.Offset(2, out, kZ));

    TQ_C_PolyCurve first = Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false);
    TQ_C_PolyCurve second = Polyline({{1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, false);
    // Merge returns a new curve that the caller owns, or null when the ends do not meet within the
    // tolerance.
    std::unique_ptr<TQ_C_Curve> joined(first.Merge(second, 1e-6));
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GetElementCount(), 4u);
    EXPECT_TRUE(joined->IsClosed(1e-9));
    EXPECT_EQ(second.Merge(TQ_C_Line(TQ_C_Vec3(5, 5, 0), TQ_C_Vec3(6, 6, 0)), 1e-6), nullptr);
    std::unique_ptr<TQ_C_Curve> withLine(
        second.Merge(TQ_C_Line(kO, TQ_C_Vec3(-1, 0, 0)), 1e-6));
    ASSERT_NE(withLine, nullptr);
    EXPECT_EQ(withLine->GetElementCount(), 3u);
}

TEST(TQPolyCurve, SaveAndLoad) {
    TQ_C_PolyCurve rounded = RoundedRectangle();
    // Four different bytes, so that 0xAB at the very end shows the attribute is written with its
    // lowest byte first.
    rounded.attribute = 0xABCDEF01;
    MemStream s;
    rounded.Save(s);
    // 5 header bytes, 2 lines of 37 and 4 arcs of 46 bytes, 4 attribute bytes.
    ASSERT_EQ(s.bytes.size(), 5u + 2 * 37 + 4 * 46 + 4);
    // The header is the type byte 4 and a four-byte count, 6 here. Each element then starts with
    // its own type byte, 0 for a line and 3 for an arc.
    EXPECT_EQ(s.bytes[0], 4);
    EXPECT_EQ(s.bytes[1], 6);
    EXPECT_EQ(s.bytes[5], 0);
    EXPECT_EQ(s.bytes[5 + 37], 3);
    EXPECT_EQ(s.bytes.back(), 0xAB);

    s.pos = 0;
    TQ_C_Curve* read = nullptr;
    TQ_CreateCurve(s, read);
    std::unique_ptr<TQ_C_Curve> owner(read);
    ASSERT_EQ(read->GetType(), 4);
    EXPECT_EQ(read->attribute, 0xABCDEF01u);
    EXPECT_TRUE(read->IsEqual(rounded, false, 0.0));
    EXPECT_EQ(s.pos, s.bytes.size());

    // Loading replaces what the polycurve held.
    TQ_C_PolyCurve target = UnitSquare();
    // Load expects the stream behind the type byte, which TQ_CreateCurve reads itself when it
    // picks the class.
    s.pos = 1;
    target.Load(s);
    EXPECT_EQ(target.GetElementCount(), 6u);
}

TEST(TQPolyCurve, LoadRefusesBrokenElements) {
    MemStream s;
    UnitSquare().Save(s);
    // The third element's type byte becomes unknown.
    const std::size_t third = 5 + 2 * 37;
    ASSERT_EQ(s.bytes[third], 0);
    s.bytes[third] = 2;
    TQ_C_PolyCurve poly;
    s.pos = 1;
    EXPECT_EQ(StreamCode([&] { poly.Load(s); }), 9);
    // The reader stops right behind the bad type byte.
    EXPECT_EQ(poly.GetElementCount(), 2u); // the elements read so far stay
    EXPECT_EQ(s.pos, third + 1);

    // A record that stops inside an element.
    MemStream cut;
    UnitSquare().Save(cut);
    // Keeps the header, one whole line and 10 bytes of the second. Load first drops the two
    // elements left from the case above, and the half-read line is not added, so the count ends at
    // 1.
    cut.bytes.resize(5 + 37 + 10);
    cut.pos = 1;
    EXPECT_EQ(StreamCode([&] { poly.Load(cut); }), 2);
    EXPECT_EQ(poly.GetElementCount(), 1u);

    // A count far beyond the bytes that follow allocates nothing up front.
    MemStream huge;
    // There is no type byte here: all four bytes are the count, 4294967295, and the data ends
    // right behind it.
    huge.bytes = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(StreamCode([&] { poly.Load(huge); }), 2);
    EXPECT_EQ(poly.GetElementCount(), 0u);
}

} // namespace
