/*
 * Checks the line class in detail, then its ray and infinite variants and the plane's signed
 * distance. Queries such as projection and side tests run against one constant line along x, while
 * operations that modify a line work on copies. Offset, Merge and Clone hand back new curves that
 * the caller owns. Rays and infinite lines keep the same two points but have a parameter range
 * reaching to 1e25, which decides what they can answer.
 */
#include "CurveTestUtil.h"

#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_Plane.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <cmath>
#include <memory>

namespace {

using namespace tq_test;

// Length 10 along x, so a parameter is simply x / 10. It is const because several tests rely on
// it.
const TQ_C_Line kX10(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 0, 0));

// Unlike Project, ProjectPoint refuses a foot beyond the ends by more than the tolerance. It still
// reports the raw parameter, -0.1 for x = -1, but leaves the distance unwritten. A foot 5e-6 past
// the end is within 1e-4 and snaps to 1. Height counts: (10, -2, 5) is sqrt(4 + 25) away.
TEST(TQLine, ProjectPoint) {
    struct Case {
        TQ_C_Vec3 p;
        bool ok;
        double t;
        TQ_C_Vec3 foot;
        double dist;
    } cases[] = {
        {{4, 3, 0}, true, 0.4, {4, 0, 0}, 3.0},
        {{-1, 0, 0}, false, -0.1, {}, 0.0},
        {{10.000005, 1, 0}, true, 1.0, {10, 0, 0}, 1.0}, // within tol of the end
        {{10, -2, 5}, true, 1.0, {10, 0, 0}, std::sqrt(29.0)},
    };
    for (const Case& c : cases) {
        // Impossible starting values make it visible which outputs were written.
        TQ_C_Vec3 foot(-7, -7, -7);
        double t = 99, dist = -7;
        EXPECT_EQ(kX10.ProjectPoint(c.p, foot, t, dist, 1e-4), c.ok) << c.p.x;
        EXPECT_NEAR(t, c.t, 1e-12);
        if (c.ok) {
            ExpectPoint(foot, c.foot.x, c.foot.y, c.foot.z);
            EXPECT_NEAR(dist, c.dist, 1e-9);
        } else {
            EXPECT_EQ(dist, -7);
        }
    }
    TQ_C_Line dot(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(1, 1, 0));
    TQ_C_Vec3 foot;
    double t = 5, dist;
    // Without a direction the foot is the single point, at parameter 0. Offsets of 3 and 4 give
    // distance 5.
    ASSERT_TRUE(dot.ProjectPoint(TQ_C_Vec3(4, 5, 0), foot, t, dist, 1e-6));
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(dist, 5.0);
}

// Code 1 means on the segment within the tolerance, 0 left and 2 right of its direction, 5 none of
// these. The sides extend past the ends, so (20, 1) is still left, while (20, 0) is in line but
// off the segment and gets 5.
TEST(TQLine, ClassifyPointSides) {
    struct Case {
        TQ_C_Vec3 p;
        int code;
    } cases[] = {
        {{5, 0.0005, 0}, 1}, {{5, 2, 0}, 0},    {{5, -2, 0}, 2},
        {{20, 1, 0}, 0},     {{-20, -1, 0}, 2}, {{10.0005, 0, 0}, 1},
        {{20, 0, 0}, 5},     {{5, 1e-7, 3}, 5}, // z counts in the distance
    };
    for (const Case& c : cases)
        EXPECT_EQ(kX10.ClassifyPoint(c.p, 0.001, kZ), c.code) << c.p.x << "," << c.p.y;

    // Seen from below the sides exchange.
    EXPECT_EQ(kX10.ClassifyPoint(TQ_C_Vec3(5, 2, 0), 0.001, TQ_C_Vec3(0, 0, -1)), 2);

    TQ_C_Line dot(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(1, 1, 0));
    // With no direction there is no left or right: a point is either within the tolerance or gets
    // 5.
    EXPECT_EQ(dot.ClassifyPoint(TQ_C_Vec3(3, 1, 0), 0.001, kZ), 5);
    EXPECT_EQ(dot.ClassifyPoint(TQ_C_Vec3(1, 1.0001, 0), 0.001, kZ), 1);
}

