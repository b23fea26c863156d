/*
 * Describes a straight piece of a hatch loop by its two ends, marked with the line kind that
 * BuildBoundaries checks before casting.
 */
#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/hatch/TQ_HHatchPath.h"

// A straight boundary path.
class TQ_C_HLinePath : public TQ_C_HHatchPath {
public:
    TQ_C_HLinePath() : TQ_C_HHatchPath(KIND_LINE) {}
    TQ_C_HLinePath(const TQ_C_Vec3& s, const TQ_C_Vec3& e)
        : TQ_C_HHatchPath(KIND_LINE), start(s), end(e) {}
    TQ_C_HHatchPath* Clone() const override;

    TQ_C_Vec3 start;
    TQ_C_Vec3 end;
};
