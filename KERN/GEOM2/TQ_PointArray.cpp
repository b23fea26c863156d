/*
 * Stores points and treats them as a polygon whose last point joins the first without being
 * repeated. The containment and orientation tests first simplify a private copy, because repeated
 * or collinear points would disturb them, so the caller's array stays as it is. Area works on the
 * points directly. The flag is separate from the points: it tells curves that append their
 * vertices whether a chain has begun.
 */
#include "KERN/GEOM2/TQ_PointArray.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_Line.h"

#include <cmath>

namespace {

const TQ_C_Vec3 kNormalZ(0.0, 0.0, 1.0);
const TQ_C_Vec3 kAxisX(1.0, 0.0, 0.0);

} // namespace

TQ_C_PointArray::TQ_C_PointArray() : flag(0) {}

TQ_C_PointArray::TQ_C_PointArray(std::uint32_t n, std::uint16_t growStep)
    : TQ_C_Array(n, growStep), flag(0) {}

// A copy starts with flag 0 whatever the source holds, whereas assignment leaves the target's own
// flag as it was.
TQ_C_PointArray::TQ_C_PointArray(const TQ_C_PointArray& other) : TQ_C_Array(other), flag(0) {}

TQ_C_PointArray& TQ_C_PointArray::operator=(const TQ_C_PointArray& other) {
    TQ_PointArray_Copy(other);
    return *this;
}

void TQ_C_PointArray::TQ_PointArray_Init(std::uint32_t n, std::uint16_t growStep) {
    Init(n, growStep);
}

void TQ_C_PointArray::TQ_PointArray_Assign(const TQ_C_PointArray& other) {
    Copy(other);
}

void TQ_C_PointArray::TQ_PointArray_Copy(const TQ_C_PointArray& other) {
    Copy(other);
}

bool TQ_C_PointArray::TQ_PointArray_InsertAt(std::uint32_t i, const TQ_C_Vec3& p) {
    return InsertAt(i, p);
}

bool TQ_C_PointArray::TQ_PointArray_Append(const TQ_C_Vec3& p) {
    return InsertAt(count, p);
}

bool TQ_C_PointArray::TQ_PointArray_RemoveAt(std::uint32_t i) {
    return RemoveAt(i);
}

void TQ_C_PointArray::TQ_PointArray_RemoveRange(std::uint32_t first, std::uint32_t n) {
    RemoveRange(first, n);
}

bool TQ_C_PointArray::TQ_PointArray_IsPolygon() const {
    return count > 2;
}

void TQ_C_PointArray::TQ_PointArray_Extent(TQ_C_Extent& e) const {
    for (std::uint32_t i = 0; i < count; ++i)
        e.Add(data[i]);
}

double TQ_C_PointArray::TQ_PointArray_Area() const {
    if (!TQ_PointArray_IsPolygon())
        return 0.0;
    TQ_C_Extent box;
    TQ_PointArray_Extent(box);
    // Relative to the lower corner, which keeps the sum small.
    const double x0 = box.min.x;
    double sum = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const TQ_C_Vec3& a = data[i];
        // The index wraps to 0 for the closing edge.
        const TQ_C_Vec3& b = data[i + 1 < count ? i + 1 : 0];
        // The y differences add up to zero around the polygon, so subtracting x0 does not alter
        // the area. The square (0,0), (2,0), (2,2), (0,2) sums to -8, which gives 4; the sign only
        // reflects the direction of travel.
        sum += (a.x + b.x - 2.0 * x0) * (a.y - b.y);
    }
    return 0.5 * std::fabs(sum);
}

