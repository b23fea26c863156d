/*
 * Keeps an axis-parallel box that grows as points or other boxes are added; a default one has
 * valid at 0 until the first addition replaces its unset corners.
 */
#include "KERN/GEOM2/TQ_Extent.h"

#include <algorithm>

TQ_C_Extent::TQ_C_Extent() : valid(0) {}

// The two corners may come in any order, since each axis is sorted separately.
TQ_C_Extent::TQ_C_Extent(const TQ_C_Vec3& a, const TQ_C_Vec3& b)
    : min(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
      max(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)), valid(1) {}

void TQ_C_Extent::Add(const TQ_C_Vec3& p) {
    if (!valid) {
        min = max = p;
        valid = 1;
        return;
    }
    if (p.x <= min.x)
        min.x = p.x;
    if (p.y <= min.y)
        min.y = p.y;
    if (p.z <= min.z)
        min.z = p.z;
    if (p.x >= max.x)
        max.x = p.x;
    if (p.y >= max.y)
        max.y = p.y;
    if (p.z >= max.z)
        max.z = p.z;
}

void TQ_C_Extent::Add(const TQ_C_Extent& other) {
    if (!other.valid)
        return;
    // Merging into an empty extent would mix in corners that bound nothing, so the other box is
    // copied whole.
    if (!valid) {
        *this = other;
        return;
    }
    min.Set(std::min(min.x, other.min.x), std::min(min.y, other.min.y),
            std::min(min.z, other.min.z));
    max.Set(std::max(max.x, other.max.x), std::max(max.y, other.max.y),
            std::max(max.z, other.max.z));
}

bool TQ_C_Extent::ContainsXY(const TQ_C_Vec3& p, const double& tol) const {
    return min.x - tol <= p.x && p.x <= max.x + tol && min.y - tol <= p.y && p.y <= max.y + tol;
}

// Boxes that touch or lie within tol count as overlapping: on the x axis, 0 to 1 against 1.05 to 2
// with tol 0.1 compares 0.95 with 1.
bool TQ_C_Extent::Overlaps(const TQ_C_Extent& other, const double& tol) const {
    return other.min.x - tol <= max.x && other.max.x + tol >= min.x && other.min.y - tol <= max.y &&
           other.max.y + tol >= min.y && other.min.z - tol <= max.z && other.max.z + tol >= min.z;
}