// With the normal along z a positive distance moves the line to its left, a negative one to its
// right. The upward line therefore shifts to x = -1. The copy keeps the attribute.
TEST(TQLine, OffsetToTheLeftOfTravel) {
    struct Case {
        TQ_C_Line line;
        double d;
        TQ_C_Vec3 s, e;
    } cases[] = {
        {kX10, 2, {0, 2, 0}, {10, 2, 0}},
        {kX10, -2, {0, -2, 0}, {10, -2, 0}},
        {TQ_C_Line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(0, 5, 0)), 1, {-1, 0, 0}, {-1, 5, 0}},
    };
    for (Case& c : cases) {
        c.line.attribute = 42;
        TQ_C_Curve* out = nullptr;
        ASSERT_TRUE(c.line.Offset(c.d, out, kZ));
        std::unique_ptr<TQ_C_Curve> owner(out);
        ExpectPoint(out->GetStartPoint(), c.s.x, c.s.y);
        ExpectPoint(out->GetEndPoint(), c.e.x, c.e.y);
        EXPECT_EQ(out->attribute, 42u);
    }
    TQ_C_Curve* out = nullptr;
    // A line of no length has no side to move to, so nothing is created.
    EXPECT_FALSE(TQ_C_Line(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(1, 1, 0)).Offset(2, out, kZ));
    EXPECT_EQ(out, nullptr);
}

// Collinear lines that overlap or touch within the tolerance become one line over the joint range.
// It runs in the first line's direction: merging with 15 to 5 gives 0 to 15. A gap, a parallel
// offset or an angle at the joint yields null.
TEST(TQLine, Merge) {
    struct Case {
        const char* what;
        TQ_C_Vec3 s2, e2;
        bool merged;
        TQ_C_Vec3 s, e;
    } cases[] = {
        {"overlapping", {5, 0, 0}, {15, 0, 0}, true, {0, 0, 0}, {15, 0, 0}},
        {"reversed, overlapping", {15, 0, 0}, {5, 0, 0}, true, {0, 0, 0}, {15, 0, 0}},
        {"inside", {2, 0, 0}, {3, 0, 0}, true, {0, 0, 0}, {10, 0, 0}},
        {"covering", {-5, 0, 0}, {12, 0, 0}, true, {-5, 0, 0}, {12, 0, 0}},
        {"touching", {10, 0, 0}, {12, 0, 0}, true, {0, 0, 0}, {12, 0, 0}},
        {"apart", {12, 0, 0}, {15, 0, 0}, false, {}, {}},
        {"parallel", {0, 1, 0}, {10, 1, 0}, false, {}, {}},
        {"crossing", {5, -1, 0}, {5, 1, 0}, false, {}, {}},
        {"touching at an angle", {10, 0, 0}, {12, 2, 0}, false, {}, {}},
    };
    for (const Case& c : cases) {
        TQ_C_Line other(c.s2, c.e2);
        std::unique_ptr<TQ_C_Curve> m(kX10.Merge(other, 1e-6));
        ASSERT_EQ(m != nullptr, c.merged) << c.what;
        if (!m)
            continue;
        ExpectPoint(m->GetStartPoint(), c.s.x, c.s.y);
        ExpectPoint(m->GetEndPoint(), c.e.x, c.e.y);
    }

    TQ_C_Line first = kX10;
    first.attribute = 5;
    // Both lines cover the same range, so only the attribute tells which one the result was made
    // from.
    std::unique_ptr<TQ_C_Curve> same(first.Merge(TQ_C_Line(kX10), 1e-6));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->attribute, 5u); // the line itself wins among equally long candidates

    // The arc shares both end points with the line, which must not be enough to merge them. The
    // ray is refused although it is collinear.
    TQ_C_Arc arc(TQ_C_Vec3(5, 0, 0), 0, kPi, 5);
    EXPECT_EQ(kX10.Merge(arc, 1e-6), nullptr);
    EXPECT_EQ(kX10.Merge(TQ_C_RLine(TQ_C_Vec3(5, 0, 0), TQ_C_Vec3(6, 0, 0)), 1e-6), nullptr);
}

TEST(TQLine, IsEqual) {
    TQ_C_Line a(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0)), b(TQ_C_Vec3(1, 0, 0), TQ_C_Vec3(0, 0, 0));
    // The second argument decides whether the opposite direction also counts as equal. End points
    // are compared within the tolerance: 5e-7 passes, 5e-6 doesn't.
    EXPECT_FALSE(a.IsEqual(b, false, 1e-6));
    EXPECT_TRUE(a.IsEqual(b, true, 1e-6));
    EXPECT_TRUE(a.IsEqual(TQ_C_Line(TQ_C_Vec3(0, 5e-7, 0), TQ_C_Vec3(1, 0, 0)), false, 1e-6));
    EXPECT_FALSE(a.IsEqual(TQ_C_Line(TQ_C_Vec3(0, 5e-6, 0), TQ_C_Vec3(1, 0, 0)), true, 1e-6));
    EXPECT_FALSE(a.IsEqual(TQ_C_Arc(TQ_C_Vec3(), 0, 1, 1), true, 1e-6));
    // Rays compare by their two points only.
    EXPECT_TRUE(a.IsEqual(TQ_C_RLine(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0)), false, 1e-6));
}