void TQ_C_PointArray::TQ_PointArray_Simplify() {
    if (!TQ_PointArray_IsPolygon())
        return;
    std::uint32_t i = 0;
    while (i + 1 < count) {
        // i stays after a removal, so a run of equal points shrinks to its last one.
        if (data[i].Distance(data[i + 1]) <= TQ_TOLERANCE)
            TQ_PointArray_RemoveAt(i);
        else
            ++i;
    }
    if (count > 1 && data[0].Distance(data[count - 1]) <= TQ_TOLERANCE)
        TQ_PointArray_RemoveAt(count - 1);
    if (count <= 2)
        return;
    i = 1;
    // Each point is tested against the chord between its neighbours, so both must exist; the first
    // and last points are therefore never removed here. In (0,0), (1,0), (2,0), (2,2) the point
    // (1,0) goes.
    while (i + 2 <= count) {
        TQ_C_Line chord(data[i - 1], data[i + 1]);
        if (chord.ClassifyPoint(data[i], TQ_TOLERANCE, kNormalZ) == TQ_C_Curve::CLASS_ON) {
            TQ_PointArray_RemoveAt(i);
            if (count <= 2)
                return;
        } else {
            ++i;
        }
    }
}

// Adds up the signed angles under which p sees the edges: a full turn in either direction means
// inside, about zero means outside. tol is thus an angle in radians, not a distance. A point on an
// edge misses that edge's half turn and counts as outside for a small tol.
int TQ_C_PointArray::TQ_PointArray_ContainsPoint(const TQ_C_Vec3& p, const double& tol) const {
    TQ_C_PointArray polygon(*this);
    polygon.TQ_PointArray_Simplify();
    if (!polygon.TQ_PointArray_IsPolygon())
        return TQ_C_Curve::CLASS_OUTSIDE;
    double sum = 0.0;
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const TQ_C_Vec3& s = polygon.data[i];
        const TQ_C_Vec3& e = polygon.data[i + 1 < polygon.count ? i + 1 : 0];
        double ax = s.x - p.x, ay = s.y - p.y, bx = e.x - p.x, by = e.y - p.y;
        double cross = ax * by - ay * bx, dot = ax * bx + ay * by;
        // Only an edge that p lies on adds nothing; an edge seen at a thin angle still counts,
        // whatever the size of the polygon.
        double edge = std::hypot(bx - ax, by - ay);
        // cross divided by edge is the distance of p from the edge's line, and dot <= 0 means that
        // p lies between the ends.
        if (dot <= 0.0 && std::fabs(cross) <= TQ_TOLERANCE * edge)
            continue;
        sum += std::atan2(cross, dot);
    }
    if (std::fabs(sum - TQ_FULL_TURN_FINE) <= tol || std::fabs(-sum - TQ_FULL_TURN_FINE) <= tol)
        return TQ_C_Curve::CLASS_INSIDE;
    return TQ_C_Curve::CLASS_OUTSIDE;
}

bool TQ_C_PointArray::TQ_PointArray_Orientation(int& o) const {
    TQ_C_PointArray polygon(*this);
    polygon.TQ_PointArray_Simplify();
    if (!polygon.TQ_PointArray_IsPolygon())
        return false;
    // At a lowest vertex both neighbours lie level or above, so their angles fall within a half
    // turn and can be compared directly.
    std::uint32_t i = polygon.TQ_PointArray_LowestIndex();
    std::uint32_t next = i + 1 < polygon.count ? i + 1 : 0;
    std::uint32_t prev = i > 0 ? i - 1 : polygon.count - 1;
    TQ_C_Vec3 toNext, toPrev;
    polygon.data[next].Sub(toNext, polygon.data[i]);
    polygon.data[prev].Sub(toPrev, polygon.data[i]);
    double a1 = kAxisX.SignedAngle(toNext, kNormalZ);
    double a2 = kAxisX.SignedAngle(toPrev, kNormalZ);
    // 1 is clockwise and 0 counter-clockwise. In the square (0,0), (2,0), (2,2), (0,2) the next
    // point is at angle 0 and the previous at a quarter turn, so o is 0.
    o = a2 <= a1 ? 1 : 0;
    return true;
}

// The first of several equally low points wins, and an empty array gives 0, so callers must make
// sure there is a point.
std::uint32_t TQ_C_PointArray::TQ_PointArray_LowestIndex() const {
    std::uint32_t lowest = 0;
    double y = 1e25;
    for (std::uint32_t i = 0; i < count; ++i)
        if (data[i].y < y) {
            y = data[i].y;
            lowest = i;
        }
    return lowest;
}
