/*
 * Holds the two end points of a line beside the common entity properties and turns them into a
 * curve on request.
 */
#include "KERN/drawing/TQ_EntLine.h"

#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/GEOM2/TQ_Line.h"

#include "KERN/drawing/TQ_NewNoThrow.h"

TQ_C_EntLine::TQ_C_EntLine(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                           const TQ_C_Handle& h, const TQ_C_XDataList& list,
                           const TQ_C_Vec3& extrusionDir, std::int16_t colour,
                           double thicknessValue, double lineTypeScaleValue, bool visible,
                           bool suppressed, bool further, bool highlighted) {
    SetCommon(layerRecord, lineTypeRecord, h, list, extrusionDir, colour, thicknessValue,
              lineTypeScaleValue, visible, suppressed, further, highlighted);
}

void TQ_C_EntLine::SetPoints(const TQ_C_Vec3& s, const TQ_C_Vec3& e) {
    start = s;
    end = e;
}

// The clone points at the same layer and line type records, since an entity does not own them.
TQ_C_Entity* TQ_C_EntLine::Clone() const {
    return TQ_NewNoThrow<TQ_C_EntLine>(*this);
}

// Null means either no memory or a degenerate line, which is deleted here; otherwise the caller
// owns the curve.
TQ_C_Curve* TQ_C_EntLine::ToCurve() const {
    TQ_C_Line* line = TQ_NewNoThrow<TQ_C_Line>(start, end);
    if (line && line->IsDegenerate()) {
        delete line;
        return nullptr;
    }
    return line;
}