TEST(TQLine, MovingScalingAndTransforming) {
    TQ_C_Line line(TQ_C_Vec3(1, 1, 1), TQ_C_Vec3(3, 3, 3));
    // Factors of zero or below leave the line as it was.
    for (double f : {0.0, -1.0}) {
        TQ_C_Line l = line;
        l.Scale(TQ_C_Vec3(0, 0, 0), f);
        ExpectPoint(l.start, 1, 1, 1);
        ExpectPoint(l.end, 3, 3, 3);
    }
    TQ_C_Line scaled = line;
    // Scaling acts in x and y only, so z stays 1 and 3.
    scaled.Scale(TQ_C_Vec3(0, 0, 0), 2.0);
    ExpectPoint(scaled.start, 2, 2, 1);
    ExpectPoint(scaled.end, 6, 6, 3);

    TQ_C_Line turned = kX10;
    turned.Rotate(kPi / 2, TQ_C_Vec3(0, 0, 0), kZ);
    ExpectPoint(turned.end, 0, 10);
    turned.Move(TQ_C_Vec3(1, 2, 3));
    ExpectPoint(turned.start, 1, 2, 3);

    TQ_C_Matrix4 m;
    m.Translate(5, 0, 0);
    TQ_C_Line moved = kX10;
    moved.Transform(m);
    ExpectPoint(moved.start, 5, 0);
    moved.Reverse();
    ExpectPoint(moved.start, 15, 0);
    // Index 0 sets the start; here index 7 sets the end. Reversal had left the line running from
    // 15 to 5, so afterwards it goes from 20 to 0.
    EXPECT_TRUE(moved.SetPoint(0, TQ_C_Vec3(20, 0, 0)));
    EXPECT_TRUE(moved.SetPoint(7, TQ_C_Vec3(0, 0, 0)));
    ExpectPoint(moved.GetEndPoint(), 0, 0);
    EXPECT_NEAR(moved.GetLength(), 20.0, 1e-12);
    // Length between two parameters: half of 20.
    EXPECT_NEAR(moved.LengthAtParam(0.25, 0.75), 10.0, 1e-12);

    // The direction is normalised before the length is applied: (0, 3, 0) with length 2 ends at
    // (1, 3). A zero direction gives a line of no length.
    TQ_C_Line fromDirection(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(0, 3, 0), 2.0);
    ExpectPoint(fromDirection.end, 1, 3);
    TQ_C_Line noDirection(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(0, 0, 0), 2.0);
    EXPECT_TRUE(noDirection.IsDegenerate());
}

// The angle is counter-clockwise from the reference to the line, in the range 0 to two pi, so a
// quarter turn clockwise reads as 3 pi / 2 and not as a negative value.
TEST(TQLine, AnglesTangentsAndExtent) {
    struct Case {
        TQ_C_Vec3 v, reference;
        double angle;
    } cases[] = {
        {{1, 1, 0}, {1, 0, 0}, kPi / 4},     {{0, -1, 0}, {1, 0, 0}, 3 * kPi / 2},
        {{1, 0, 0}, {0, 1, 0}, 3 * kPi / 2}, {{-1, 0, 0}, {0, 1, 0}, kPi / 2},
        {{1, 0, 0}, {1, 0, 0}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TQ_C_Line(TQ_C_Vec3(), c.v).GetAngleFrom(c.reference), c.angle, 1e-11);

    TQ_C_Vec3 tangent;
    // The tangent has unit length whatever the line's length, and a line without length has none.
    ASSERT_TRUE(TQ_C_Line(TQ_C_Vec3(), TQ_C_Vec3(0, -3, 0)).GetTangent(0.7, tangent));
    ExpectPoint(tangent, 0, -1);
    EXPECT_FALSE(TQ_C_Line(TQ_C_Vec3(), TQ_C_Vec3()).GetTangent(0.5, tangent));

    TQ_C_Extent e;
    TQ_C_Line(TQ_C_Vec3(3, -1, 0), TQ_C_Vec3(1, 2, 5)).AddToExtent(e);
    ExpectPoint(e.min, 1, -1, 0);
    ExpectPoint(e.max, 3, 2, 5);
}

// Two lines have four end points, but a start equal to the last stored vertex isn't repeated,
// which leaves three. Unbounded curves add no vertices.
TEST(TQLine, ConnectedLinesShareTheirJointPoint) {
    TQ_C_PointArray points;
    TQ_C_Line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0)).AppendVertices(100, points);
    TQ_C_Line(TQ_C_Vec3(1, 0, 0), TQ_C_Vec3(1, 1, 0)).AppendVertices(100, points);
    ASSERT_EQ(points.count, 3u);
    ExpectPoint(points.data[2], 1, 1);
    EXPECT_EQ(points.flag, 1);
    TQ_C_RLine(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0)).AppendVertices(100, points);
    TQ_C_ILine(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0)).AppendVertices(100, points);
    EXPECT_EQ(points.count, 3u);
}

