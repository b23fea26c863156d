/*
 * Supplies default curve behaviour built on the PointAtParam, LengthAtParam, ProjectPoint and
 * trims of the derived class. Parameters run from 0 to 1 by default, and the end points, GetLength
 * and SnapParam take their range from there. Split works on trimmed clones, and Project steps in
 * for points that the curve's own projection turns down.
 */
#include "KERN/GEOM2/TQ_Curve.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Intersect.h"
#include "KERN/GEOM2/TQ_IntersectRecord.h"

#include <cmath>

TQ_C_Curve::TQ_C_Curve() : attribute(0) {}

TQ_C_Curve::~TQ_C_Curve() = default;

std::uint32_t TQ_C_Curve::GetElementCount() const {
    return 1;
}

const TQ_C_Curve* TQ_C_Curve::GetElement(unsigned) const {
    return this;
}

void TQ_C_Curve::Intersect(const TQ_C_Curve& other, TQ_C_IntersectRecordArray& records,
                           const double& tol) const {
    TQ_IntersectResult r = TQ_IntersectCurves(*this, other, tol);
    for (std::uint32_t i = 0; i < r.params1.count; ++i) {
        TQ_IntersectRecord rec;
        // The record points at this curve without owning it, so it must not be followed after the
        // curve is deleted.
        rec.curve = this;
        rec.param = r.params1.data[i];
        rec.point = PointAt(rec.param);
        records.Append(rec);
    }
}

bool TQ_C_Curve::IsClosed(const double& tol) const {
    // A curve shrunk to a point has its ends together and would pass as closed, so it is ruled out
    // first.
    if (IsDegenerate())
        return false;
    try {
        return GetStartPoint().Distance(GetEndPoint()) <= tol;
    } catch (...) {
        return false;
    }
}

bool TQ_C_Curve::IsDegenerate() const {
    return std::fabs(GetEndParam() - GetStartParam()) <= TQ_TOLERANCE;
}

bool TQ_C_Curve::IsBounded() const {
    return true;
}

bool TQ_C_Curve::GetOrientation(int&, const double&) const {
    return false;
}

TQ_C_Vec3 TQ_C_Curve::GetStartPoint() const {
    return PointAt(GetStartParam());
}

TQ_C_Vec3 TQ_C_Curve::GetEndPoint() const {
    return PointAt(GetEndParam());
}

double TQ_C_Curve::GetStartParam() const {
    return 0.0;
}

double TQ_C_Curve::GetEndParam() const {
    return 1.0;
}

TQ_C_Vec3 TQ_C_Curve::PointAt(const double& t) const {
    TQ_C_Vec3 p;
    PointAtParam(t, p);
    return p;
}

bool TQ_C_Curve::SnapParam(double& t, const double& tol) const {
    double len = GetLength();
    // Turns a distance into a parameter step, which fits a range of 0 to 1: length 10 and tol 0.01
    // give 0.001, so t = -0.0005 becomes 0 while -0.01 fails and stays unchanged.
    double ptol = std::fabs(len) > TQ_TOLERANCE ? tol / len : tol;
    double start = GetStartParam(), end = GetEndParam();
    double snapped = t;
    if (std::fabs(start - t) <= ptol && start > t)
        snapped = start;
    else if (std::fabs(end - t) <= ptol && end < t)
        snapped = end;
    if (start <= snapped && snapped <= end) {
        t = snapped;
        return true;
    }
    return false;
}

int TQ_C_Curve::ClassifyPoint(const TQ_C_Vec3&, const double&, const TQ_C_Vec3&) const {
    return CLASS_UNDETERMINED;
}

bool TQ_C_Curve::IsPointOnCurve(const TQ_C_Vec3& p, const double& tol) const {
    TQ_C_Vec3 foot;
    double t, dist;
    return Project(p, foot, t, dist) && dist <= tol + TQ_TOLERANCE;
}

double TQ_C_Curve::GetLength() const {
    return LengthAtParam(GetStartParam(), GetEndParam());
}

bool TQ_C_Curve::Split(const double& t, TQ_C_Curve*& first, TQ_C_Curve*& second) const {
    first = nullptr;
    second = nullptr;
    TQ_C_Vec3 at;
    if (!PointAtParam(t, at))
        return false;
    try {
        first = Clone();
        second = Clone();
        // Both clones are cut at the same t because each still has the parameters of the whole
        // curve. A refused trim or a degenerate piece makes Split fail with both pointers null.
        if (first->TrimEnd(t) && second->TrimStart(t) && !first->IsDegenerate() &&
            !second->IsDegenerate())
            return true;
    } catch (...) {
        delete first;
        delete second;
        first = second = nullptr;
        throw;
    }
    delete first;
    delete second;
    first = second = nullptr;
    return false;
}

double TQ_C_Curve::GetArea() const {
    return 0.0;
}

bool TQ_C_Curve::Project(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist) const {
    if (ProjectPoint(p, foot, t, dist, TQ_TOLERANCE))
        return true;
    bool haveStart = false, haveEnd = false;
    TQ_C_Vec3 start, end;
    try {
        start = GetStartPoint();
        haveStart = true;
    } catch (...) {
    }
    try {
        end = GetEndPoint();
        haveEnd = true;
    } catch (...) {
    }
    if (!haveStart && !haveEnd)
        return false;
    // A missing end leaves its distance at 0, so the flags must be tested before the distances.
    // The result is true however far away p lies; IsPointOnCurve therefore checks dist itself.
    double d1 = haveStart ? p.Distance(start) : 0.0;
    double d2 = haveEnd ? p.Distance(end) : 0.0;
    if (haveStart && (!haveEnd || d1 < d2)) {
        foot = start;
        t = GetStartParam();
        dist = d1;
    } else {
        foot = end;
        t = GetEndParam();
        dist = d2;
    }
    return true;
}
