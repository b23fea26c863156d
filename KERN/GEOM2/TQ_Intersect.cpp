/*
 * Finds the common points of two curves as paired parameters. TQ_IntersectCurves drops pairs whose
 * extents are apart, then picks a routine by the two type codes. The polycurve routines call it
 * again for each pairing of elements and convert an element's parameter to one of the whole
 * polycurve. The line and arc routines first solve for the unbounded lines and full circles and
 * then keep what lies on the actual curves. Parameters are appended in pairs or not at all, which
 * keeps the two arrays aligned.
 */
#include "KERN/GEOM2/TQ_Intersect.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <cmath>

namespace {

const TQ_C_Vec3 kNormalZ(0.0, 0.0, 1.0);

constexpr std::uint16_t kGrowStep = 128;

// c + f x v.
TQ_C_Vec3 Along(const TQ_C_Vec3& c, const TQ_C_Vec3& v, double f) {
    return TQ_C_Vec3(c.x + f * v.x, c.y + f * v.y, c.z + f * v.z);
}

// The candidate counts when it lies on both arcs and projects onto both.
void AddArcArcCandidate(const TQ_C_Vec3& p, const TQ_C_Arc& arc1, const TQ_C_Arc& arc2,
                        TQ_C_ParamArray& params1, TQ_C_ParamArray& params2, const double& tol) {
    TQ_C_Vec3 foot;
    double t1, t2, dist;
    if (!arc1.IsPointOnCurve(p, tol) || !arc1.Project(p, foot, t1, dist))
        return;
    if (!arc2.IsPointOnCurve(p, tol) || !arc2.Project(p, foot, t2, dist))
        return;
    params1.Append(t1);
    params2.Append(t2);
}

} // namespace

TQ_IntersectResult::TQ_IntersectResult() : params1(0, kGrowStep), params2(0, kGrowStep) {}

TQ_IntersectResult TQ_IntersectCurves(const TQ_C_Curve& a, const TQ_C_Curve& b, const double& tol) {
    TQ_IntersectResult r;
    TQ_C_Extent ea, eb;
    a.AddToExtent(ea);
    b.AddToExtent(eb);
    // Curves whose extents are apart cannot meet, so the result stays empty and the recursion over
    // polycurve elements is spared.
    if (!ea.Overlaps(eb, tol))
        return r;

    const int ta = a.GetType(), tb = b.GetType();
    const int LINE = TQ_C_Curve::TYPE_LINE, ARC = TQ_C_Curve::TYPE_ARC,
              POLY = TQ_C_Curve::TYPE_POLYCURVE;
    auto line = [](const TQ_C_Curve& c) -> const TQ_C_Line& {
        return static_cast<const TQ_C_Line&>(c);
    };
    auto arc = [](const TQ_C_Curve& c) -> const TQ_C_Arc& {
        return static_cast<const TQ_C_Arc&>(c);
    };
    auto poly = [](const TQ_C_Curve& c) -> const TQ_C_PolyCurve& {
        return static_cast<const TQ_C_PolyCurve&>(c);
    };

    if (ta == LINE && tb == LINE) {
        TQ_IntersectLineLine(line(a), line(b), r.params1, r.params2, tol);
    } else if (ta == LINE && tb == ARC) {
        // The routine wants the arc first, so the output arrays are swapped too; params1 then
        // still belongs to a. The polycurve and line branch below does the same.
        TQ_IntersectArcLine(arc(b), line(a), r.params2, r.params1, tol);
    } else if (ta == ARC && tb == LINE) {
        TQ_IntersectArcLine(arc(a), line(b), r.params1, r.params2, tol);
    } else if (ta == ARC && tb == ARC) {
        TQ_IntersectArcArc(arc(a), arc(b), r.params1, r.params2, tol);
    } else if (ta == LINE && tb == POLY) {
        TQ_IntersectCurvePoly(a, poly(b), r.params1, r.params2, tol);
    } else if (ta == POLY && tb == LINE) {
        TQ_IntersectCurvePoly(b, poly(a), r.params2, r.params1, tol);
    } else if (ta == POLY && tb == POLY) {
        TQ_IntersectPolyPoly(poly(a), poly(b), r.params1, r.params2, tol);
    } else if (ta == ARC && tb == POLY) {
        // An arc is wrapped as the only element of a polycurve so that the polycurve pair routine
        // can take it; its parameters then pass through the wrapper's ToGlobalParam as element 0.
        TQ_C_PolyCurve wrapped;
        wrapped.Add(a);
        TQ_IntersectPolyPoly(wrapped, poly(b), r.params1, r.params2, tol);
    } else if (ta == POLY && tb == ARC) {
        TQ_C_PolyCurve wrapped;
        wrapped.Add(b);
        TQ_IntersectPolyPoly(poly(a), wrapped, r.params1, r.params2, tol);
    }
    return r;
}