TEST(TQRayAndInfiniteLine, ParametersPointsAndExtent) {
    // The last argument is the spacing of the two points: length 1 puts the second at (1, 0), so
    // parameter 5 is x = 5.
    TQ_C_RLine ray(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(2, 0, 0), 1.0);
    ExpectPoint(ray.end, 1, 0);
    EXPECT_EQ(ray.GetStartParam(), 0.0);
    EXPECT_EQ(ray.GetEndParam(), 1e25);
    TQ_C_Vec3 p(9, 9, 9);
    ASSERT_TRUE(ray.PointAtParam(5, p));
    ExpectPoint(p, 5, 0);
    // Parameters at the 1e25 limit stand for infinity and have no point.
    EXPECT_FALSE(ray.PointAtParam(1e25, p));
    EXPECT_FALSE(ray.PointAtParam(-1e25, p));
    ExpectPoint(p, 5, 0); // not written

    TQ_C_Extent re;
    ray.AddToExtent(re);
    EXPECT_EQ(re.min.x, 0.0);
    EXPECT_DOUBLE_EQ(re.max.x, 1e25);

    TQ_C_Line segment(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(1, 4, 0));
    segment.attribute = 9;
    // Takes over the segment's points without normalising, so one unit of parameter is 3 long and
    // the extent reaches 1 ± 3e25 in y.
    TQ_C_ILine infinite(segment);
    EXPECT_EQ(infinite.attribute, 9u);
    EXPECT_EQ(infinite.GetStartParam(), -1e25);
    TQ_C_Extent ie;
    infinite.AddToExtent(ie);
    EXPECT_DOUBLE_EQ(ie.min.y, 1 - 3e25);
    EXPECT_DOUBLE_EQ(ie.max.y, 1 + 3e25);

    // A copy made through the base class must keep the unbounded range, or it would behave as a
    // plain segment.
    std::unique_ptr<TQ_C_Curve> copy(infinite.Clone());
    EXPECT_FALSE(copy->IsBounded());
    EXPECT_EQ(copy->GetStartParam(), -1e25);
    std::unique_ptr<TQ_C_Curve> rayCopy(ray.Clone());
    EXPECT_EQ(rayCopy->GetStartParam(), 0.0);
    EXPECT_FALSE(rayCopy->IsBounded());

    TQ_C_RLine assigned(TQ_C_Vec3(), TQ_C_Vec3(1, 0, 0));
    // Assignment copies the parameter range along with the points, so a ray assigned from an
    // infinite line becomes infinite both ways.
    assigned.Assign(infinite);
    EXPECT_EQ(assigned.startParam, -1e25);
    ExpectPoint(assigned.end, 1, 4);

    TQ_C_RLine reversed = ray;
    // Reversal exchanges the range limits as well as the two points, so the infinite end becomes
    // the start.
    reversed.Reverse();
    EXPECT_EQ(reversed.startParam, 1e25);
    EXPECT_EQ(reversed.endParam, 0.0);
    ExpectPoint(reversed.start, 1, 0);
}

// The normal has length 2, yet the distance to z = 5 is 5 and not 10, because the length is
// divided out. A zero normal is reported through ok and gives distance 0.
TEST(TQPlane, SignedDistance) {
    TQ_C_Plane plane;
    bool ok = false;
    plane.Set(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(0, 0, 2), ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(plane.SignedDistance(TQ_C_Vec3(0, 0, 5)), 5.0);
    EXPECT_DOUBLE_EQ(plane.SignedDistance(TQ_C_Vec3(3, 3, -1)), -1.0);
    EXPECT_EQ(plane.c, 2.0); // the distance works on a normalised copy

    plane.Set(TQ_C_Vec3(1, 1, 1), TQ_C_Vec3(0, 0, 0), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(plane.SignedDistance(TQ_C_Vec3(0, 0, 5)), 0.0);

    // (3, 4, 0) has length 5, so a = 3 / 5 = 0.6. The plane passes through (1, 0, 0), which makes
    // d = -0.6.
    plane.Set(TQ_C_Vec3(1, 0, 0), TQ_C_Vec3(3, 4, 0), ok);
    plane.Normalize();
    EXPECT_DOUBLE_EQ(plane.a, 0.6);
    EXPECT_DOUBLE_EQ(plane.d, -0.6);
}

} // namespace
