/*
 * Holds the arc's geometry beside the common entity properties and turns it into a curve on
 * request. The stored values stay in object coordinates, and the matrix built from the extrusion
 * is handed out separately.
 */
#include "KERN/drawing/TQ_EntArc.h"

#include "KERN/drawing/TQ_OcsMatrix.h"
#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/GEOM2/TQ_Arc.h"

#include "KERN/drawing/TQ_NewNoThrow.h"

TQ_C_EntArc::TQ_C_EntArc(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                         const TQ_C_Handle& h, const TQ_C_XDataList& list,
                         const TQ_C_Vec3& extrusionDir, std::int16_t colour, double thicknessValue,
                         double lineTypeScaleValue, bool visible, bool suppressed, bool further,
                         bool highlighted) {
    SetCommon(layerRecord, lineTypeRecord, h, list, extrusionDir, colour, thicknessValue,
              lineTypeScaleValue, visible, suppressed, further, highlighted);
}

void TQ_C_EntArc::SetArc(const TQ_C_Vec3& c, double r, double start, double end) {
    centre = c;
    radius = r;
    startAngle = start;
    endAngle = end;
}

TQ_C_Entity* TQ_C_EntArc::Clone() const {
    return TQ_NewNoThrow<TQ_C_EntArc>(*this);
}

// The curve is made from the raw centre and angles without the extrusion, so it lies in object
// coordinates. Null means either no memory or a degenerate arc, which is deleted here.
TQ_C_Curve* TQ_C_EntArc::ToCurve() const {
    TQ_C_Arc* arc = TQ_NewNoThrow<TQ_C_Arc>(centre, startAngle, endAngle, radius);
    if (arc && arc->IsDegenerate()) {
        delete arc;
        return nullptr;
    }
    return arc;
}

void TQ_C_EntArc::GetOcsMatrix(TQ_C_Matrix4& m) const {
    m = TQ_OcsMatrix(extrusion);
}

// A zero radius passes, while a negative one or a NaN fails before the common checks run.
bool TQ_C_EntArc::IsValid(const TQ_C_Drawing& drawing) const {
    return radius >= 0.0 && TQ_C_Entity::IsValid(drawing);
}
