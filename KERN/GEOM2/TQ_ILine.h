#pragma once

#include "KERN/GEOM2/TQ_RLine.h"

// The infinite line through two points: a ray whose parameters run from -1e25 to 1e25.
class TQ_C_ILine : public TQ_C_RLine {
public:
    TQ_C_ILine(const TQ_C_Vec3& base, const TQ_C_Vec3& direction, const double& length);
    TQ_C_ILine(const TQ_C_Vec3& from, const TQ_C_Vec3& through);
    explicit TQ_C_ILine(const TQ_C_Line& line);
    TQ_C_ILine(const TQ_C_ILine& other);

    TQ_C_Curve* Clone() const override;
    bool IsBounded() const override;
    void AddToExtent(TQ_C_Extent& e) const override;
    TQ_C_Vec3 GetStartPoint() const override;
};
