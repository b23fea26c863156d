/*
 * Checks the circular arc in the plane: its angles, points, construction, box, polyline, offset,
 * merge, split, transformation, projection and comparison. An arc stores a start and an end angle
 * that run counter-clockwise, plus a clockwise flag that reverses only the direction of travel.
 * Parameters from 0 to 1 follow the travel, so on a clockwise arc parameter 0 lies at the stored
 * end angle. Much of the expected data tests this split between stored angles and travel. Curves
 * returned by pointer belong to the caller, and the tests put them into unique_ptr.
 */
#include "CurveTestUtil.h"

#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <cmath>
#include <memory>

namespace {

using namespace tq_test;

// The value the arc stores for a full turn, slightly below 2 pi. Exact comparisons depend on using
// this same number.
const double kTurn = 6.283185307178;
const TQ_C_Vec3 kO(0, 0, 0);

// Works on a copy and sets the flag alone: the arc covers the same points but is travelled from
// the end angle to the start angle.
TQ_C_Arc Cw(TQ_C_Arc a) {
    a.clockwise = 1;
    return a;
}

TEST(TQArc, DefaultArcIsADegenerateCircle) {
    TQ_C_Arc arc;
    EXPECT_EQ(arc.startAngle, 0.0);
    EXPECT_EQ(arc.endAngle, kTurn);
    // The angles span a full turn, but the arc is degenerate, so it counts neither as closed nor
    // as having an area.
    EXPECT_TRUE(arc.IsDegenerate());
    EXPECT_FALSE(arc.IsClosed(1e-6));
    EXPECT_EQ(arc.GetArea(), 0.0);
    // A negative radius is stored as its magnitude.
    EXPECT_EQ(TQ_C_Arc(kO, 0, 1, -3).radius, 3.0);
}

// The getters reduce the stored angles to one turn, and the sweep runs counter-clockwise across 0
// where needed: from 3 pi / 2 to pi / 2 it is pi. A start of 2 pi stays a full turn, yet the sweep
// to pi / 2 is a quarter.
TEST(TQArc, AnglesAndSweep) {
    struct Case {
        double start, end;
        double s, e, sweep;
    } cases[] = {
        {0, kTurn, 0, kTurn, kTurn},
        {0, 2 * kPi, 0, kTurn, kTurn},
        {0, 4 * kPi, 0, kTurn, kTurn},
        {0, kPi / 2, 0, kPi / 2, kPi / 2},
        {3 * kPi / 2, kPi / 2, 3 * kPi / 2, kPi / 2, kPi}, // across the angle 0
        {-kPi / 2, kPi / 2, 3 * kPi / 2, kPi / 2, kPi},    // stored below 0
        {2 * kPi, kPi / 2, kTurn, kPi / 2, kPi / 2},       // a full turn as start
        {-kPi, 0, kPi, 0, kPi},
    };
    for (const Case& c : cases) {
        TQ_C_Arc arc(kO, c.start, c.end, 1);
        EXPECT_NEAR(arc.GetStartAngle(), c.s, 1e-11) << c.start << ".." << c.end;
        EXPECT_NEAR(arc.GetEndAngle(), c.e, 1e-11) << c.start << ".." << c.end;
        EXPECT_NEAR(arc.GetSweep(), c.sweep, 1e-11) << c.start << ".." << c.end;
        // With radius 1 the length equals the sweep.
        EXPECT_NEAR(arc.GetLength(), c.sweep, 1e-11);
    }
}

// The angle is taken modulo a turn and the tolerance, in radians, widens both ends. For the
// quarter starting at 0 this has to work across the seam: 2 pi - 1e-7 lies just before the start
// and counts as inside. A full circle contains even -100.
TEST(TQArc, ContainsAngle) {
    TQ_C_Arc quarter(kO, 0, kPi / 2, 1), acrossZero(kO, 3 * kPi / 2, kPi / 2, 1),
        second(kO, kPi / 2, kPi, 1), circle(kO, 0, kTurn, 1);
    struct Case {
        const TQ_C_Arc* arc;
        double angle, tol;
        bool inside;
    } cases[] = {
        {&acrossZero, 0, 1e-6, true},
        {&acrossZero, 2 * kPi, 1e-6, true},
        {&acrossZero, kPi, 1e-6, false},
        {&acrossZero, kPi / 4, 0, true},
        {&acrossZero, 7 * kPi / 4, 0, true},
        {&acrossZero, 3 * kPi / 2 - 1e-7, 1e-6, true},
        {&acrossZero, 3 * kPi / 2 - 1e-3, 1e-6, false},
        {&acrossZero, kPi / 2 + 1e-3, 1e-6, false},
        {&quarter, 0, 1e-6, true},
        {&quarter, 2 * kPi, 1e-6, true},
        {&quarter, 2 * kPi - 1e-7, 1e-6, true},
        {&quarter, -1e-7, 1e-6, true},
        {&quarter, -0.01, 1e-6, false},
        {&quarter, kPi / 2, 1e-6, true},
        {&quarter, kPi, 1e-6, false},
        {&quarter, kPi / 2 + 0.01, 0.02, true},
        {&second, 0, 1e-6, false},
        {&second, 3 * kPi / 4, 0, true},
        {&circle, 2.5, 0, true},
        {&circle, -100, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.arc->ContainsAngle(c.angle, c.tol), c.inside)
            << c.arc->startAngle << ".." << c.arc->endAngle << " at " << c.angle;
}

TEST(TQArc, PointsAlongTheDirectionOfTravel) {
    TQ_C_Arc arc(kO, 0, 1.570796326795, 2);
    ExpectPoint(arc.PointAt(0.5), 2 * std::cos(kPi / 4), 2 * std::sin(kPi / 4), 0, 1e-11);
    ExpectPoint(arc.GetStartPoint(), 2, 0);
    // Travel now starts at the old end, so parameter 0.25 lies a quarter of the sweep back from pi
    // / 2, at 3 pi / 8.
    arc.Reverse();
    EXPECT_EQ(arc.clockwise, 1);
    ExpectPoint(arc.GetStartPoint(), 0, 2, 0, 1e-11);
    ExpectPoint(arc.PointAt(0.25), 2 * std::cos(3 * kPi / 8), 2 * std::sin(3 * kPi / 8), 0, 1e-11);
    arc.Reverse();
    EXPECT_EQ(arc.clockwise, 0);

    TQ_C_Arc lifted(TQ_C_Vec3(1, 1, 4), 0, kPi, 1);
    ExpectPoint(lifted.PointAt(0.5), 1, 2, 4);
    TQ_C_Vec3 p;
    // A parameter outside 0 to 1 is refused, but a tiny overshoot such as 1.0000001 is accepted as
    // the end.
    EXPECT_FALSE(lifted.PointAtParam(1.5, p));
    EXPECT_TRUE(lifted.PointAtParam(1.0000001, p));
    ExpectPoint(p, 0, 1, 4);

    double angle, t;
    // Clockwise travel starts at pi and has gone down by pi / 4 at parameter 0.25.
    EXPECT_TRUE(Cw(lifted).AngleAtParam(0.25, angle));
    EXPECT_NEAR(angle, 3 * kPi / 4, 1e-11);
    Cw(lifted).ParamAtAngle(3 * kPi / 4, t);
    EXPECT_NEAR(t, 0.25, 1e-11);
    lifted.ParamAtAngle(-kPi / 2, t); // measured counter-clockwise from the start
    // The angle lies off the arc, three quarters of a turn from the start; divided by the sweep of
    // pi this gives 1.5, and it is not clamped.
    EXPECT_NEAR(t, 1.5, 1e-11);
}

// The stored angles run counter-clockwise whatever the order of the points, and the flag records
// the order. From (-1, 0) over (0, 1) to (1, 0) gives 0 to pi with the flag set. Points on one
// line, or two equal points, define no circle and are refused.
TEST(TQArc, FromThreePoints) {
    struct Case {
        TQ_C_Vec3 p1, p2, p3;
        bool ok;
        TQ_C_Vec3 centre;
        double radius, start, end;
        int flag;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, true, {0, 0, 0}, 1, 0, kPi, 0},
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, true, {0, 0, 0}, 1, 0, kPi, 1},
        {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, true, {0, 0, 0}, 1, 3 * kPi / 2, kPi / 2, 0},
        {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, true, {0, 0, 0}, 1, kPi, kTurn, 1},
        {{3, 2, 0}, {2, 3, 0}, {1, 2, 0}, true, {2, 2, 0}, 1, 0, kPi, 0},
        {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, false, {}, 0, 0, 0, 0},
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, false, {}, 0, 0, 0, 0},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, false, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TQ_C_Arc arc;
        // Set so that the check below can show that a successful build resets it to 0.
        arc.attribute = 3;
        // Starts as the opposite of the expected result, so a call that does not write it fails.
        bool ok = !c.ok;
        arc.FromThreePoints(c.p1, c.p2, c.p3, ok);
        ASSERT_EQ(ok, c.ok) << c.p1.x << "," << c.p1.y;
        if (!ok)
            continue;
        ExpectPoint(arc.centre, c.centre.x, c.centre.y, 0, 1e-9);
        EXPECT_NEAR(arc.radius, c.radius, 1e-9);
        EXPECT_NEAR(arc.startAngle, c.start, 1e-9);
        EXPECT_NEAR(arc.endAngle, c.end, 1e-9);
        EXPECT_EQ(arc.clockwise, c.flag);
        EXPECT_EQ(arc.attribute, 0u);
        // The travel must begin at the first point and end at the third, also when the arc is
        // clockwise.
        ExpectPoint(arc.GetStartPoint(), c.p1.x, c.p1.y, 0, 1e-9);
        ExpectPoint(arc.GetEndPoint(), c.p3.x, c.p3.y, 0, 1e-9);
        EXPECT_TRUE(arc.IsPointOnCurve(c.p2, 1e-9));
    }
}

