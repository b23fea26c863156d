/*
 * Turns a ray into a line without ends: each constructor except the copy one moves startParam to
 * -TQ_INFINITE_PARAM once the base is built, and GetStartPoint and, through it, IsBounded depend
 * on that value.
 */
#include "KERN/GEOM2/TQ_ILine.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/TQ_Error.h"
#include "KERN/GEOM2/TQ_Extent.h"

TQ_C_ILine::TQ_C_ILine(const TQ_C_Vec3& base, const TQ_C_Vec3& direction, const double& length)
    : TQ_C_RLine(base, direction, length) {
    startParam = -TQ_INFINITE_PARAM;
}

TQ_C_ILine::TQ_C_ILine(const TQ_C_Vec3& from, const TQ_C_Vec3& through)
    : TQ_C_RLine(from, through) {
    startParam = -TQ_INFINITE_PARAM;
}

TQ_C_ILine::TQ_C_ILine(const TQ_C_Line& line) : TQ_C_RLine(line) {
    startParam = -TQ_INFINITE_PARAM;
}

TQ_C_ILine::TQ_C_ILine(const TQ_C_ILine& other) = default;

TQ_C_Curve* TQ_C_ILine::Clone() const {
    return new TQ_C_ILine(*this);
}

// Bounded only if both ends can be read: GetStartPoint throws while startParam is infinite, and a
// throw from either call becomes false.
bool TQ_C_ILine::IsBounded() const {
    try {
        GetStartPoint();
        GetEndPoint();
        return true;
    } catch (...) {
        return false;
    }
}

void TQ_C_ILine::AddToExtent(TQ_C_Extent& e) const {
    e.Add(PointOnCarrier(startParam));
    e.Add(PointOnCarrier(endParam));
}

TQ_C_Vec3 TQ_C_ILine::GetStartPoint() const {
    if (startParam <= -TQ_INFINITE_PARAM)
        throw TQ_CE_GeomError("Infinite Line - GetStartPoint()", __FILE__, __LINE__);
    return PointOnCarrier(startParam);
}
