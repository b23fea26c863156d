#pragma once

#include "KERN/Base/TQ_Vec3.h"

// The plane a x + b y + c z + d = 0; valid when its normal is not (about) zero.
class TQ_C_Plane {
public:
    TQ_C_Plane();

    void Set(const TQ_C_Vec3& point, const TQ_C_Vec3& normal, bool& ok);
    bool IsValid() const;
    void Normalize();
    double SignedDistance(const TQ_C_Vec3& p) const;

    double a;
    double b;
    double c;
    double d;
};