void TQ_IntersectLineLine(const TQ_C_Line& l1, const TQ_C_Line& l2, TQ_C_ParamArray& params1,
                          TQ_C_ParamArray& params2, const double& tol) {
    if (l1.IsDegenerate() || l2.IsDegenerate())
        return;
    TQ_C_Vec3 o1 = l1.GetOrigin(), o2 = l2.GetOrigin();
    TQ_C_Vec3 v1 = l1.GetVector(), v2 = l2.GetVector();
    double len1 = v1.Distance(TQ_C_Vec3()), len2 = v2.Distance(TQ_C_Vec3());
    if (len1 <= TQ_TOLERANCE || len2 <= TQ_TOLERANCE)
        return;
    // With unit vectors den is the sine of the angle between the lines up to sign, so the parallel
    // test does not depend on how long they are.
    TQ_C_Vec3 u1 = v1, u2 = v2;
    u1.Scale(1.0 / len1);
    u2.Scale(1.0 / len2);
    double den = u1.Triple(u2, kNormalZ);
    if (std::fabs(den) <= TQ_TOLERANCE)
        return; // parallel, also when collinear and overlapping
    TQ_C_Vec3 d;
    o2.Sub(d, o1);
    // Dividing by den gives a distance along the line, and dividing by its length turns that into
    // a parameter. For (0,0)-(10,0) and (4,-2)-(4,2), d is (4,-2): t1 = 4 / 10 = 0.4 and t2 = 2 /
    // 4 = 0.5, which is (4,0) on both.
    double t1 = d.Triple(u2, kNormalZ) / (den * len1);
    double t2 = d.Triple(u1, kNormalZ) / (den * len2);
    // Both parameters must be accepted before either is appended, or the arrays would lose their
    // pairing.
    if (!l1.SnapParam(t1, tol) || !l2.SnapParam(t2, tol))
        return;
    params1.Append(t1);
    params2.Append(t2);
}

void TQ_IntersectArcLine(const TQ_C_Arc& arc, const TQ_C_Line& line, TQ_C_ParamArray& paramsArc,
                         TQ_C_ParamArray& paramsLine, const double& tol) {
    if (arc.IsDegenerate() || line.IsDegenerate())
        return;
    // The carrier has no ends, so the centre can be projected even when its foot lies beyond the
    // segment; the real ends are tested later, on the candidates.
    TQ_C_ILine carrier(line.start, line.end);
    const TQ_C_Vec3& c = arc.centre;
    TQ_C_Vec3 foot;
    double t, dc;
    if (!carrier.ProjectPoint(c, foot, t, dc, TQ_TOLERANCE))
        return;
    TQ_C_Vec3 dir = line.GetDirection();
    const double r = arc.radius;
    // The line runs through the centre, so the circle is cut at exactly one radius to each side
    // and no perpendicular is needed.
    if (2.0 * dc <= TQ_TOLERANCE) {
        TQ_AddArcLineCandidates(Along(c, dir, r), Along(c, dir, -r), arc, line, paramsArc,
                                paramsLine, tol);
        return;
    }
    TQ_C_Vec3 normalDir;
    kNormalZ.Cross(normalDir, dir);
    const double unit = 1.0;
    // The line through the centre at right angles to the carrier meets it at f, the middle of the
    // chord. This goes back through the dispatcher, but as two lines, so it cannot recurse
    // further.
    TQ_C_ILine perpendicular(c, normalDir, unit);
    TQ_IntersectResult cross = TQ_IntersectCurves(perpendicular, carrier, tol);
    if (cross.params1.count == 0)
        return;
    TQ_C_Vec3 f = perpendicular.PointAt(cross.params1.data[0]);
    double fc = f.Distance(c);
    if (fc > r + tol)
        return;
    // Half the chord follows from Pythagoras: r = 5 and fc = 3 give h = 4. When fc lies between r
    // and r + tol, h2 is negative; setting it to 0 treats the line as a tangent and keeps the
    // square root defined.
    double h2 = r * r - fc * fc;
    if (h2 <= TQ_TOLERANCE)
        h2 = 0.0;
    double h = std::sqrt(h2);
    TQ_AddArcLineCandidates(Along(f, dir, h), Along(f, dir, -h), arc, line, paramsArc, paramsLine,
                            tol);
}