// The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise. For 0.5 over
// a chord of 2, the arc rises 0.5 * 1 = 0.5 from the chord, the radius is (1 + 0.25) / (2 * 0.5) =
// 1.25 and the centre lies 0.75 on the other side. Above 1 the arc exceeds a half circle, so for 2
// the centre changes sides. A bulge of 0 is a straight line and is refused.
TEST(TQArc, FromBulge) {
    const TQ_C_Vec3 p(0, 0, 0), q(2, 0, 0);
    struct Case {
        double bulge;
        bool ok;
        TQ_C_Vec3 centre;
        double radius, sweep;
        int flag;
        TQ_C_Vec3 middle;
    } cases[] = {
        {1, true, {1, 0, 0}, 1, kPi, 0, {1, -1, 0}},
        {-1, true, {1, 0, 0}, 1, kPi, 1, {1, 1, 0}},
        {0.5, true, {1, 0.75, 0}, 1.25, 4 * std::atan(0.5), 0, {1, -0.5, 0}},
        {-0.5, true, {1, -0.75, 0}, 1.25, 4 * std::atan(0.5), 1, {1, 0.5, 0}},
        {2, true, {1, -0.75, 0}, 1.25, kTurn - 4 * std::atan(0.5), 0, {1, -2, 0}},
        {0, false, {}, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        TQ_C_Arc arc(TQ_C_Vec3(9, 9, 0), 0, 1, 5);
        bool ok = !c.ok;
        arc.FromBulge(c.bulge, p, q, ok);
        ASSERT_EQ(ok, c.ok) << c.bulge;
        if (!ok) {
            EXPECT_EQ(arc.radius, 5.0); // a failed build leaves the arc alone
            continue;
        }
        ExpectPoint(arc.centre, c.centre.x, c.centre.y);
        EXPECT_NEAR(arc.radius, c.radius, 1e-9);
        EXPECT_NEAR(arc.GetSweep(), c.sweep, 1e-9) << c.bulge;
        EXPECT_EQ(arc.clockwise, c.flag) << c.bulge;
        ExpectPoint(arc.GetStartPoint(), 0, 0);
        ExpectPoint(arc.GetEndPoint(), 2, 0);
        ExpectPoint(arc.PointAt(0.5), c.middle.x, c.middle.y);
    }
    TQ_C_Arc arc;
    bool ok = true;
    // Equal end points leave no chord to build on, even with a usable bulge.
    arc.FromBulge(1, p, p, ok);
    EXPECT_FALSE(ok);
}

// The box needs more than the end points: each of the four axis directions the arc passes adds its
// extreme point. From pi / 4 to 3 pi / 4 both ends have y = sqrt(0.5), but the arc passes the top,
// so the upper limit is 1. Travel direction has no effect.
TEST(TQArc, Extent) {
    struct Case {
        TQ_C_Arc arc;
        double x0, y0, x1, y1;
    } cases[] = {
        {TQ_C_Arc(kO, 0, kPi / 2, 1), 0, 0, 1, 1},
        {TQ_C_Arc(kO, 0, kPi, 1), -1, 0, 1, 1},
        {TQ_C_Arc(kO, 3 * kPi / 2, kPi / 2, 1), 0, -1, 1, 1},
        {TQ_C_Arc(kO, kPi / 4, 3 * kPi / 4, 1), -std::sqrt(0.5), std::sqrt(0.5), std::sqrt(0.5), 1},
        {TQ_C_Arc(TQ_C_Vec3(5, 5, 7), 0, kTurn, 2), 3, 3, 7, 7},
        {Cw(TQ_C_Arc(kO, kPi, 3 * kPi / 2, 1)), -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        TQ_C_Extent e;
        c.arc.AddToExtent(e);
        EXPECT_NEAR(e.min.x, c.x0, 1e-9) << c.arc.startAngle << ".." << c.arc.endAngle;
        EXPECT_NEAR(e.min.y, c.y0, 1e-9) << c.arc.startAngle << ".." << c.arc.endAngle;
        EXPECT_NEAR(e.max.x, c.x1, 1e-9) << c.arc.startAngle << ".." << c.arc.endAngle;
        EXPECT_NEAR(e.max.y, c.y1, 1e-9) << c.arc.startAngle << ".." << c.arc.endAngle;
        // The box stays flat at z 0, even for the circle whose centre is at height 7.
        EXPECT_EQ(e.min.z, 0.0);
        EXPECT_EQ(e.max.z, 0.0);
    }
}

// The number n counts segments per full turn, not per arc: a quarter at 100 has 25 segments and 26
// points. At least two segments are made, so a very short arc, or an n of 1, 0 or below, still
// yields 3 points.
TEST(TQArc, TessellationCounts) {
    struct Case {
        double start, sweep;
        short n;
        bool continued;
        std::uint32_t points;
    } cases[] = {
        {0.3, kPi / 2, 100, false, 26}, {0.3, kPi / 2, 100, true, 25}, {0, kTurn, 100, false, 101},
        {0.3, kPi, 1, false, 3},        {0.3, kPi, 0, false, 3},       {0.3, kPi, -5, false, 3},
        {0.3, kPi, 100, false, 51},     {0.3, 0.1, 100, false, 3},     {0, kTurn, 3, false, 4},
        {0.3, kPi / 2, 3, false, 3},    {5.5, kPi, 100, false, 51},
    };
    for (const Case& c : cases) {
        TQ_C_PointArray points;
        // A set flag means that the list already ends at this arc's start, so the first point is
        // left out and the quarter adds 25. Each call leaves the flag set for the next curve.
        points.flag = c.continued ? 1 : 0;
        TQ_C_Arc(kO, c.start, c.start + c.sweep, 2).AppendVertices(c.n, points);
        EXPECT_EQ(points.count, c.points) << c.start << " + " << c.sweep << " n " << c.n;
        EXPECT_EQ(points.flag, 1);
        for (std::uint32_t i = 0; i < points.count; ++i)
            EXPECT_NEAR(points.data[i].Distance(kO), 2.0, 1e-12);
    }
    // Two quarters in a row share their joint point.
    TQ_C_PointArray chain;
    TQ_C_Arc(kO, 0, kPi / 2, 1).AppendVertices(100, chain);
    TQ_C_Arc(kO, kPi / 2, kPi, 1).AppendVertices(100, chain);
    // 26 points from the first quarter and 25 from the second, with the joint at index 25.
    ASSERT_EQ(chain.count, 51u);
    ExpectPoint(chain.data[25], 0, 1, 0, 1e-11);
    ExpectPoint(chain.data[50], -1, 0, 0, 1e-11);
}

// Left of a counter-clockwise arc is towards the centre, so distance 1 turns radius 3 into 2; left
// of a clockwise arc is outwards, so radius 1 becomes 2. Negative distances go the other way. When
// the radius would shrink to 0, the call fails and out stays null.
TEST(TQArc, OffsetToTheLeftOfTravel) {
    struct Case {
        TQ_C_Arc arc;
        double d;
        bool ok;
        double radius;
    } cases[] = {
        {TQ_C_Arc(kO, 0, kPi, 1), 1, false, 0},         {Cw(TQ_C_Arc(kO, 0, kPi, 1)), 1, true, 2},
        {TQ_C_Arc(kO, 0, kPi, 3), 1, true, 2},          {TQ_C_Arc(kO, 0, kPi, 3), -1, true, 4},
        {Cw(TQ_C_Arc(kO, 0, kPi, 3)), -2.5, true, 0.5},
    };
    for (Case& c : cases) {
        c.arc.attribute = 8;
        TQ_C_Curve* out = nullptr;
        ASSERT_EQ(c.arc.Offset(c.d, out, kZ), c.ok);
        if (!c.ok) {
            EXPECT_EQ(out, nullptr);
            continue;
        }
        std::unique_ptr<TQ_C_Curve> owner(out);
        // Offset returns the base type; the offset of an arc is again an arc.
        const TQ_C_Arc& a = static_cast<const TQ_C_Arc&>(*out);
        EXPECT_DOUBLE_EQ(a.radius, c.radius);
        EXPECT_EQ(a.clockwise, c.arc.clockwise);
        EXPECT_EQ(a.attribute, 8u);
        EXPECT_EQ(a.endAngle, c.arc.endAngle);
    }
}

// Arcs merge when centre and radius agree within the tolerance and their ranges overlap or touch.
// The result covers both ranges and takes its direction from the arc the call is made on, as the
// clockwise row shows. Two touching halves close to a full circle from 0 to kTurn.
TEST(TQArc, Merge) {
    struct Case {
        const char* what;
        TQ_C_Arc a, b;
        bool merged;
        double start, end;
        int flag;
    } cases[] = {
        {"overlapping", TQ_C_Arc(kO, 0, kPi, 1), TQ_C_Arc(kO, kPi / 2, 3 * kPi / 2, 1), true, 0,
         3 * kPi / 2, 0},
        {"overlapping the other way", TQ_C_Arc(kO, kPi / 2, 3 * kPi / 2, 1),
         TQ_C_Arc(kO, 0, kPi, 1), true, 0, 3 * kPi / 2, 0},
        {"two halves", TQ_C_Arc(kO, 0, kPi, 1), TQ_C_Arc(kO, kPi, 2 * kPi, 1), true, 0, kTurn, 0},
        {"inside", TQ_C_Arc(kO, 0, kPi, 1), TQ_C_Arc(kO, kPi / 4, kPi / 2, 1), true, 0, kPi, 0},
        {"around", Cw(TQ_C_Arc(kO, kPi / 4, kPi / 2, 1)), TQ_C_Arc(kO, 0, kPi, 1), true, 0, kPi, 1},
        {"across zero", TQ_C_Arc(kO, 3 * kPi / 2, kPi / 4, 1), TQ_C_Arc(kO, 0, kPi / 2, 1), true,
         3 * kPi / 2, kPi / 2, 0},
        {"apart", TQ_C_Arc(kO, 0, kPi / 2, 1), TQ_C_Arc(kO, kPi, 3 * kPi / 2, 1), false, 0, 0, 0},
        {"other centre", TQ_C_Arc(kO, 0, kPi, 1), TQ_C_Arc(TQ_C_Vec3(0.5, 0, 0), 0, kPi, 1), false,
         0, 0, 0},
        {"other radius", TQ_C_Arc(kO, 0, kPi, 1), TQ_C_Arc(kO, 0, kPi, 1.1), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Null means the arcs do not merge; otherwise the new curve is owned here.
        std::unique_ptr<TQ_C_Curve> m(c.a.Merge(c.b, 1e-6));
        ASSERT_EQ(m != nullptr, c.merged) << c.what;
        if (!m)
            continue;
        // Checked before the cast below, which relies on the curve being an arc.
        ASSERT_EQ(m->GetType(), 3);
        const TQ_C_Arc& arc = static_cast<const TQ_C_Arc&>(*m);
        EXPECT_NEAR(arc.GetStartAngle(), c.start, 1e-9) << c.what;
        EXPECT_NEAR(arc.GetEndAngle(), c.end, 1e-9) << c.what;
        EXPECT_EQ(arc.clockwise, c.flag) << c.what;
    }
    TQ_C_Arc arc(kO, 0, kPi, 1);
    // A line is refused even though it joins the same two end points.
    EXPECT_EQ(arc.Merge(TQ_C_Line(TQ_C_Vec3(1, 0, 0), TQ_C_Vec3(-1, 0, 0)), 1e-6), nullptr);
}

// The split parameter follows the travel. Clockwise over 0 to pi, 0.25 starts at pi and goes back
// pi / 4, so the joint is at 3 pi / 4, or (-sqrt(0.5), sqrt(0.5)). Both parts keep the direction:
// the first ends where the second starts.
TEST(TQArc, TrimsAndSplits) {
    struct Case {
        TQ_C_Arc arc;
        double t;
        TQ_C_Vec3 start, joint, end;
    } cases[] = {
        {TQ_C_Arc(kO, 0, kPi, 1), 0.5, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
        {Cw(TQ_C_Arc(kO, 0, kPi, 1)),
         0.25,
         {-1, 0, 0},
         {-std::sqrt(0.5), std::sqrt(0.5), 0},
         {1, 0, 0}},
        {TQ_C_Arc(kO, 3 * kPi / 2, kPi / 2, 1), 0.5, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}},
        {Cw(TQ_C_Arc(kO, 3 * kPi / 2, kPi / 2, 1)), 0.5, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}},
        {TQ_C_Arc(kO, 0, kTurn, 1), 0.25, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        TQ_C_Curve *first, *second;
        ASSERT_TRUE(c.arc.Split(c.t, first, second)) << c.arc.startAngle;
        // Split hands over two new curves, which are owned from here on.
        std::unique_ptr<TQ_C_Curve> a(first), b(second);
        ExpectPoint(first->GetStartPoint(), c.start.x, c.start.y);
        ExpectPoint(first->GetEndPoint(), c.joint.x, c.joint.y);
        ExpectPoint(second->GetStartPoint(), c.joint.x, c.joint.y);
        ExpectPoint(second->GetEndPoint(), c.end.x, c.end.y);
        EXPECT_NEAR(first->GetLength() + second->GetLength(), c.arc.GetLength(), 1e-9);
    }
    TQ_C_Arc arc(kO, 0, kPi, 1);
    // A trim or split that would leave a piece of no length is refused.
    EXPECT_FALSE(arc.TrimStart(1.0));
    EXPECT_FALSE(arc.TrimEnd(0.0));
    TQ_C_Curve *first, *second;
    EXPECT_FALSE(arc.Split(0.0, first, second));
    EXPECT_FALSE(arc.Split(1.0, first, second));

    // Only the direction of the point from the centre counts.
    ASSERT_TRUE(arc.SetPoint(0, TQ_C_Vec3(0, 5, 0)));
    EXPECT_NEAR(arc.startAngle, kPi / 2, 1e-11);
    // Index 0 sets the start angle, index 1 the end angle. The point (-1, -1) lies at 225 degrees,
    // or 5 pi / 4.
    ASSERT_TRUE(arc.SetPoint(1, TQ_C_Vec3(-1, -1, 0)));
    EXPECT_NEAR(arc.endAngle, 5 * kPi / 4, 1e-11);
}

TEST(TQArc, Transform) {
    TQ_C_Matrix4 mirror;
    mirror.SetAt(0, 0, -1.0);
    TQ_C_Arc arc(kO, 0, kPi / 2, 1);
    arc.attribute = 6;
    // Mirroring x turns travel from (1, 0) to (0, 1) into travel from (-1, 0) to (0, 1), which is
    // clockwise. The flag must change so that start and end keep their order.
    arc.Transform(mirror);
    EXPECT_EQ(arc.clockwise, 1);
    EXPECT_EQ(arc.attribute, 6u);
    ExpectPoint(arc.GetStartPoint(), -1, 0);
    ExpectPoint(arc.GetEndPoint(), 0, 1);
    EXPECT_NEAR(arc.GetSweep(), kPi / 2, 1e-9);

    TQ_C_Matrix4 grow;
    grow.SetAt(0, 0, 2.0);
    grow.SetAt(1, 1, 2.0);
    grow.Translate(3, 0, 0);
    TQ_C_Arc circle = Cw(TQ_C_Arc(TQ_C_Vec3(1, 1, 0), 0, kTurn, 2));
    // The scaling applies first: centre (1, 1) goes to (2, 2) and then to (5, 2). A full circle
    // comes back with angles 0 to kTurn and the clockwise flag cleared.
    circle.Transform(grow);
    ExpectPoint(circle.centre, 5, 2);
    EXPECT_DOUBLE_EQ(circle.radius, 4);
    EXPECT_EQ(circle.startAngle, 0.0);
    EXPECT_EQ(circle.endAngle, kTurn);
    EXPECT_EQ(circle.clockwise, 0);

    TQ_C_Arc turned(kO, 0, kPi / 2, 1);
    // The offset of the centre from the pivot, (-1, 0), turns to (0, -1), giving (1, -1). Both
    // stored angles advance by the same quarter turn.
    turned.Rotate(kPi / 2, TQ_C_Vec3(1, 0, 0), kZ);
    ExpectPoint(turned.centre, 1, -1);
    EXPECT_NEAR(turned.startAngle, kPi / 2, 1e-11);
    EXPECT_NEAR(turned.endAngle, kPi, 1e-11);
    turned.Move(TQ_C_Vec3(-1, 1, 2));
    ExpectPoint(turned.GetStartPoint(), 0, 1, 2);

    TQ_C_Arc scaled(TQ_C_Vec3(2, 0, 1), 0, kPi, 1);
    scaled.Scale(kO, 3);
    // Only x and y are scaled about the origin; the height stays 1.
    ExpectPoint(scaled.centre, 6, 0, 1);
    EXPECT_EQ(scaled.radius, 3.0);
    // A factor of 0 would leave no arc, so it is ignored.
    scaled.Scale(kO, 0);
    EXPECT_EQ(scaled.radius, 3.0);
}

// The foot lies where the ray from the centre through the point meets the circle, and it must fall
// on the arc. The centre itself has no such ray, and (0, -5) points at the missing half, so both
// fail. For (0, 5) the foot is (0, 2), at parameter 0.5 and distance 3.
TEST(TQArc, ProjectionTangentAndArea) {
    TQ_C_Arc arc(kO, 0, kPi, 2);
    struct Case {
        TQ_C_Vec3 p;
        bool ok;
        double t, dist;
    } cases[] = {
        {{0, 0, 0}, false, 0, 0},  {{0, 5, 0}, true, 0.5, 3},     {{0, -5, 0}, false, 0, 0},
        {{4, 0, 0}, true, 0.0, 2}, {{-1, 1e-9, 0}, true, 1.0, 1},
    };
    for (const Case& c : cases) {
        TQ_C_Vec3 foot;
        // Impossible values, so outputs that are not written are noticed.
        double t = -1, dist = -1;
        ASSERT_EQ(arc.ProjectPoint(c.p, foot, t, dist, 1e-6), c.ok) << c.p.x << "," << c.p.y;
        if (!c.ok)
            continue;
        EXPECT_NEAR(t, c.t, 1e-9);
        EXPECT_NEAR(dist, c.dist, 1e-9);
        EXPECT_NEAR(foot.Distance(kO), 2, 1e-12);
    }
    // On this open arc, 1 means on the curve, and 5 is returned for points off it on either side.
    EXPECT_EQ(arc.ClassifyPoint(TQ_C_Vec3(0, 2, 0), 1e-6, kZ), 1);
    EXPECT_EQ(arc.ClassifyPoint(TQ_C_Vec3(0, 1, 0), 1e-6, kZ), 5);
    EXPECT_EQ(arc.ClassifyPoint(TQ_C_Vec3(0, 3, 0), 1e-6, kZ), 5);

    TQ_C_Vec3 tangent;
    ASSERT_TRUE(arc.GetTangent(0.0, tangent));
    ExpectPoint(tangent, 0, 1);
    // The tangent follows the travel. The clockwise arc starts at (-2, 0) and also heads upwards
    // there, so both directions give (0, 1); at the top it heads right.
    ASSERT_TRUE(Cw(arc).GetTangent(0.0, tangent));
    ExpectPoint(tangent, 0, 1);
    ASSERT_TRUE(Cw(arc).GetTangent(0.5, tangent));
    ExpectPoint(tangent, 1, 0);
    EXPECT_FALSE(arc.GetTangent(1.5, tangent));
    EXPECT_FALSE(TQ_C_Arc().GetTangent(0.5, tangent));

    EXPECT_NEAR(TQ_C_Arc(kO, 0, kTurn, 2).GetArea(), 12.566370614359, 1e-9);
    // An open arc encloses nothing and reports 0; the full circle above gives pi * 2 * 2.
    EXPECT_EQ(arc.GetArea(), 0.0);
    // Half of the sweep pi at radius 2 has length pi.
    EXPECT_NEAR(arc.LengthAtParam(0, 0.5), kPi, 1e-11);
    EXPECT_NEAR(arc.LengthAtParam(0.5, 1), kPi, 1e-11);
}

// The second argument, when true, lets arcs that differ only in direction count as equal. The
// angles are compared as stored, so a start of 2 pi differs from 0 although both name the same
// point.
TEST(TQArc, IsEqualComparesStoredAngles) {
    TQ_C_Arc a(kO, 0, kPi, 1);
    EXPECT_TRUE(a.IsEqual(TQ_C_Arc(kO, 0, kPi, 1), false, 1e-6));
    EXPECT_FALSE(a.IsEqual(Cw(a), false, 1e-6));
    EXPECT_TRUE(a.IsEqual(Cw(a), true, 1e-6));
    EXPECT_FALSE(a.IsEqual(TQ_C_Arc(kO, 2 * kPi, kPi, 1), true, 1e-6));
    EXPECT_FALSE(a.IsEqual(TQ_C_Arc(kO, 0, kPi, 1.01), true, 1e-6));
    EXPECT_FALSE(a.IsEqual(TQ_C_Line(TQ_C_Vec3(1, 0, 0), TQ_C_Vec3(-1, 0, 0)), true, 1e-6));
    std::unique_ptr<TQ_C_Curve> clone(Cw(a).Clone());
    // With tolerance 0 the clone has to match exactly, including its direction.
    EXPECT_TRUE(clone->IsEqual(Cw(a), false, 0));
}

} // namespace
