#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_Vec3.h"

namespace TQ_HATCH {

// One pattern definition line: angle (radians), base point, offset (x along the line, y across
// it) and dash lengths (positive a dash, negative a gap, zero a dot).
struct TQ_C_HatchSegment {
    double angle = 0.0;
    TQ_C_Vec3 base;
    TQ_C_Vec3 offset;
    TQ_C_Array<double> dashes;
};

} // namespace TQ_HATCH
