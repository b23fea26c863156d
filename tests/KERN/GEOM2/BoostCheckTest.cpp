// Independent checks of areas, point containment and intersections on generated shapes, against
// Boost.Geometry and closed forms.
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Intersect.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PointArray.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BRing = bg::model::ring<BPoint, false, false>; // counter-clockwise, open
using BPolygon = bg::model::polygon<BPoint, false, false>;
using BSegment = bg::model::segment<BPoint>;
using BLinestring = bg::model::linestring<BPoint>;

constexpr double kPi = std::numbers::pi;
// About 1.6e-12 short of 2 * kPi, so a circle built from 0 to kTurn does not end at exactly the
// same angle as one built to 2 * kPi.
constexpr double kTurn = 6.283185307178;
const TQ_C_Vec3 kZ(0, 0, 1);

// Each test seeds its own generator with a constant, so its shapes do not depend on the other
// tests. Every draw advances the one engine, so adding, removing or reordering a draw changes the
// shapes that follow it. The standard fixes the engine's sequence but not the distributions'
// algorithms, so another standard library may produce other shapes from the same seed.
class Generator {
public:
    explicit Generator(unsigned seed) : m_Engine(seed) {}
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_Engine); }
    // Both ends are included, unlike Uniform: Int(0, 1) is a coin toss and Int(0, 3) has four
    // outcomes.
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_Engine); }

private:
    std::mt19937_64 m_Engine;
};

// A simple polygon, star-shaped about a random centre (no two neighbours further apart than
// half a turn, seen from it), in random orientation.
std::vector<TQ_C_Vec3> StarPolygon(Generator& g) {
    int n = g.Int(3, 24);
    // The exponent is uniform, not the size, so small shapes are as common as large ones between
    // 0.1 and 100.
    double scale = std::pow(10.0, g.Uniform(-1, 2));
    double cx = g.Uniform(-1000, 1000), cy = g.Uniform(-1000, 1000);
    std::vector<TQ_C_Vec3> pts;
    for (int i = 0; i < n; ++i) {
        // Vertex i stays inside its own n-th of a turn, so the angles strictly increase and the
        // edges cannot cross. The widest gap is (1 + jitter) / n of a turn: 1.9 / 4 = 0.475 for n
        // = 4. A triangle with the same jitter could reach 1.9 / 3 = 0.63, more than half a turn,
        // hence its smaller 0.3, which gives at most 1.3 / 3 = 0.43.
        double a = 2 * kPi * (i + g.Uniform(0, n > 3 ? 0.9 : 0.3)) / n;
        double r = scale * g.Uniform(0.2, 1.0);
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a), 0);
    }
    // The vertices were built counter-clockwise, so reversing them gives a clockwise polygon about
    // half the time.
    if (g.Int(0, 1))
        std::reverse(pts.begin(), pts.end());
    return pts;
}

TQ_C_PolyCurve PolyOf(const std::vector<TQ_C_Vec3>& pts) {
    TQ_C_PolyCurve poly;
    // The modulo joins the last point back to the first, so n points give n lines and a closed
    // curve.
    for (std::size_t i = 0; i < pts.size(); ++i)
        poly.Add(TQ_C_Line(pts[i], pts[(i + 1) % pts.size()]));
    return poly;
}

BPolygon BoostPolygon(const std::vector<TQ_C_Vec3>& pts) {
    BPolygon poly;
    for (const TQ_C_Vec3& p : pts)
        bg::append(poly.outer(), BPoint(p.x, p.y));
    // BPolygon is declared counter-clockwise, so clockwise input is reversed here. The vertex
    // order may therefore differ from that of pts.
    bg::correct(poly);
    return poly;
}

BLinestring BoostBoundary(const std::vector<TQ_C_Vec3>& pts) {
    BLinestring line;
    for (const TQ_C_Vec3& p : pts)
        bg::append(line, BPoint(p.x, p.y));
    // A linestring is not closed implicitly, so the first point is repeated to include the last
    // edge. The boundary is kept as a line because the distance to a polygon is zero throughout
    // its interior, while the distance to this line also measures how far an inside point is from
    // the edges.
    bg::append(line, BPoint(pts[0].x, pts[0].y));
    return line;
}

