/*
 * Declares the arc entity, which adds its geometry to the common properties and overrides the
 * validity check and the object matrix, because its points depend on the extrusion.
 */
#pragma once

#include "KERN/drawing/TQ_Entity.h"

// A circular arc in its object coordinate system: centre, radius and the angles (radians,
// counter-clockwise from the object x axis).
class TQ_C_EntArc : public TQ_C_Entity {
public:
    TQ_C_EntArc() = default;
    TQ_C_EntArc(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord, const TQ_C_Handle& h,
                const TQ_C_XDataList& list, const TQ_C_Vec3& extrusionDir, std::int16_t colour,
                double thicknessValue, double lineTypeScaleValue, bool visible, bool suppressed,
                bool further, bool highlighted);

    // Stores the values unchecked; a bad radius shows up only in IsValid.
    void SetArc(const TQ_C_Vec3& c, double r, double start, double end);

    int GetType() const override { return 8; }
    // One bit per type, 1 shifted left by the type code: 1 << 8 is 256.
    std::uint32_t GetTypeMask() const override { return 256; }
    bool Draw(TQ_C_Drawing& drawing, TQ_C_RenderView& view) const override;
    TQ_C_Entity* Clone() const override;
    TQ_C_Curve* ToCurve() const override;
    void GetOcsMatrix(TQ_C_Matrix4& m) const override;
    bool IsValid(const TQ_C_Drawing& drawing) const override;

    TQ_C_Vec3 centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};
