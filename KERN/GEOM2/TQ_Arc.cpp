/*
 * Works on circular arcs whose angle pair runs counter-clockwise while a flag gives the direction
 * of travel, so turning a parameter into a position or trimming an end depends on that flag.
 * AngleAtParam leads from parameters to points, and ParamAtAngle leads back for projection and
 * SetPoint. ContainsAngle decides membership for merging, extents and projection. FromBulge and
 * the transform of an open arc run FromThreePoints on a temporary and take it over only on
 * success.
 */
#include "KERN/GEOM2/TQ_Arc.h"

#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/VStream.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_Intersect.h"
#include "KERN/GEOM2/TQ_PointArray.h"
#include "KERN/GEOM2/TQ_RecordBytes.h"

#include <cmath>
#include <initializer_list>

namespace {

const TQ_C_Vec3 kNormalZ(0.0, 0.0, 1.0);
const TQ_C_Vec3 kAxisX(1.0, 0.0, 0.0);

constexpr double kQuarterTurn = 1.570796326795;
constexpr double kHalfTurn = 3.141592653589;
constexpr double kThreeQuarterTurn = 4.712388980384;

// One type byte, five doubles of 8 bytes, one direction byte and a 4-byte attribute make 46; Load
// reads one byte less because the factory has already taken the type.
constexpr std::uint32_t kRecordSize = 46;

// Angle of the direction from the centre to p, in one turn.
double AngleOf(const TQ_C_Vec3& centre, const TQ_C_Vec3& p) {
    return TQ_C_Line(centre, p).GetAngleFrom(kAxisX);
}

} // namespace

TQ_C_Arc::TQ_C_Arc() : startAngle(0.0), endAngle(TQ_FULL_TURN), radius(0.0), clockwise(0) {}

TQ_C_Arc::TQ_C_Arc(const TQ_C_Vec3& c, double start, double end, double r)
    : centre(c), startAngle(start), endAngle(end), radius(std::fabs(r)), clockwise(0) {}

TQ_C_Arc::TQ_C_Arc(const TQ_C_Arc& other) = default;

TQ_C_Arc& TQ_C_Arc::operator=(const TQ_C_Arc& other) = default;

TQ_C_Arc::~TQ_C_Arc() = default;

void TQ_C_Arc::FromThreePoints(const TQ_C_Vec3& p1, const TQ_C_Vec3& p2, const TQ_C_Vec3& p3,
                               bool& ok) {
    // These fields are reset before the points are checked, so a failed call still changes the
    // arc; callers that must keep the old one build into a temporary.
    ok = false;
    attribute = 0;
    centre = TQ_C_Vec3();
    clockwise = 0;
    if (p1.Distance(p3) <= TQ_TOLERANCE || p1.Distance(p2) <= TQ_TOLERANCE ||
        p3.Distance(p2) <= TQ_TOLERANCE)
        return;

    TQ_C_ILine l1(p1, p2), l2(p3, p2);
    // Collinear points have no finite circle: the bisectors that should meet at the centre would
    // be parallel.
    if (l1.ClassifyPoint(p3, TQ_TOLERANCE, kNormalZ) == CLASS_ON ||
        l2.ClassifyPoint(p1, TQ_TOLERANCE, kNormalZ) == CLASS_ON)
        return;
    int side = l1.ClassifyPoint(p3, TQ_TOLERANCE, kNormalZ);
    if (side != CLASS_LEFT && side != CLASS_RIGHT)
        return;

    TQ_C_Vec3 d1, d2;
    kNormalZ.Cross(d1, l1.GetDirection());
    kNormalZ.Cross(d2, l2.GetDirection());
    const double unit = 1.0;
    TQ_C_ILine b1(l1.PointAt(0.5), d1, unit), b2(l2.PointAt(0.5), d2, unit);
    TQ_IntersectResult r = TQ_IntersectCurves(b1, b2, TQ_TOLERANCE);
    if (r.params1.count != 1)
        return;
    centre = b1.PointAt(r.params1.data[0]);

    radius = centre.Distance(p1);
    double a1 = AngleOf(centre, p1), a3 = AngleOf(centre, p3);
    // With p3 left of the line from p1 to p2 the path turns counter-clockwise: (1,0), (0,1),
    // (-1,0) gives 0 to 180 degrees and flag 0. On the right the angles swap places and the flag
    // is set.
    if (side == CLASS_RIGHT) {
        startAngle = a3;
        endAngle = a1;
        clockwise = 1;
    } else {
        startAngle = a1;
        endAngle = a3;
    }
    if (std::fabs(endAngle) <= TQ_TOLERANCE)
        endAngle = TQ_FULL_TURN;
    ok = true;
}

