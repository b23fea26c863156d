#pragma once

#include "KERN/Base/TQ_Vec3.h"

// Axis-aligned 3D bounding box; empty (valid 0) until the first point or box is added.
class TQ_C_Extent {
public:
    TQ_C_Extent();
    TQ_C_Extent(const TQ_C_Vec3& a, const TQ_C_Vec3& b);

    void Add(const TQ_C_Vec3& p);
    void Add(const TQ_C_Extent& other);
    bool ContainsXY(const TQ_C_Vec3& p, const double& tol) const;
    bool Overlaps(const TQ_C_Extent& other, const double& tol) const;

    TQ_C_Vec3 min;
    TQ_C_Vec3 max;
    unsigned char valid;
};
