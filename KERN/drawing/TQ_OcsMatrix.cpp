/*
 * Builds an object coordinate system from the extrusion direction alone.
 */
#include "KERN/drawing/TQ_OcsMatrix.h"

#include <cmath>

namespace {
constexpr double kArbitraryAxisLimit = 0.015624;
}

TQ_C_Matrix4 TQ_OcsMatrix(const TQ_C_Vec3& extrusion) {
    TQ_C_Vec3 n = extrusion;
    n.Normalize();
    TQ_C_Vec3 ax;
    // Close to the z axis, (-n.y, n.x, 0) would be almost too short to normalize, so the other
    // formula is used: (0, 0, 1) gives ax = (1, 0, 0).
    if (std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit)
        ax.Set(n.z, 0.0, -n.x);
    else
        ax.Set(-n.y, n.x, 0.0);
    ax.Normalize();
    TQ_C_Vec3 ay;
    n.Cross(ay, ax);
    ay.Normalize();
    TQ_C_Matrix4 m;
    const TQ_C_Vec3* rows[3] = {&ax, &ay, &n};
    for (short r = 0; r < 3; ++r) {
        m.SetAt(r, 0, rows[r]->x);
        m.SetAt(r, 1, rows[r]->y);
        m.SetAt(r, 2, rows[r]->z);
    }
    return m;
}
