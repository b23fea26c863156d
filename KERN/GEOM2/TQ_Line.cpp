/*
 * Implements a straight segment held as two end points, from which direction, length and
 * parameters are worked out on each call. Parameters are fractions of the segment, so changing an
 * end point changes the meaning of every parameter taken before. Projection is the central step:
 * ClassifyPoint builds on it, and Merge uses both to decide whether two segments form one. Offset,
 * Merge and Clone leave the line alone and hand back a new object, while the moving and trimming
 * methods change it in place.
 */
#include "KERN/GEOM2/TQ_Line.h"

#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/TQ_Error.h"
#include "KERN/Base/VStream.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_Plane.h"
#include "KERN/GEOM2/TQ_PointArray.h"
#include "KERN/GEOM2/TQ_RecordBytes.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

const TQ_C_Vec3 kNormalZ(0.0, 0.0, 1.0);

constexpr std::uint32_t kRecordSize = 37;

} // namespace

TQ_C_Line::TQ_C_Line(const TQ_C_Vec3& s, const TQ_C_Vec3& e) : start(s), end(e) {}

TQ_C_Line::TQ_C_Line(const TQ_C_Vec3& s, const TQ_C_Vec3& direction, const double& length)
    : start(s), end(s) {
    end.MoveAlong(direction, length);
}

TQ_C_Line::TQ_C_Line(const TQ_C_Line& other) = default;

TQ_C_Line& TQ_C_Line::operator=(const TQ_C_Line& other) = default;

TQ_C_Line::~TQ_C_Line() = default;

void TQ_C_Line::Reverse() {
    std::swap(start, end);
}

void TQ_C_Line::Rotate(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis) {
    start.RotateAbout(angle, centre, axis);
    end.RotateAbout(angle, centre, axis);
}

void TQ_C_Line::Move(const TQ_C_Vec3& v) {
    start.AddTo(v);
    end.AddTo(v);
}

void TQ_C_Line::Scale(const TQ_C_Vec3& centre, double f) {
    start.Interpolate(centre, f, f, 1.0);
    end.Interpolate(centre, f, f, 1.0);
}

// Both ends move by the same vector, so the result is parallel and equally long. A positive d goes
// to the side that ClassifyPoint calls CLASS_LEFT for the same normal. On a degenerate line out is
// left untouched; otherwise it receives a new heap object with this line's attribute.
bool TQ_C_Line::Offset(const double& d, TQ_C_Curve*& out, const TQ_C_Vec3& normal) const {
    if (IsDegenerate())
        return false;
    TQ_C_Vec3 w;
    normal.Cross(w, GetDirection());
    TQ_C_Vec3 s = start, e = end;
    s.MoveAlong(w, d);
    e.MoveAlong(w, d);
    TQ_C_Line* line = new TQ_C_Line(s, e);
    line->attribute = attribute;
    out = line;
    return true;
}

void TQ_C_Line::Transform(const TQ_C_Matrix4& m) {
    start.Transform(m);
    end.Transform(m);
}

// Any value of which other than 0 sets the end point.
bool TQ_C_Line::SetPoint(int which, const TQ_C_Vec3& p) {
    if (which == 0)
        start = p;
    else
        end = p;
    return true;
}

