/*
 * Declares the line entity, which keeps the base class's identity matrix and validity check, as
 * its points are already in world coordinates.
 */
#pragma once

#include "KERN/drawing/TQ_Entity.h"

// A straight line between two points in world coordinates.
class TQ_C_EntLine : public TQ_C_Entity {
public:
    TQ_C_EntLine() = default;
    TQ_C_EntLine(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord, const TQ_C_Handle& h,
                 const TQ_C_XDataList& list, const TQ_C_Vec3& extrusionDir, std::int16_t colour,
                 double thicknessValue, double lineTypeScaleValue, bool visible, bool suppressed,
                 bool further, bool highlighted);

    void SetPoints(const TQ_C_Vec3& s, const TQ_C_Vec3& e);

    int GetType() const override { return 1; }
    // The bit of type code 1: 1 << 1 is 2, apart from the arc's 256.
    std::uint32_t GetTypeMask() const override { return 2; }
    bool Draw(TQ_C_Drawing& drawing, TQ_C_RenderView& view) const override;
    TQ_C_Entity* Clone() const override;
    TQ_C_Curve* ToCurve() const override;

    TQ_C_Vec3 start;
    TQ_C_Vec3 end;
};