void TQ_C_Arc::FromBulge(double bulge, const TQ_C_Vec3& p, const TQ_C_Vec3& q, bool& ok) {
    TQ_C_Line chord(p, q);
    TQ_C_Vec3 u = chord.GetDirection();
    TQ_C_Vec3 w(-u.y, u.x, 0.0);
    TQ_C_Vec3 middle = chord.PointAt(0.5);
    double c = chord.LengthAtParam(chord.GetStartParam(), chord.GetEndParam());
    // The bulge is the arc's height over half the chord, and a positive one pushes the middle to
    // the right: (0,0) to (2,0) with bulge 1 gives (1,-1), a half circle. Bulge 0 leaves it on the
    // chord, so the build fails and this arc stays unchanged.
    middle.MoveAlong(w, -(c * bulge * 0.5));
    TQ_C_Arc arc;
    arc.FromThreePoints(p, middle, q, ok);
    if (ok)
        *this = arc;
}

double TQ_C_Arc::GetStartAngle() const {
    return TQ_NormalizeAngle(startAngle);
}

double TQ_C_Arc::GetEndAngle() const {
    return TQ_NormalizeAngle(endAngle);
}

double TQ_C_Arc::GetSweep() const {
    double s = GetStartAngle(), e = GetEndAngle();
    double sweep = e - s;
    if (e < s)
        sweep += TQ_FULL_TURN;
    return sweep;
}

bool TQ_C_Arc::AngleAtParam(const double& t, double& angle) const {
    double u = t;
    bool ok = SnapParam(u, TQ_TOLERANCE);
    double sweep = GetSweep();
    angle = clockwise ? GetEndAngle() - sweep * u : GetStartAngle() + sweep * u;
    return ok;
}

// Inverse of AngleAtParam. The angle is measured counter-clockwise from the start angle, so one
// outside the arc gives t above 1, or below 0 when clockwise. An arc without sweep gives 0.
void TQ_C_Arc::ParamAtAngle(const double& angle, double& t) const {
    t = 0.0;
    double sweep = GetSweep();
    if (std::fabs(sweep) > TQ_TOLERANCE) {
        t = TQ_NormalizeAngle(angle - startAngle) / sweep;
        if (clockwise)
            t = 1.0 - t;
    }
}

bool TQ_C_Arc::ContainsAngle(double angle, const double& tol) const {
    if (IsClosed(TQ_TOLERANCE))
        return true;
    double s = GetStartAngle(), e = GetEndAngle();
    if (std::fabs(s) <= tol && std::fabs(angle - TQ_FULL_TURN) <= tol)
        return true;
    if (std::fabs(angle) <= tol && std::fabs(e - TQ_FULL_TURN) <= tol)
        return true;
    if (e + TQ_TOLERANCE >= s) {
        double a = TQ_NormalizeAngle(angle);
        return a + tol >= s && a - tol <= e;
    }
    // The arc passes the angle 0: measure from its start.
    double x = TQ_NormalizeAngle(TQ_FULL_TURN - s + angle);
    // For an arc from 270 to 90 degrees, angle 0 gives x = 90, within the sweep of 180, while 180
    // gives 270 and is outside. An x just under a full turn lies barely before the start.
    return std::fabs(x) <= tol || std::fabs(TQ_FULL_TURN - x) <= tol || x <= GetSweep() + tol;
}

void TQ_C_Arc::Reverse() {
    clockwise = clockwise ? 0 : 1;
}

void TQ_C_Arc::Rotate(double angle, const TQ_C_Vec3& c, const TQ_C_Vec3& axis) {
    startAngle = TQ_NormalizeAngle(startAngle + angle);
    endAngle = TQ_NormalizeAngle(endAngle + angle);
    centre.RotateAbout(angle, c, axis);
}

void TQ_C_Arc::Move(const TQ_C_Vec3& v) {
    centre.AddTo(v);
}

