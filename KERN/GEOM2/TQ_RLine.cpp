/*
 * Implements a ray as a line whose parameter runs on to TQ_INFINITE_PARAM. Points come from
 * PointOnCarrier, and the public calls decide whether a parameter is finite enough to have one.
 */
#include "KERN/GEOM2/TQ_RLine.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/TQ_Error.h"
#include "KERN/GEOM2/TQ_Extent.h"

#include <cmath>
#include <utility>

TQ_C_RLine::TQ_C_RLine(const TQ_C_Vec3& base, const TQ_C_Vec3& direction, const double&)
    : TQ_C_Line(base, base), startParam(0.0), endParam(TQ_INFINITE_PARAM) {
    end.MoveAlong(direction, 1.0);
}

TQ_C_RLine::TQ_C_RLine(const TQ_C_Vec3& from, const TQ_C_Vec3& through)
    : TQ_C_Line(from, through), startParam(0.0), endParam(TQ_INFINITE_PARAM) {}

// The base is built from the two points alone, so the attribute has to be copied separately.
TQ_C_RLine::TQ_C_RLine(const TQ_C_Line& line)
    : TQ_C_Line(line.start, line.end), startParam(0.0), endParam(TQ_INFINITE_PARAM) {
    attribute = line.attribute;
}

TQ_C_RLine::TQ_C_RLine(const TQ_C_RLine& other) = default;

TQ_C_RLine::~TQ_C_RLine() = default;

void TQ_C_RLine::Assign(const TQ_C_RLine& other) {
    attribute = other.attribute;
    start = other.start;
    end = other.end;
    startParam = other.startParam;
    endParam = other.endParam;
}

void TQ_C_RLine::Reverse() {
    std::swap(start, end);
    std::swap(startParam, endParam);
}

TQ_C_Curve* TQ_C_RLine::Clone() const {
    return new TQ_C_RLine(*this);
}

// A ray has no finite run of vertices, so it adds none.
void TQ_C_RLine::AppendVertices(short, TQ_C_PointArray&) const {}

// Relies on GetEndPoint throwing for an infinite end parameter, so the two must change together.
// TQ_C_PolyCurve::Add uses this answer to refuse rays.
bool TQ_C_RLine::IsBounded() const {
    try {
        GetEndPoint();
        return true;
    } catch (...) {
        return false;
    }
}

void TQ_C_RLine::AddToExtent(TQ_C_Extent& e) const {
    e.Add(PointOnCarrier(startParam));
    e.Add(PointOnCarrier(endParam));
}

TQ_C_Vec3 TQ_C_RLine::GetEndPoint() const {
    if (endParam >= TQ_INFINITE_PARAM)
        throw TQ_CE_GeomError("Infinite Line - GetEndPoint()", __FILE__, __LINE__);
    return PointOnCarrier(endParam);
}

double TQ_C_RLine::GetStartParam() const {
    return startParam;
}

double TQ_C_RLine::GetEndParam() const {
    return endParam;
}

// Only the magnitude is tested, so negative parameters give points behind the base.
bool TQ_C_RLine::PointAtParam(const double& t, TQ_C_Vec3& out) const {
    if (std::fabs(t) >= TQ_INFINITE_PARAM)
        return false;
    out = PointOnCarrier(t);
    return true;
}

// Parameter 1 is the second point: from x = 1 through x = 3, t = 2 gives 1 + 2 x 2 = 5.
TQ_C_Vec3 TQ_C_RLine::PointOnCarrier(double t) const {
    return TQ_C_Vec3(start.x + t * (end.x - start.x), start.y + t * (end.y - start.y),
                     start.z + t * (end.z - start.z));
}