void TQ_AddArcLineCandidates(const TQ_C_Vec3& p1, const TQ_C_Vec3& p2, const TQ_C_Arc& arc,
                             const TQ_C_Line& line, TQ_C_ParamArray& paramsArc,
                             TQ_C_ParamArray& paramsLine, const double& tol) {
    const TQ_C_Vec3* candidates[2] = {&p1, &p2};
    // A tangent line yields the same point twice, which must be reported once.
    int n = p1.Distance(p2) <= TQ_TOLERANCE ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        const TQ_C_Vec3& p = *candidates[i];
        // The candidates come from the full circle and the unbounded line, so here the sweep of
        // the arc and the ends of the line decide.
        if (!arc.IsPointOnCurve(p, tol) || !line.IsPointOnCurve(p, tol))
            continue;
        TQ_C_Vec3 foot;
        double tArc, tLine, dist;
        if (!arc.Project(p, foot, tArc, dist) || !line.Project(p, foot, tLine, dist))
            continue;
        paramsArc.Append(tArc);
        paramsLine.Append(tLine);
    }
}

void TQ_IntersectArcArc(const TQ_C_Arc& arc1, const TQ_C_Arc& arc2, TQ_C_ParamArray& params1,
                        TQ_C_ParamArray& params2, const double& tol) {
    if (arc1.IsDegenerate() || arc2.IsDegenerate())
        return;
    const TQ_C_Vec3 &c1 = arc1.centre, &c2 = arc2.centre;
    // Equal centres leave no direction between the circles, and d would be a divisor close to zero
    // below.
    if (c1.Distance(c2) <= TQ_TOLERANCE)
        return; // concentric, also for two equal arcs
    double d = c1.Distance(c2);
    double r1 = arc1.radius, r2 = arc2.radius;
    // a is the distance from c1, towards c2, to the line through both crossing points, and h is
    // half the distance between those points. Centres 8 apart with radii 5 and 5 give a = 4, h2 =
    // 25 - 16 = 9 and h = 3.
    double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    double h2 = r1 * r1 - a * a;
    TQ_C_Vec3 u;
    c2.Sub(u, c1);
    u.Normalize();
    TQ_C_Vec3 m = Along(c1, u, a);
    // The circles touch in one point, m. The test comes before the negative one so that a slightly
    // negative h2 from rounding still counts as touching.
    if (std::fabs(h2) <= TQ_TOLERANCE) {
        AddArcArcCandidate(m, arc1, arc2, params1, params2, tol);
        return;
    }
    // The circles are too far apart or one lies inside the other: d = 12 with radii 5 and 5 gives
    // a = 6 and h2 = -11.
    if (h2 < -TQ_TOLERANCE)
        return;
    double h = std::sqrt(h2);
    TQ_C_Vec3 w(-(c2.y - c1.y), c2.x - c1.x, 0.0);
    w.Normalize();
    AddArcArcCandidate(Along(m, w, h), arc1, arc2, params1, params2, tol);
    AddArcArcCandidate(Along(m, w, -h), arc1, arc2, params1, params2, tol);
}

void TQ_IntersectCurvePoly(const TQ_C_Curve& c, const TQ_C_PolyCurve& poly,
                           TQ_C_ParamArray& paramsC, TQ_C_ParamArray& paramsPoly,
                           const double& tol) {
    // Hits come out in element order, not sorted along c, and no duplicates are removed: a
    // crossing at the joint of two elements can be reported by both.
    for (unsigned i = 0; i < poly.GetElementCount(); ++i) {
        TQ_IntersectResult r = TQ_IntersectCurves(c, *poly.GetElement(i), tol);
        for (std::uint32_t k = 0; k < r.params1.count; ++k) {
            double t;
            if (!poly.ToGlobalParam(i, r.params2.data[k], t))
                continue; // keeps the two arrays paired
            paramsC.Append(r.params1.data[k]);
            paramsPoly.Append(t);
        }
    }
}

void TQ_IntersectPolyPoly(const TQ_C_PolyCurve& p1, const TQ_C_PolyCurve& p2,
                          TQ_C_ParamArray& params1, TQ_C_ParamArray& params2, const double& tol) {
    for (unsigned i = 0; i < p1.GetElementCount(); ++i)
        for (unsigned j = 0; j < p2.GetElementCount(); ++j) {
            TQ_IntersectResult r = TQ_IntersectCurves(*p1.GetElement(i), *p2.GetElement(j), tol);
            for (std::uint32_t k = 0; k < r.params1.count; ++k) {
                double t1, t2;
                // Both conversions must succeed before anything is appended, for the same pairing
                // reason as in TQ_IntersectCurvePoly.
                if (!p1.ToGlobalParam(i, r.params1.data[k], t1) ||
                    !p2.ToGlobalParam(j, r.params2.data[k], t2))
                    continue;
                params1.Append(t1);
                params2.Append(t2);
            }
        }
}