// Returns a new line that covers both, or nullptr when they do not touch or are not on one
// straight line. The result can run against this line's direction: 0 to 4 merged with 2 to -5
// gives 4 to -5.
TQ_C_Curve* TQ_C_Line::Merge(const TQ_C_Curve& other, const double& tol) const {
    if (other.GetType() != TYPE_LINE || !IsBounded() || !other.IsBounded())
        return nullptr;
    TQ_C_Extent mine, theirs;
    AddToExtent(mine);
    other.AddToExtent(theirs);
    if (!mine.Overlaps(theirs, tol))
        return nullptr;

    const TQ_C_Line& line = static_cast<const TQ_C_Line&>(other);
    const TQ_C_Vec3 &s1 = start, &e1 = end, &s2 = line.start, &e2 = line.end;
    // At least one end point must lie on the other line; otherwise two collinear segments with a
    // gap between them would be joined across it.
    if (ClassifyPoint(s2, tol, kNormalZ) != CLASS_ON &&
        ClassifyPoint(e2, tol, kNormalZ) != CLASS_ON &&
        other.ClassifyPoint(s1, tol, kNormalZ) != CLASS_ON &&
        other.ClassifyPoint(e1, tol, kNormalZ) != CLASS_ON)
        return nullptr;

    // Touching is not enough, as two segments can meet at an angle. Both ends of the other line
    // must lie within tol of this line extended without limit.
    TQ_C_ILine carrier(s1, e1);
    TQ_C_Vec3 foot;
    double t, dist;
    if (!carrier.Project(s2, foot, t, dist) || std::fabs(dist) > tol)
        return nullptr;
    if (!carrier.Project(e2, foot, t, dist) || std::fabs(dist) > tol)
        return nullptr;

    // Of the lines spanned by the four end points, the longest wins; the earliest on a tie.
    const TQ_C_Line candidates[] = {TQ_C_Line(s2, e2), TQ_C_Line(s1, e2), TQ_C_Line(s1, s2),
                                    TQ_C_Line(e1, s2), TQ_C_Line(e1, e2)};
    // Starting with this line means that it wins when the other adds no length. For 0 to 4 and 3
    // to 9, the best length goes from 4 to 6 (s2-e2) and then to 9 (s1-e2).
    const TQ_C_Line* best = this;
    double bestLength = LengthAtParam(GetStartParam(), GetEndParam());
    for (const TQ_C_Line& c : candidates) {
        double len = c.LengthAtParam(c.GetStartParam(), c.GetEndParam());
        if (len > bestLength) {
            best = &c;
            bestLength = len;
        }
    }
    // best may point into the local candidates array, so a copy has to leave the method.
    return best->Clone();
}

bool TQ_C_Line::TrimStart(const double& t) {
    start = PointAt(t);
    return true;
}

bool TQ_C_Line::TrimEnd(const double& t) {
    end = PointAt(t);
    return true;
}

// Reads 36 bytes, one fewer than Save writes: the leading type byte must already have been
// consumed. z is not stored and keeps its present value. The members are overwritten before the
// check for finite numbers, so they have changed even when it throws.
void TQ_C_Line::Load(VTools::VStream& s) {
    unsigned char rec[kRecordSize - 1];
    s.ReadExact(rec, sizeof rec);
    start.x = TQ_GetDouble(rec);
    start.y = TQ_GetDouble(rec + 8);
    end.x = TQ_GetDouble(rec + 16);
    end.y = TQ_GetDouble(rec + 24);
    attribute = TQ_GetU32(rec + 32);
    for (double v : {start.x, start.y, end.x, end.y})
        if (!std::isfinite(v))
            throw VTools::EStreamExcept(VTools::EStreamExcept::eBadFormat);
}

void TQ_C_Line::Save(VTools::VStream& s) const {
    if (!IsBounded())
        throw TQ_CE_GeomError("Persist Unbounded Curve", __FILE__, __LINE__);
    unsigned char rec[kRecordSize];
    // The layout is one type byte, four doubles and a 32-bit attribute: 1 + 32 + 4 = 37 bytes.
    // Load relies on the same order.
    rec[0] = TYPE_LINE;
    TQ_PutDouble(rec + 1, start.x);
    TQ_PutDouble(rec + 9, start.y);
    TQ_PutDouble(rec + 17, end.x);
    TQ_PutDouble(rec + 25, end.y);
    TQ_PutU32(rec + 33, attribute);
    s.WriteExact(rec, sizeof rec);
}

bool TQ_C_Line::IsEqual(const TQ_C_Curve& other, bool eitherDirection, const double& tol) const {
    if (other.GetType() != TYPE_LINE)
        return false;
    const TQ_C_Line& line = static_cast<const TQ_C_Line&>(other);
    if (start.Distance(line.start) <= tol && end.Distance(line.end) <= tol)
        return true;
    return eitherDirection && start.Distance(line.end) <= tol && end.Distance(line.start) <= tol;
}

TQ_C_Curve* TQ_C_Line::Clone() const {
    return new TQ_C_Line(*this);
}