double Extent(const std::vector<TQ_C_Vec3>& pts) {
    // The x and y values go into one common range, so the result is at least the longer side of
    // the bounding box and grows when x and y lie far apart: (0, 5) and (1, 6) give 6, not 1.
    double lo = 1e300, hi = -1e300;
    for (const TQ_C_Vec3& p : pts) {
        lo = std::min({lo, p.x, p.y});
        hi = std::max({hi, p.x, p.y});
    }
    return hi - lo;
}

TEST(TQCheckAgainstBoost, PolygonAreaAndOrientation) {
    Generator g(20240611);
    for (int shape = 0; shape < 400; ++shape) {
        std::vector<TQ_C_Vec3> pts = StarPolygon(g);
        TQ_C_PolyCurve poly = PolyOf(pts);
        BRing ring;
        for (const TQ_C_Vec3& p : pts)
            bg::append(ring, BPoint(p.x, p.y));
        // The ring is deliberately not passed through bg::correct, which would turn clockwise
        // rings round and lose the sign that the orientation check below relies on.
        double signedArea = bg::area(ring); // positive when counter-clockwise
        double scale = Extent(pts);
        // GetArea is expected to be positive for both orientations. The tolerance uses the square
        // of the extent because an area scales that way.
        EXPECT_NEAR(poly.GetArea(), std::fabs(signedArea), 1e-11 * scale * scale) << shape;

        // Neither expected value is -1, so an output left unwritten fails the comparison. The
        // expected codes are 0 for counter-clockwise and 1 for clockwise.
        int o = -1;
        ASSERT_TRUE(bg::is_simple(ring));
        ASSERT_TRUE(poly.GetOrientation(o, 1e-9)) << shape;
        EXPECT_EQ(o, signedArea > 0 ? 0 : 1) << shape;
    }
}

TEST(TQCheckAgainstBoost, PointContainmentInPolygons) {
    Generator g(77);
    int compared = 0;
    for (int shape = 0; shape < 300; ++shape) {
        std::vector<TQ_C_Vec3> pts = StarPolygon(g);
        TQ_C_PolyCurve poly = PolyOf(pts);
        BPolygon bpoly = BoostPolygon(pts);
        BLinestring boundary = BoostBoundary(pts);
        bg::model::box<BPoint> box;
        bg::envelope(bpoly, box);
        double w = box.max_corner().x() - box.min_corner().x();
        double h = box.max_corner().y() - box.min_corner().y();
        for (int k = 0; k < 30; ++k) {
            // The box is widened by a tenth on each side so that some points also fall clear of
            // the polygon. C++ leaves the evaluation order of the two arguments open, so x and y
            // may take their draws in either order.
            BPoint q(g.Uniform(box.min_corner().x() - 0.1 * w, box.max_corner().x() + 0.1 * w),
                     g.Uniform(box.min_corner().y() - 0.1 * h, box.max_corner().y() + 0.1 * h));
            double d = bg::distance(q, boundary);
            TQ_C_Vec3 p(q.x(), q.y(), 0);
            int code = poly.ClassifyPoint(p, 1e-6, kZ);
            // Two margins surround the kernel tolerance of 1e-6. Up to 1e-7 from the boundary the
            // answer must be 1 (on the curve), from 1e-5 on it must be 3 (inside) or 4 (outside),
            // and in between either answer is accepted.
            if (d <= 1e-7) {
                EXPECT_EQ(code, 1) << shape;
                continue;
            }
            if (d < 1e-5)
                continue; // the kernel's on-curve band
            EXPECT_EQ(code, bg::within(q, bpoly) ? 3 : 4) << shape << " point " << k;
            ++compared;
        }
        // Points exactly on the edges.
        for (std::size_t i = 0; i < pts.size(); ++i) {
            TQ_C_Line edge(pts[i], pts[(i + 1) % pts.size()]);
            EXPECT_EQ(poly.ClassifyPoint(edge.PointAt(g.Uniform(0, 1)), 1e-6, kZ), 1);
        }
    }
    // Of the 300 * 30 = 9000 points drawn, only a few may fall into the skipped bands. The floor
    // keeps the test from passing with hardly anything compared.
    EXPECT_GT(compared, 8000);
}

