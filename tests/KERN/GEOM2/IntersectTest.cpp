/*
 * Checks the intersection of pairs of curves and the record arrays that collect the hits.
 * TQ_IntersectCurves returns two parallel parameter arrays, where entry k of both describes the
 * same point, and swapping the curves swaps the arrays. Intersect instead appends records that
 * name the curve hit, its parameter and the point. The last tests sort such records along a curve
 * and thin out close ones. Expected values depend on the order of hits as well as on their
 * positions.
 */
#include "CurveTestUtil.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_Intersect.h"
#include "KERN/GEOM2/TQ_IntersectRecord.h"

#include <cmath>
#include <vector>

namespace {

using namespace tq_test;

// Slightly less than two pi, by about 1.6e-12, so a full circle's start and end coincide within
// the tolerances used here.
const double kTurn = 6.283185307178;
const TQ_C_Vec3 kO(0, 0, 0);

// Copies the counted array into a vector so that whole results can be compared with ==.
std::vector<double> Params(const TQ_C_ParamArray& a) {
    return {a.data, a.data + a.count};
}

// Both parameters of every intersection give the same point.
void ExpectPaired(const TQ_C_Curve& a, const TQ_C_Curve& b, const TQ_IntersectResult& r,
                  double eps = 1e-9) {
    // A fatal check in a helper only leaves the helper. It protects the indexing below, while the
    // calling test carries on.
    ASSERT_EQ(r.params1.count, r.params2.count);
    for (std::uint32_t k = 0; k < r.params1.count; ++k)
        EXPECT_LE(a.PointAt(r.params1.data[k]).Distance(b.PointAt(r.params2.data[k])), eps) << k;
}

// Compares position by position, so the order of the hits matters too.
void ExpectParams(const TQ_C_ParamArray& a, std::vector<double> expected, double eps = 1e-9) {
    ASSERT_EQ(a.count, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(a.data[i], expected[i], eps) << i;
}

TQ_C_Line L(double x0, double y0, double x1, double y1) {
    return TQ_C_Line(TQ_C_Vec3(x0, y0, 0), TQ_C_Vec3(x1, y1, 0));
}

// The unit line is crossed 5e-7 past its end, within 1e-6, and the hit is moved to parameter 1
// exactly. At 2e-6 past the end there is no hit. Parallel, overlapping and zero-length lines give
// none, as no single point can be named. The shallow pair still meets at (5, 0), halfway along
// both.
TEST(TQIntersect, LineLine) {
    struct Case {
        const char* what;
        TQ_C_Line a, b;
        double tol;
        std::vector<double> t1, t2;
    } cases[] = {
        {"crossing", L(0, 0, 2, 2), L(0, 2, 2, 0), 1e-6, {0.5}, {0.5}},
        {"snapped onto the end", L(0, 0, 1, 0), L(1.0000005, -1, 1.0000005, 1), 1e-6, {1.0}, {0.5}},
        {"just too far", L(0, 0, 1, 0), L(1.000002, -1, 1.000002, 1), 1e-6, {}, {}},
        {"T at an end", L(0, 0, 4, 0), L(1, 0, 1, 3), 1e-6, {0.25}, {0.0}},
        {"parallel", L(0, 0, 4, 0), L(0, 1, 4, 1), 1e-6, {}, {}},
        {"collinear overlapping", L(0, 0, 4, 0), L(2, 0, 6, 0), 1e-6, {}, {}},
        {"crossing beyond the ends", L(0, 0, 1, 1), L(3, 0, 2, 1), 1e-6, {}, {}},
        {"apart", L(0, 0, 1, 0), L(5, -1, 5, 1), 1e-6, {}, {}},
        {"degenerate", L(1, 1, 1, 1), L(0, 0, 2, 2), 1e-6, {}, {}},
        {"shallow angle", L(0, 0, 10, 0), L(0, -0.01, 10, 0.01), 1e-6, {0.5}, {0.5}},
    };
    for (const Case& c : cases) {
        TQ_IntersectResult r = TQ_IntersectCurves(c.a, c.b, c.tol);
        // Reports a wrong count together with the case's name, which the helpers below don't know.
        EXPECT_EQ(Params(r.params1).size(), c.t1.size()) << c.what;
        ExpectParams(r.params1, c.t1);
        ExpectParams(r.params2, c.t2);
        // Wider than the default because a snapped hit leaves the two points up to the tolerance
        // apart.
        ExpectPaired(c.a, c.b, r, 1e-5);
    }
}

TEST(TQIntersect, RaysAndInfiniteLinesUseTheirOwnRanges) {
    TQ_C_Line segment = L(5, -1, 5, 1);
    TQ_C_RLine toward(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    TQ_C_RLine away(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(-1, 0, 0));
    // This line points towards negative x, so the crossing at x = 5 has parameter -5. That is
    // valid on an infinite line, whereas the ray pointing the same way starts at 0 and misses the
    // segment.
    TQ_C_ILine both(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(-1, 0, 0));

    TQ_IntersectResult r = TQ_IntersectCurves(toward, segment, 1e-6);
    ExpectParams(r.params1, {5.0});
    ExpectParams(r.params2, {0.5});
    EXPECT_EQ(TQ_IntersectCurves(away, segment, 1e-6).params1.count, 0u);
    r = TQ_IntersectCurves(segment, both, 1e-6);
    ExpectParams(r.params1, {0.5});
    ExpectParams(r.params2, {-5.0});

    // The infinite line runs through the centre, so there must be two hits, even though its
    // parameters aren't limited to 0 to 1.
    TQ_C_Arc circle(kO, 0, kTurn, 1);
    r = TQ_IntersectCurves(circle, both, 1e-6);
    ASSERT_EQ(r.params2.count, 2u);
    ExpectPaired(circle, both, r);
}

// Most lines run from x = -2 to 2, so the line parameter is (x + 2) / 4. Height 0.6 cuts the
// circle at x = 0.8 and -0.8, giving 0.7 and 0.3, with the higher parameter first. A full circle's
// parameter is the angle over a turn, so the top is 0.25.
TEST(TQIntersect, ArcLine) {
    TQ_C_Arc circle(kO, 0, kTurn, 1), upper(kO, 0, kPi, 1);
    // An empty tArc beside a non-empty tLine means that the arc parameters aren't compared, only
    // checked through the paired points. The nearly tangent line lies 2e-7 below the top and
    // really cuts at two points about 0.0013 apart, but within the tolerance this counts as one
    // touch at the middle.
    struct Case {
        const char* what;
        const TQ_C_Arc* arc;
        TQ_C_Line line;
        double tol;
        std::vector<double> tLine, tArc;
    } cases[] = {
        {"through the centre", &circle, L(-2, 0, 2, 0), 1e-6, {0.75, 0.25}, {0.0, 0.5}},
        {"secant", &circle, L(-2, 0.6, 2, 0.6), 1e-6, {0.7, 0.3}, {}},
        {"tangent", &circle, L(-2, 1, 2, 1), 1e-6, {0.5}, {0.25}},
        {"tangent within the tolerance", &circle, L(-2, 1 + 5e-7, 2, 1 + 5e-7), 1e-6, {0.5}, {}},
        {"nearly tangent, cutting", &circle, L(-2, 1 - 2e-7, 2, 1 - 2e-7), 1e-6, {0.5}, {0.25}},
        {"missing", &circle, L(-2, 1.5, 2, 1.5), 1e-6, {}, {}},
        {"missing by the tolerance", &circle, L(-2, 1.01, 2, 1.01), 1e-6, {}, {}},
        {"touching within a wide tolerance", &circle, L(-2, 1.01, 2, 1.01), 0.02, {0.5}, {}},
        {"ending inside", &circle, L(0, 0, 2, 0), 1e-6, {0.5}, {0.0}},
        {"half circle, both ends", &upper, L(-2, 0, 2, 0), 1e-6, {0.75, 0.25}, {0.0, 1.0}},
        {"half circle, below", &upper, L(-2, -0.5, 2, -0.5), 1e-6, {}, {}},
        {"vertical", &upper, L(0.5, -2, 0.5, 2), 1e-6, {0.5 + std::sqrt(0.75) / 4}, {}},
        {"degenerate line", &circle, L(1, 0, 1, 0), 1e-6, {}, {}},
    };
    for (const Case& c : cases) {
        TQ_IntersectResult r = TQ_IntersectCurves(*c.arc, c.line, c.tol);
        ASSERT_EQ(r.params2.count, c.tLine.size()) << c.what;
        ExpectParams(r.params2, c.tLine, 1e-6);
        if (!c.tArc.empty())
            ExpectParams(r.params1, c.tArc, 1e-6);
        // The line may pass the arc at up to the tolerance, so paired points needn't coincide; the
        // allowance grows with it.
        ExpectPaired(*c.arc, c.line, r, 2 * c.tol + 1e-6);

        // The other order puts the line's parameters first.
        TQ_IntersectResult swapped = TQ_IntersectCurves(c.line, *c.arc, c.tol);
        // Exact equality: the order of the arguments may exchange the arrays but not alter a value
        // or the sequence.
        EXPECT_EQ(Params(swapped.params1), Params(r.params2)) << c.what;
        EXPECT_EQ(Params(swapped.params2), Params(r.params1)) << c.what;
    }
}

// Unit circles with centres 1 apart meet at x = 0.5, y = ±sqrt(0.75), about 0.8660254, the upper
// point first. Centres 2 - 1e-7 apart overlap by less than the tolerance and count as one touch at
// (1, 0). Concentric and equal circles give nothing. The half circles show that hits outside
// either arc's angles are dropped.
TEST(TQIntersect, ArcArc) {
    TQ_C_Arc unit(kO, 0, kTurn, 1);
    struct Case {
        const char* what;
        TQ_C_Arc a, b;
        std::vector<TQ_C_Vec3> points;
    } cases[] = {
        {"two points",
         unit,
         TQ_C_Arc(TQ_C_Vec3(1, 0, 0), 0, kTurn, 1),
         {{0.5, 0.8660254, 0}, {0.5, -0.8660254, 0}}},
        {"touching outside", unit, TQ_C_Arc(TQ_C_Vec3(2, 0, 0), 0, kTurn, 1), {{1, 0, 0}}},
        {"nearly touching", unit, TQ_C_Arc(TQ_C_Vec3(2 - 1e-7, 0, 0), 0, kTurn, 1), {{1, 0, 0}}},
        {"touching inside", unit, TQ_C_Arc(TQ_C_Vec3(0.5, 0, 0), 0, kTurn, 0.5), {{1, 0, 0}}},
        {"concentric", unit, TQ_C_Arc(kO, 0, kTurn, 2), {}},
        {"equal", unit, unit, {}},
        {"inside", unit, TQ_C_Arc(TQ_C_Vec3(0.2, 0, 0), 0, kTurn, 0.5), {}},
        {"apart", unit, TQ_C_Arc(TQ_C_Vec3(5, 0, 0), 0, kTurn, 1), {}},
        {"upper halves",
         TQ_C_Arc(kO, 0, kPi, 1),
         TQ_C_Arc(TQ_C_Vec3(1, 0, 0), 0, kPi, 1),
         {{0.5, 0.8660254, 0}}},
        {"lower halves",
         TQ_C_Arc(kO, kPi, kTurn, 1),
         TQ_C_Arc(TQ_C_Vec3(1, 0, 0), kPi, kTurn, 1),
         {{0.5, -0.8660254, 0}}},
    };
    for (const Case& c : cases) {
        TQ_IntersectResult r = TQ_IntersectCurves(c.a, c.b, 1e-6);
        ASSERT_EQ(r.params1.count, c.points.size()) << c.what;
        for (std::size_t k = 0; k < c.points.size(); ++k)
            ExpectPoint(c.a.PointAt(r.params1.data[k]), c.points[k].x, c.points[k].y, 0, 1e-6);
        ExpectPaired(c.a, c.b, r, 1e-6);
    }
}

TEST(TQIntersect, CurveRecordsNameTheCurveAndKeepEarlierRecords) {
    TQ_C_Arc circle(kO, 0, kTurn, 1);
    TQ_C_Line line = L(-2, 0, 2, 0);
    TQ_C_IntersectRecordArray records;
    // Begins with one record already present, so the hits must land behind it: one plus two makes
    // three.
    records.TQ_IntersectRecords_Init(1, 128);
    line.Intersect(circle, records, 1e-6);
    ASSERT_EQ(records.count, 3u);
    EXPECT_EQ(records.data[0].curve, nullptr);
    // The record names the curve on which Intersect was called, and param belongs to that curve: x
    // = 1 lies at 0.75 of the line.
    EXPECT_EQ(records.data[1].curve, &line);
    EXPECT_NEAR(records.data[1].param, 0.75, 1e-9);
    ExpectPoint(records.data[1].point, 1, 0);
    ExpectPoint(records.data[2].point, -1, 0);
    // With the roles exchanged the new records name the circle. The second hit, at angle pi, has
    // parameter 0.5.
    circle.Intersect(line, records, 1e-6);
    ASSERT_EQ(records.count, 5u);
    EXPECT_EQ(records.data[3].curve, &circle);
    EXPECT_NEAR(records.data[4].param, 0.5, 1e-9);
}

TEST(TQIntersect, Polycurves) {
    TQ_C_PolyCurve square = UnitSquare();
    TQ_C_Line line = L(-1, 0.5, 2, 0.5);

    // Each side takes a quarter of the square's range. The middle of the right side, element 1, is
    // (1 + 0.5) / 4 = 0.375 and that of the left side, element 3, is 0.875. The line is 3 long
    // from x = -1, so x = 1 is at 2/3.
    TQ_IntersectResult r = TQ_IntersectCurves(square, line, 1e-6);
    ExpectParams(r.params1, {0.375, 0.875});
    ExpectParams(r.params2, {2.0 / 3, 1.0 / 3});
    ExpectPaired(square, line, r);
    r = TQ_IntersectCurves(line, square, 1e-6);
    ExpectParams(r.params1, {2.0 / 3, 1.0 / 3});

    TQ_C_PolyCurve shifted = square;
    shifted.Move(TQ_C_Vec3(0.5, 0.5, 0));
    // The outlines cross at (1, 0.5) and (0.5, 1). The first is halfway up the right side of one
    // and halfway along the bottom of the other, hence 0.375 and 0.125.
    r = TQ_IntersectCurves(square, shifted, 1e-6);
    ExpectParams(r.params1, {0.375, 0.625});
    ExpectParams(r.params2, {0.125, 0.875});
    ExpectPaired(square, shifted, r);

    // A radius of 0.6 lies between 0.5, the distance to a side, and 0.707, the distance to a
    // corner, so each of the four sides is cut twice.
    TQ_C_Arc circle(TQ_C_Vec3(0.5, 0.5, 0), 0, kTurn, 0.6);
    r = TQ_IntersectCurves(circle, square, 1e-6);
    EXPECT_EQ(r.params1.count, 8u);
    ExpectPaired(circle, square, r);
    r = TQ_IntersectCurves(square, circle, 1e-6);
    EXPECT_EQ(r.params1.count, 8u);
    ExpectPaired(square, circle, r);

    // The records of a polycurve name its elements.
    TQ_C_IntersectRecordArray records;
    square.Intersect(line, records, 1e-6);
    ASSERT_EQ(records.count, 2u);
    EXPECT_EQ(records.data[0].curve, square.GetElement(1));
    // The parameter is that of the element, 0.5, not the 0.375 of the whole polycurve. Read it
    // together with the curve pointer.
    EXPECT_NEAR(records.data[0].param, 0.5, 1e-9);
    EXPECT_EQ(records.data[1].curve, square.GetElement(3));
}

// The remaining fields are zeroed. Storing x as the parameter makes it differ from the true
// position along the curves used below.
TQ_IntersectRecord At(double x, double y) {
    TQ_IntersectRecord r{};
    r.point.Set(x, y, 0);
    r.param = x;
    return r;
}

TEST(TQIntersectRecords, OrderAlongACurve) {
    TQ_C_IntersectRecordArray records;
    for (double x : {7.0, -1.0, 3.0, 12.0, 0.5})
        records.Append(At(x, 1));
    // Sorting goes by where each point projects onto the curve: 0.5 and 7 give 0.05 and 0.7, while
    // -1 and 12 take the ends. The points lie 1 above the line, so they needn't be on it.
    TQ_IntersectRecords_Order(records, L(0, 0, 10, 0));
    std::vector<double> xs;
    for (std::uint32_t i = 0; i < records.count; ++i)
        xs.push_back(records.data[i].point.x);
    // A point beyond an end takes the parameter of that end.
    EXPECT_EQ(xs, (std::vector<double>{-1.0, 0.5, 3.0, 7.0, 12.0}));
    // After ordering, the capacity equals the number of records.
    EXPECT_EQ(records.capacity, 5u);
    EXPECT_EQ(records.grow, 128u);

    TQ_C_Arc half(kO, 0, kPi, 1);
    TQ_C_IntersectRecordArray onArc;
    onArc.Append(At(-1, 0));
    onArc.Append(At(0, 1));
    onArc.Append(At(1, 0));
    // The arc runs from (1, 0) to (-1, 0), the opposite of ascending stored parameters, so the
    // order has to come from the points.
    TQ_IntersectRecords_Order(onArc, half);
    EXPECT_EQ(onArc.data[0].point.x, 1.0);
    EXPECT_EQ(onArc.data[2].point.x, -1.0);

    TQ_C_IntersectRecordArray none;
    // Ordering an empty array must not allocate anything.
    TQ_IntersectRecords_Order(none, half);
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.data, nullptr);
}

// The first of a close group survives and the order is kept. A distance equal to the tolerance
// counts as coincident, as with 0 and 1e-6. Records needn't be neighbours: 5, 1, 5, 1, 5 leaves 5,
// 1.
TEST(TQIntersectRecords, RemoveCoincident) {
    struct Case {
        std::vector<double> xs;
        double tol;
        std::vector<double> left;
    } cases[] = {
        {{0, 0.5e-6, 1e-6}, 1e-6, {0}},           {{0, 1.1e-6}, 1e-6, {0, 1.1e-6}},
        {{0, 0.8e-6, 1.6e-6}, 1e-6, {0, 1.6e-6}}, // compared with the kept record only
        {{5, 1, 5, 1, 5}, 1e-6, {5, 1}},          {{2}, 10, {2}},
        {{0, 3, 0.1, 3.1, 9}, 0.5, {0, 3, 9}},
    };
    for (const Case& c : cases) {
        TQ_C_IntersectRecordArray records;
        for (double x : c.xs)
            records.Append(At(x, 0));
        TQ_IntersectRecords_RemoveCoincident(records, c.tol);
        std::vector<double> left;
        for (std::uint32_t i = 0; i < records.count; ++i)
            left.push_back(records.data[i].point.x);
        EXPECT_EQ(left, c.left);
    }
}

} // namespace