void TQ_C_Line::AppendVertices(short, TQ_C_PointArray& points) const {
    // The flag says that an earlier curve has already stored its end, which is this line's start
    // in a connected chain. (0,0)-(4,0) followed by (4,0)-(4,3) thus gives three points, not four.
    if (!points.flag)
        points.TQ_PointArray_Append(start);
    points.TQ_PointArray_Append(end);
    points.flag = 1;
}

bool TQ_C_Line::IsValid(int) const {
    return true;
}

bool TQ_C_Line::IsDegenerate() const {
    return start.Distance(end) <= TQ_TOLERANCE;
}

int TQ_C_Line::GetType() const {
    return TYPE_LINE;
}

void TQ_C_Line::AddToExtent(TQ_C_Extent& e) const {
    e.Add(start);
    e.Add(end);
}

bool TQ_C_Line::PointAtParam(const double& t, TQ_C_Vec3& out) const {
    out.Set(start.x + t * (end.x - start.x), start.y + t * (end.y - start.y),
            start.z + t * (end.z - start.z));
    return true;
}

bool TQ_C_Line::ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                             const double& tol) const {
    // Without this case v.Dot(v) would be about zero in the division below; the line counts as its
    // start point instead.
    if (IsDegenerate()) {
        dist = p.Distance(start);
        t = 0.0;
        foot = start;
        return true;
    }
    TQ_C_Vec3 v = GetVector(), w;
    p.Sub(w, start);
    // For (0,0)-(10,0) and p = (3,4), t = 30 / 100 = 0.3, the foot is (3,0) and dist is 4.
    // SnapParam has to come before the foot is computed, so that foot and dist match the final t.
    t = v.Dot(w) / v.Dot(v);
    if (!SnapParam(t, tol))
        return false;
    PointAtParam(t, foot);
    dist = p.Distance(foot);
    return true;
}

bool TQ_C_Line::GetTangent(const double&, TQ_C_Vec3& out) const {
    if (IsDegenerate())
        return false;
    out = GetDirection();
    return true;
}

// Left and right are seen along the line with normal pointing at the viewer. A point that Project
// rejects has no side here, even if it is clearly to the left of the extended line.
int TQ_C_Line::ClassifyPoint(const TQ_C_Vec3& p, const double& tol, const TQ_C_Vec3& normal) const {
    TQ_C_Vec3 foot;
    double t, dist;
    if (!Project(p, foot, t, dist))
        return CLASS_UNDETERMINED;
    if (dist <= tol + TQ_TOLERANCE)
        return CLASS_ON;
    if (IsDegenerate())
        return CLASS_UNDETERMINED;
    TQ_C_Vec3 w;
    normal.Cross(w, GetDirection());
    TQ_C_Plane plane;
    bool ok;
    // The plane contains the line and faces left, so the sign of the distance gives the side. It
    // is undetermined if normal runs along the line, which leaves w zero, or if p is off the line
    // only in the direction of normal.
    plane.Set(PointAt(0.0), w, ok);
    double s = plane.SignedDistance(p);
    if (!ok || std::fabs(s) <= TQ_TOLERANCE)
        return CLASS_UNDETERMINED;
    return s > 0.0 ? CLASS_LEFT : CLASS_RIGHT;
}

double TQ_C_Line::LengthAtParam(const double& t0, const double& t1) const {
    return std::fabs(t1 - t0) * start.Distance(end);
}

TQ_C_Vec3 TQ_C_Line::GetOrigin() const {
    return start;
}

TQ_C_Vec3 TQ_C_Line::GetDirection() const {
    TQ_C_Vec3 v = GetVector();
    v.Normalize();
    return v;
}

TQ_C_Vec3 TQ_C_Line::GetVector() const {
    TQ_C_Vec3 v;
    end.Sub(v, start);
    return v;
}

double TQ_C_Line::GetAngleFrom(const TQ_C_Vec3& reference) const {
    const TQ_C_Vec3 xAxis(1.0, 0.0, 0.0);
    // Both angles are taken from the x axis and then subtracted: a line at a quarter turn and a
    // reference at a half turn give minus a quarter, which normalizes to three quarters.
    double a = xAxis.SignedAngle(GetVector(), kNormalZ);
    double r = xAxis.SignedAngle(reference, kNormalZ);
    return TQ_NormalizeAngle(a - r);
}