// The crossing of the carrier lines of two segments, as parameters on both.
bool CarrierCrossing(const TQ_C_Line& a, const TQ_C_Line& b, double& t1, double& t2) {
    // Solves a.start + t1 * u = b.start + t2 * v. With d = b.start - a.start, the cross product
    // with v removes t2 and the one with u removes t1. For a from (0, 0) to (2, 0) and b from (1,
    // -1) to (1, 1), den = 4, t1 = 2 / 4 = 0.5 and t2 = 2 / 4 = 0.5, which is the point (1, 0).
    TQ_C_Vec3 u = a.GetVector(), v = b.GetVector(), d;
    b.start.Sub(d, a.start);
    double den = u.x * v.y - u.y * v.x;
    // den is the product of the lengths and the sine of the angle between them, so this rejects
    // angles below about 0.06 degrees whatever the lengths. t1 and t2 are left unset then and must
    // not be read.
    if (std::fabs(den) < 1e-3 * a.GetLength() * b.GetLength())
        return false;
    t1 = (d.x * v.y - d.y * v.x) / den;
    t2 = (d.x * u.y - d.y * u.x) / den;
    return true;
}

TEST(TQCheckAgainstBoost, SegmentIntersections) {
    Generator g(4242);
    int hits = 0, misses = 0;
    for (int pair = 0; pair < 3000; ++pair) {
        auto P = [&] { return TQ_C_Vec3(g.Uniform(-1, 1), g.Uniform(-1, 1), 0); };
        TQ_C_Line a(P(), P()), b(P(), P());
        double t1, t2;
        if (!CarrierCrossing(a, b, t1, t2))
            continue; // nearly parallel
        // Crossings within the snap tolerance of an end are the kernel's to decide.
        auto nearEnd = [](double t, double len) {
            // Multiplying by the length turns a parameter into a distance from the end, so the
            // margin is 1e-5 in model units, ten times the tolerance given to the kernel.
            return std::fabs(t) * len < 1e-5 || std::fabs(t - 1) * len < 1e-5;
        };
        if (nearEnd(t1, a.GetLength()) || nearEnd(t2, b.GetLength()))
            continue;

        BSegment sa(BPoint(a.start.x, a.start.y), BPoint(a.end.x, a.end.y));
        BSegment sb(BPoint(b.start.x, b.start.y), BPoint(b.end.x, b.end.y));
        std::vector<BPoint> expected;
        // Near-parallel pairs are already skipped, so the segments share at most one point and
        // looking at index 0 below is enough.
        bg::intersection(sa, sb, expected);

        TQ_IntersectResult r = TQ_IntersectCurves(a, b, 1e-6);
        ASSERT_EQ(r.params1.count, expected.size()) << pair;
        if (expected.empty()) {
            ++misses;
            continue;
        }
        ++hits;
        // The same index in params1 and params2 describes one crossing, so both curves must
        // evaluate to the same point there.
        TQ_C_Vec3 p = a.PointAt(r.params1.data[0]), q = b.PointAt(r.params2.data[0]);
        EXPECT_NEAR(p.x, expected[0].x(), 1e-9);
        EXPECT_NEAR(p.y, expected[0].y(), 1e-9);
        EXPECT_LE(p.Distance(q), 1e-9);
    }
    EXPECT_GT(hits, 300);
    EXPECT_GT(misses, 300);
}

