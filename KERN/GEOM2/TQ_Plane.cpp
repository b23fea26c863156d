/*
 * Holds a plane as equation coefficients and measures signed distances on a normalized copy, so
 * the stored coefficients keep their scale.
 */
#include "KERN/GEOM2/TQ_Plane.h"

#include "KERN/Base/TQ_Constants.h"

#include <cmath>

TQ_C_Plane::TQ_C_Plane() : a(0.0), b(0.0), c(0.0), d(0.0) {}

void TQ_C_Plane::Set(const TQ_C_Vec3& point, const TQ_C_Vec3& normal, bool& ok) {
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = -(a * point.x + b * point.y + c * point.z);
    ok = IsValid();
}

bool TQ_C_Plane::IsValid() const {
    return std::fabs(a) > TQ_TOLERANCE || std::fabs(b) > TQ_TOLERANCE ||
           std::fabs(c) > TQ_TOLERANCE;
}

void TQ_C_Plane::Normalize() {
    double q = a * a + b * b + c * c;
    if (!IsValid() || q <= TQ_TOLERANCE)
        return;
    double len = std::sqrt(q);
    a /= len;
    b /= len;
    c /= len;
    d /= len;
}

// Positive on the side the normal points to. Point (0,0,5) with normal (0,0,2) gives d = -10; for
// z = 8 the normalized copy yields 8 - 5 = 3.
double TQ_C_Plane::SignedDistance(const TQ_C_Vec3& p) const {
    if (!IsValid())
        return 0.0;
    TQ_C_Plane n = *this;
    n.Normalize();
    return n.a * p.x + n.b * p.y + n.c * p.z + n.d;
}