void TQ_C_Arc::Scale(const TQ_C_Vec3& c, double f) {
    if (f <= 0.0)
        return;
    centre.Interpolate(c, f, f, 1.0);
    radius *= f;
}

// Positive d moves the curve to the left of its travel: radius 5 and d = 2 give 3, or 7 when
// clockwise. out stays untouched when too little radius would be left.
bool TQ_C_Arc::Offset(const double& d, TQ_C_Curve*& out, const TQ_C_Vec3&) const {
    double r = clockwise ? radius + d : radius - d;
    if (r <= TQ_TOLERANCE)
        return false;
    TQ_C_Arc* arc = new TQ_C_Arc(*this);
    arc->radius = r;
    out = arc;
    return true;
}

void TQ_C_Arc::Transform(const TQ_C_Matrix4& m) {
    TQ_C_Vec3 s = PointAt(GetStartParam()), e = PointAt(GetEndParam());
    TQ_C_Vec3 mid = PointAt((GetEndParam() - GetStartParam()) * 0.5);
    s.Transform(m);
    e.Transform(m);
    mid.Transform(m);
    // A closed circle starts and ends at one point, which FromThreePoints rejects, so centre and
    // radius are mapped directly. Measuring from the image of the origin keeps translation out of
    // the radius.
    if (IsClosed(TQ_TOLERANCE)) {
        TQ_C_Vec3 r(radius, 0.0, 0.0), o;
        r.Transform(m);
        o.Transform(m);
        centre.Transform(m);
        radius = r.Distance(o);
        startAngle = 0.0;
        endAngle = TQ_FULL_TURN;
        clockwise = 0;
        return;
    }
    // Rebuilding from three mapped points also finds the new direction when m mirrors the arc. If
    // they end up collinear the arc stays unchanged; attribute is kept either way.
    TQ_C_Arc arc;
    bool ok;
    arc.FromThreePoints(s, mid, e, ok);
    if (!ok)
        return;
    centre = arc.centre;
    startAngle = arc.startAngle;
    endAngle = arc.endAngle;
    radius = arc.radius;
    clockwise = arc.clockwise;
}

// Only the direction of p from the centre counts; the radius stays. An angle beyond the arc can
// extend a counter-clockwise arc's end or a clockwise arc's start, while the opposite trim refuses
// it.
bool TQ_C_Arc::SetPoint(int which, const TQ_C_Vec3& p) {
    double t;
    ParamAtAngle(AngleOf(centre, p), t);
    return which == 0 ? TrimStart(t) : TrimEnd(t);
}

TQ_C_Arc* TQ_C_Arc::NewPiece(double s, double e) const {
    TQ_C_Arc* arc = new TQ_C_Arc(centre, s, e, radius);
    arc->clockwise = clockwise;
    return arc;
}

TQ_C_Curve* TQ_C_Arc::Merge(const TQ_C_Curve& other, const double& tol) const {
    if (other.GetType() != TYPE_ARC)
        return nullptr;
    const TQ_C_Arc& arc = static_cast<const TQ_C_Arc&>(other);
    if (centre.Distance(arc.centre) > TQ_TOLERANCE || std::fabs(radius - arc.radius) > tol)
        return nullptr;
    TQ_C_Extent mine, theirs;
    AddToExtent(mine);
    other.AddToExtent(theirs);
    if (!mine.Overlaps(theirs, tol))
        return nullptr;

    double s1 = GetStartAngle(), e1 = GetEndAngle();
    double s2 = arc.GetStartAngle(), e2 = arc.GetEndAngle();
    double ta = tol * TQ_INV_TWO_PI;
    bool hasS2 = ContainsAngle(s2, ta), hasE2 = ContainsAngle(e2, ta);
    bool inS1 = arc.ContainsAngle(s1, ta), inE1 = arc.ContainsAngle(e1, ta);
    if (hasS2 && hasE2) {
        // Equal arcs must be caught before the sum of sweeps: two identical half circles also add
        // up to a full turn, which otherwise means arcs that complete each other to a circle.
        if (std::fabs(s1 - s2) <= TQ_TOLERANCE && std::fabs(e1 - e2) <= TQ_TOLERANCE)
            return Clone();
        if (std::fabs(GetSweep() + arc.GetSweep() - TQ_FULL_TURN) <= TQ_TOLERANCE) {
            TQ_C_Arc* circle = new TQ_C_Arc(centre, 0.0, TQ_FULL_TURN, radius);
            return circle;
        }
        return Clone();
    }
    if (inS1 && inE1) {
        TQ_C_Arc* copy = new TQ_C_Arc(arc);
        copy->clockwise = clockwise;
        return copy;
    }
    // Here the other arc starts on this one and runs past its end: 0 to 90 with 60 to 150 degrees
    // gives 0 to 150.
    if (hasS2)
        return NewPiece(s1, e2);
    if (hasE2)
        return NewPiece(s2, e1);
    if (inS1)
        return NewPiece(s2, e1);
    if (inE1)
        return NewPiece(s1, e2);
    return nullptr;
}