TEST(TQCheckAgainstBoost, PolygonBoundaryCrossings) {
    Generator g(9001);
    int compared = 0;
    for (int pair = 0; pair < 300; ++pair) {
        std::vector<TQ_C_Vec3> pa = StarPolygon(g), pb = StarPolygon(g);
        // Bring the second polygon over the first.
        TQ_C_Vec3 shift(pa[0].x - pb[0].x + g.Uniform(-1, 1), pa[0].y - pb[0].y + g.Uniform(-1, 1),
                        0);
        // The shift puts pb[0] within one unit of pa[0] in x and y. Unshifted, the centres can be
        // up to 2000 apart in each direction and the shapes would rarely meet. It must happen
        // before the linestrings and curves are built, so that both libraries see the same
        // polygon.
        for (TQ_C_Vec3& p : pb)
            p.AddTo(shift);
        BLinestring la = BoostBoundary(pa), lb = BoostBoundary(pb);
        std::vector<BPoint> expected;
        bg::intersection(la, lb, expected);

        // Crossings at or near a vertex are counted once per element by the kernel.
        bool nearVertex = false;
        for (const BPoint& e : expected)
            for (const std::vector<TQ_C_Vec3>* poly : {&pa, &pb})
                for (const TQ_C_Vec3& v : *poly)
                    nearVertex |= std::hypot(e.x() - v.x, e.y() - v.y) < 1e-5;
        // The whole pair is dropped, since one crossing near a vertex is enough to make the two
        // counts incomparable.
        if (nearVertex)
            continue;

        TQ_C_PolyCurve a = PolyOf(pa), b = PolyOf(pb);
        TQ_IntersectResult r = TQ_IntersectCurves(a, b, 1e-6);
        ASSERT_EQ(r.params1.count, expected.size()) << pair;
        for (std::uint32_t k = 0; k < r.params1.count; ++k) {
            TQ_C_Vec3 p = a.PointAt(r.params1.data[k]), q = b.PointAt(r.params2.data[k]);
            EXPECT_LE(p.Distance(q), 1e-8) << pair;
            // The two libraries may list the crossings in different orders, so each kernel point
            // is compared with the closest expected one.
            double best = 1e300;
            for (const BPoint& e : expected)
                best = std::min(best, std::hypot(e.x() - p.x, e.y() - p.y));
            EXPECT_LE(best, 1e-8) << pair;
        }
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

// Points of the circle (c, r) on the segment, by the closed form, in no particular order.
std::vector<TQ_C_Vec3> CircleSegment(const TQ_C_Vec3& c, double r, const TQ_C_Line& s, bool& near) {
    // Putting start + t * d into the circle equation gives A * t * t + B * t + C = 0. For the unit
    // circle at the origin and a segment from (-2, 0) to (2, 0), A = 16, B = -16, C = 3 and disc =
    // 64, so t is 0.25 and 0.75, the points (-1, 0) and (1, 0).
    TQ_C_Vec3 d = s.GetVector(), f;
    s.start.Sub(f, c);
    double A = d.Dot(d), B = 2 * f.Dot(d), C = f.Dot(f) - r * r;
    double disc = B * B - 4 * A * C;
    // disc / A equals 4 * (r * r - h * h), with h the distance from the centre to the carrier
    // line, so this flags near tangency independently of the segment's length. It assigns rather
    // than accumulates, so any earlier value of near is lost.
    near = std::fabs(disc) < 1e-6 * A;
    std::vector<TQ_C_Vec3> out;
    if (disc < 0)
        return out;
    for (double sign : {-1.0, 1.0}) {
        double t = (-B + sign * std::sqrt(disc)) / (2 * A);
        near |= std::fabs(t) * std::sqrt(A) < 1e-5 || std::fabs(t - 1) * std::sqrt(A) < 1e-5;
        if (t >= 0 && t <= 1)
            out.push_back(s.PointAt(t));
    }
    return out;
}

// Whether the angle of p about c lies on the counter-clockwise range s..e; near when within a
// small margin of either end.
bool OnArc(const TQ_C_Arc& arc, const TQ_C_Vec3& p, bool& near) {
    double a = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    // fmod keeps the sign of its first argument, so 4 * kPi is added to make it positive. With a =
    // -kPi / 2 and a start of kPi, the sum is 2.5 * kPi and the remainder 0.5 * kPi, the
    // counter-clockwise turn from start to point.
    double fromStart = std::fmod(a - arc.startAngle + 4 * kPi, 2 * kPi);
    double sweep = arc.GetSweep();
    // A point just before the start comes out just under a full turn rather than near zero, which
    // the third comparison catches. near is only ever raised here, so the caller must have set it
    // beforehand.
    near |= std::fabs(fromStart) < 1e-5 || std::fabs(fromStart - sweep) < 1e-5 ||
            std::fabs(fromStart - 2 * kPi) < 1e-5;
    return fromStart <= sweep;
}

TQ_C_Arc RandomArc(Generator& g) {
    TQ_C_Vec3 c(g.Uniform(-1, 1), g.Uniform(-1, 1), 0);
    double r = g.Uniform(0.1, 1.5);
    // One arc in four is a full circle.
    if (g.Int(0, 3) == 0)
        return TQ_C_Arc(c, 0, kTurn, r);
    double s = g.Uniform(0, 2 * kPi);
    // The sweep stays below 6.0, short of a full turn, so the arc always leaves a gap. The end
    // angle may exceed 2 * kPi.
    TQ_C_Arc arc(c, s, s + g.Uniform(0.2, 6.0), r);
    arc.clockwise = static_cast<unsigned char>(g.Int(0, 1));
    return arc;
}

// Takes both lists by value because it sorts them to pair the points up. A failed ASSERT leaves
// only this helper, and the calling test goes on to its next pair.
void ExpectSamePoints(std::vector<TQ_C_Vec3> expected, std::vector<TQ_C_Vec3> got, int which) {
    ASSERT_EQ(got.size(), expected.size()) << which;
    auto byX = [](const TQ_C_Vec3& a, const TQ_C_Vec3& b) { return a.x < b.x; };
    std::sort(expected.begin(), expected.end(), byX);
    std::sort(got.begin(), got.end(), byX);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_LE(got[i].Distance(expected[i]), 1e-9) << which;
}

TEST(TQCheckAgainstClosedForms, ArcLineIntersections) {
    Generator g(31337);
    int compared = 0, points = 0;
    for (int pair = 0; pair < 3000; ++pair) {
        TQ_C_Arc arc = RandomArc(g);
        TQ_C_Line line(TQ_C_Vec3(g.Uniform(-2, 2), g.Uniform(-2, 2), 0),
                       TQ_C_Vec3(g.Uniform(-2, 2), g.Uniform(-2, 2), 0));
        bool near = false;
        std::vector<TQ_C_Vec3> expected;
        // CircleSegment runs once, before the first pass, and sets near. OnArc then adds its own
        // margins to it, so near is complete only after the loop.
        for (const TQ_C_Vec3& p : CircleSegment(arc.centre, arc.radius, line, near))
            if (OnArc(arc, p, near))
                expected.push_back(p);
        if (near)
            continue;
        TQ_IntersectResult r = TQ_IntersectCurves(arc, line, 1e-6);
        std::vector<TQ_C_Vec3> got;
        for (std::uint32_t k = 0; k < r.params1.count; ++k) {
            got.push_back(line.PointAt(r.params2.data[k]));
            EXPECT_LE(arc.PointAt(r.params1.data[k]).Distance(got.back()), 1e-9) << pair;
        }
        ExpectSamePoints(expected, got, pair);
        ++compared;
        points += static_cast<int>(expected.size());
    }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(points, 1000);
}

TEST(TQCheckAgainstClosedForms, ArcArcIntersections) {
    Generator g(2718);
    int compared = 0, points = 0;
    for (int pair = 0; pair < 3000; ++pair) {
        TQ_C_Arc a = RandomArc(g), b = RandomArc(g);
        TQ_C_Vec3 u;
        b.centre.Sub(u, a.centre);
        double d = u.Distance(TQ_C_Vec3());
        // x is the distance from a's centre, along the line of centres, to the chord the circles
        // share, and h2 is the square of half that chord. Two circles of radius 5 with centres 8
        // apart give x = 64 / 16 = 4 and h2 = 25 - 16 = 9, so the points lie 3 to either side. A
        // negative h2 means the circles do not meet.
        double x = (d * d + a.radius * a.radius - b.radius * b.radius) / (2 * d);
        double h2 = a.radius * a.radius - x * x;
        if (d < 1e-3 || std::fabs(h2) < 1e-4)
            continue; // concentric or nearly touching
        bool near = false;
        std::vector<TQ_C_Vec3> expected;
        if (h2 > 0) {
            double h = std::sqrt(h2);
            for (double sign : {-1.0, 1.0}) {
                TQ_C_Vec3 p(a.centre.x + (x * u.x - sign * h * u.y) / d,
                            a.centre.y + (x * u.y + sign * h * u.x) / d, 0);
                // Both calls are made before the test, since writing them inside the && would skip
                // the second and miss its near flag.
                bool onA = OnArc(a, p, near), onB = OnArc(b, p, near);
                if (onA && onB)
                    expected.push_back(p);
            }
        }
        if (near)
            continue;
        TQ_IntersectResult r = TQ_IntersectCurves(a, b, 1e-6);
        std::vector<TQ_C_Vec3> got;
        for (std::uint32_t k = 0; k < r.params1.count; ++k) {
            got.push_back(a.PointAt(r.params1.data[k]));
            EXPECT_LE(b.PointAt(r.params2.data[k]).Distance(got.back()), 1e-9) << pair;
        }
        ExpectSamePoints(expected, got, pair);
        ++compared;
        points += static_cast<int>(expected.size());
    }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(points, 1000);
}

TEST(TQCheckAgainstClosedForms, CircleAreaAndContainmentWithinTheTessellation) {
    Generator g(1234);
    const int n = 100; // segments of a full circle in the area and the inside test
    for (int shape = 0; shape < 300; ++shape) {
        TQ_C_Vec3 c(g.Uniform(-100, 100), g.Uniform(-100, 100), 0);
        double r = std::pow(10.0, g.Uniform(-1, 2));
        TQ_C_PolyCurve circle;
        // The same circle is built from either one arc or two, and the expectations below are the
        // same for both.
        if (g.Int(0, 1)) {
            circle.Add(TQ_C_Arc(c, 0, kTurn, r));
        } else { // two half circles
            double s = g.Uniform(0, 2 * kPi);
            circle.Add(TQ_C_Arc(c, s, s + kPi, r));
            circle.Add(TQ_C_Arc(c, s + kPi, s + 2 * kPi, r));
        }
        // The area of the regular 100-gon inside the circle, as n triangles of 0.5 * r * r * sin(2
        // * kPi / n). For r = 1 this is about 3.13953 against 3.14159 for the circle.
        double inscribed = 0.5 * n * r * r * std::sin(2 * kPi / n);
        EXPECT_NEAR(circle.GetArea(), inscribed, 1e-9 * r * r) << shape;
        // Follows from t - sin(t) <= t * t * t / 6 with t = 2 * kPi / n. For n = 100 the area may
        // fall short by a fraction of about 6.6e-4.
        EXPECT_LE(kPi * r * r - circle.GetArea(), kPi * r * r * (2 * kPi * kPi / (3.0 * n * n)));

        // The distance from the centre to the middle of a chord, about 0.9995 * r. Closer in, a
        // point is inside the 100-gon wherever its corners lie. Between there and the circle the
        // result depends on the chords, so no code is expected except very close to the circle
        // itself.
        double apothem = r * std::cos(kPi / n);
        for (int k = 0; k < 30; ++k) {
            double a = g.Uniform(0, 2 * kPi), rho = r * g.Uniform(0, 1.5);
            TQ_C_Vec3 p(c.x + rho * std::cos(a), c.y + rho * std::sin(a), 0);
            int code = circle.ClassifyPoint(p, 1e-6, kZ);
            if (rho < apothem - 1e-6) {
                EXPECT_EQ(code, 3) << shape;
            } else if (rho > r + 1e-5) {
                EXPECT_EQ(code, 4) << shape;
            } else if (std::fabs(rho - r) <= 1e-7 * r) {
                EXPECT_EQ(code, 1) << shape;
            }
        }
    }
}

TEST(TQCheckAgainstClosedForms, RoundedRectangleArea) {
    Generator g(555);
    for (int shape = 0; shape < 300; ++shape) {
        double w = g.Uniform(1, 50), h = g.Uniform(1, 50);
        // r is at most half the shorter side, so the straight parts, w - 2 * r and h - 2 * r long,
        // never become negative.
        double r = g.Uniform(0.05, 0.5) * std::min(w, h);
        double x0 = g.Uniform(-500, 500), y0 = g.Uniform(-500, 500);
        TQ_C_PolyCurve p;
        // The eight pieces run counter-clockwise from the bottom edge, each starting where the one
        // before ends, and the last arc ends at (x0 + r, y0), where the first line starts.
        // IsConnected below depends on this order.
        p.Add(TQ_C_Line(TQ_C_Vec3(x0 + r, y0, 0), TQ_C_Vec3(x0 + w - r, y0, 0)));
        p.Add(TQ_C_Arc(TQ_C_Vec3(x0 + w - r, y0 + r, 0), 3 * kPi / 2, 2 * kPi, r));
        p.Add(TQ_C_Line(TQ_C_Vec3(x0 + w, y0 + r, 0), TQ_C_Vec3(x0 + w, y0 + h - r, 0)));
        p.Add(TQ_C_Arc(TQ_C_Vec3(x0 + w - r, y0 + h - r, 0), 0, kPi / 2, r));
        p.Add(TQ_C_Line(TQ_C_Vec3(x0 + w - r, y0 + h, 0), TQ_C_Vec3(x0 + r, y0 + h, 0)));
        p.Add(TQ_C_Arc(TQ_C_Vec3(x0 + r, y0 + h - r, 0), kPi / 2, kPi, r));
        p.Add(TQ_C_Line(TQ_C_Vec3(x0, y0 + h - r, 0), TQ_C_Vec3(x0, y0 + r, 0)));
        p.Add(TQ_C_Arc(TQ_C_Vec3(x0 + r, y0 + r, 0), kPi, 3 * kPi / 2, r));
        // The area and length expected below are the same in either direction.
        if (g.Int(0, 1))
            p.Reverse();
        ASSERT_TRUE(p.IsConnected(1e-9));

        // Each corner loses a square of r * r less a quarter disc, four times over. For w = 10, h
        // = 6, r = 1 that is 60 - 0.858 = 59.142.
        const double exact = w * h - (4 - kPi) * r * r;
        const double theta = (kPi / 2) / 25; // each quarter gets 25 of a circle's 100 segments
        // Each chord cuts off a sliver of 0.5 * r * r * (theta - sin(theta)), and four corners of
        // 25 chords make 100 of them.
        const double lost = 100 * 0.5 * r * r * (theta - std::sin(theta));
        EXPECT_NEAR(p.GetArea(), exact - lost, 1e-9 * w * h) << shape;
        // The length is expected to follow the true arcs, not the chords, so there is no loss
        // term. Each corner replaces 2 * r of straight edge by kPi / 2 * r: with w = 10, h = 6, r
        // = 1 the length is 32 - 1.717 = 30.283.
        EXPECT_NEAR(p.GetLength(), 2 * (w + h) - (8 - 2 * kPi) * r, 1e-9 * (w + h));
    }
}

} // namespace
