#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/hatch/TQ_HHatchPath.h"

// A circular boundary path; with the clockwise flag its angles are measured clockwise.
class TQ_C_HArcPath : public TQ_C_HHatchPath {
public:
    TQ_C_HArcPath() : TQ_C_HHatchPath(KIND_ARC) {}
    TQ_C_HArcPath(const TQ_C_Vec3& c, double start, double end, double r, unsigned char cw)
        : TQ_C_HHatchPath(KIND_ARC), startAngle(start), endAngle(end), centre(c), radius(r),
          clockwise(cw) {}
    TQ_C_HHatchPath* Clone() const override;

    double startAngle = 0.0;
    double endAngle = 0.0;
    TQ_C_Vec3 centre;
    double radius = 0.0;
    unsigned char clockwise = 0;
};