// t counts along the arc as it is before trimming; the remainder takes parameters 0 to 1 again. On
// a clockwise arc between 0 and 90 degrees, t = 0.5 lowers the end angle to 45.
bool TQ_C_Arc::TrimStart(const double& t) {
    if (t >= GetEndParam())
        return false;
    double a = GetSweep() * t;
    if (clockwise)
        endAngle = TQ_NormalizeAngle(endAngle - a);
    else
        startAngle = TQ_NormalizeAngle(startAngle + a);
    return true;
}

bool TQ_C_Arc::TrimEnd(const double& t) {
    if (t <= GetStartParam())
        return false;
    double a = GetSweep() * t;
    if (clockwise)
        startAngle = TQ_NormalizeAngle(endAngle - a);
    else
        endAngle = TQ_NormalizeAngle(startAngle + a);
    return true;
}

void TQ_C_Arc::Load(VTools::VStream& s) {
    unsigned char rec[kRecordSize - 1];
    s.ReadExact(rec, sizeof rec);
    centre.x = TQ_GetDouble(rec);
    centre.y = TQ_GetDouble(rec + 8);
    startAngle = TQ_GetDouble(rec + 16);
    endAngle = TQ_GetDouble(rec + 24);
    radius = TQ_GetDouble(rec + 32);
    clockwise = rec[40];
    attribute = TQ_GetU32(rec + 41);
    // Checked after the fields are filled, so an arc whose load throws holds the rejected values.
    // The centre's z is not part of the record.
    for (double v : {centre.x, centre.y, startAngle, endAngle, radius})
        if (!std::isfinite(v))
            throw VTools::EStreamExcept(VTools::EStreamExcept::eBadFormat);
}

void TQ_C_Arc::Save(VTools::VStream& s) const {
    unsigned char rec[kRecordSize];
    rec[0] = TYPE_ARC;
    TQ_PutDouble(rec + 1, centre.x);
    TQ_PutDouble(rec + 9, centre.y);
    TQ_PutDouble(rec + 17, startAngle);
    TQ_PutDouble(rec + 25, endAngle);
    TQ_PutDouble(rec + 33, radius);
    rec[41] = clockwise;
    TQ_PutU32(rec + 42, attribute);
    s.WriteExact(rec, sizeof rec);
}

bool TQ_C_Arc::IsEqual(const TQ_C_Curve& other, bool eitherDirection, const double& tol) const {
    if (other.GetType() != TYPE_ARC)
        return false;
    const TQ_C_Arc& arc = static_cast<const TQ_C_Arc&>(other);
    return std::fabs(radius - arc.radius) <= tol && centre.Distance(arc.centre) <= tol &&
           std::fabs(startAngle - arc.startAngle) <= tol &&
           std::fabs(endAngle - arc.endAngle) <= tol &&
           (eitherDirection || clockwise == arc.clockwise);
}

TQ_C_Curve* TQ_C_Arc::Clone() const {
    return new TQ_C_Arc(*this);
}

void TQ_C_Arc::AppendVertices(short n, TQ_C_PointArray& points) const {
    // Rounds to the nearest share of n: a quarter circle with n = 16 gets 4 segments. A set flag
    // skips vertex 0, so a joint between chained curves is not listed twice.
    short k = static_cast<short>(GetSweep() * n * TQ_INV_TWO_PI + 0.5);
    if (k < 2)
        k = 2;
    for (short i = points.flag ? 1 : 0; i <= k; ++i) {
        TQ_C_Vec3 p;
        if (PointAtParam(static_cast<double>(i) / k, p)) {
            points.TQ_PointArray_Append(p);
            points.flag = 1;
        }
    }
}

bool TQ_C_Arc::IsValid(int) const {
    return true;
}

bool TQ_C_Arc::IsDegenerate() const {
    if (std::fabs(radius) <= TQ_TOLERANCE || std::fabs(GetLength()) <= TQ_TOLERANCE)
        return true;
    return TQ_C_Curve::IsDegenerate();
}

int TQ_C_Arc::GetType() const {
    return TYPE_ARC;
}

void TQ_C_Arc::AddToExtent(TQ_C_Extent& e) const {
    TQ_C_Vec3 s = PointAt(GetStartParam()), f = PointAt(GetEndParam());
    // The ends alone miss what lies between them: a half circle of radius 2 about the origin, from
    // 0 to 180 degrees, has both ends at y = 0 and gets its top at 2 from the quarter-turn test.
    TQ_C_Extent box(TQ_C_Vec3(s.x, s.y, 0.0), TQ_C_Vec3(f.x, f.y, 0.0));
    if (ContainsAngle(0.0, TQ_TOLERANCE))
        box.max.x = centre.x + radius;
    if (ContainsAngle(kQuarterTurn, TQ_TOLERANCE))
        box.max.y = centre.y + radius;
    if (ContainsAngle(kHalfTurn, TQ_TOLERANCE))
        box.min.x = centre.x - radius;
    if (ContainsAngle(kThreeQuarterTurn, TQ_TOLERANCE))
        box.min.y = centre.y - radius;
    e.Add(box);
}

bool TQ_C_Arc::PointAtParam(const double& t, TQ_C_Vec3& out) const {
    double u = t;
    bool ok = SnapParam(u, TQ_TOLERANCE);
    double a;
    AngleAtParam(u, a);
    out.Set(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z);
    return ok;
}

bool TQ_C_Arc::ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                            const double& tol) const {
    if (IsDegenerate()) {
        foot = GetStartPoint();
        dist = p.Distance(foot);
        t = 0.0;
        return true;
    }
    // The centre has no direction to measure an angle from. On false, Project falls back to the
    // nearer end.
    if (p.Distance(centre) <= TQ_TOLERANCE)
        return false;
    double a = AngleOf(centre, p);
    if (!ContainsAngle(a, tol))
        return false;
    ParamAtAngle(a, t);
    // An angle within the tolerance outside the arc counts a whole turn from the start; it
    // projects onto the nearer end instead.
    double sweep = GetSweep();
    double fromStart = TQ_NormalizeAngle(a - startAngle);
    if (std::fabs(sweep) > TQ_TOLERANCE && fromStart > sweep) {
        // The end angle is parameter 1 on a counter-clockwise arc but 0 on a clockwise one, hence
        // the comparison with the flag.
        bool nearStart = TQ_FULL_TURN - fromStart < fromStart - sweep;
        t = (nearStart != (clockwise != 0)) ? GetStartParam() : GetEndParam();
    }
    PointAtParam(t, foot);
    dist = p.Distance(foot);
    return true;
}

bool TQ_C_Arc::GetTangent(const double& t, TQ_C_Vec3& out) const {
    TQ_C_Vec3 p;
    if (IsDegenerate() || !PointAtParam(t, p))
        return false;
    TQ_C_Vec3 v;
    p.Sub(v, centre);
    // A quarter turn counter-clockwise from the radius: at the rightmost point this is +y, and the
    // negation makes it -y for a clockwise arc.
    out.Set(-v.y, v.x, 0.0);
    if (clockwise)
        out.Negate();
    out.Normalize();
    return true;
}

int TQ_C_Arc::ClassifyPoint(const TQ_C_Vec3& p, const double& tol, const TQ_C_Vec3&) const {
    return IsPointOnCurve(p, tol) ? CLASS_ON : CLASS_UNDETERMINED;
}

double TQ_C_Arc::LengthAtParam(const double& t0, const double& t1) const {
    return radius * GetSweep() * std::fabs(t1 - t0);
}

double TQ_C_Arc::GetArea() const {
    return IsClosed(TQ_TOLERANCE) ? 0.5 * TQ_FULL_TURN_FINE * radius * radius : 0.0;
}
