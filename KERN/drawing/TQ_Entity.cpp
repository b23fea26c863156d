/*
 * Sets and checks the properties that the drawable objects share. A new entity has no layer or
 * line type, so it stays invalid until both are given.
 */
#include "KERN/drawing/TQ_Entity.h"

TQ_C_Entity::TQ_C_Entity() {
    SetDefaults();
}

void TQ_C_Entity::SetDefaults() {
    color = COLOR_BYLAYER;
    extrusion.Set(0.0, 0.0, 1.0);
    thickness = 0.0;
    lineTypeScale = 1.0;
    flags = 0;
    layer = nullptr;
    lineType = nullptr;
}

void TQ_C_Entity::SetCommon(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                            const TQ_C_Handle& h, const TQ_C_XDataList& list,
                            const TQ_C_Vec3& extrusionDir, std::int16_t colour,
                            double thicknessValue, double lineTypeScaleValue, bool visible,
                            bool suppressed, bool further, bool highlighted) {
    layer = layerRecord;
    lineType = lineTypeRecord;
    handle = h;
    extrusion = extrusionDir;
    color = colour;
    thickness = thicknessValue;
    lineTypeScale = lineTypeScaleValue;
    if (!SetXData(list))
        xdata.RemoveAll();
    // The flags are rebuilt from zero, so no old bit survives. Visibility is stored inverted: an
    // invisible, highlighted entity gets 1 | 4 = 5.
    flags = 0;
    if (!visible)
        flags |= FLAG_INVISIBLE;
    if (suppressed)
        flags |= FLAG_SUPPRESSED;
    if (further)
        flags |= FLAG_FURTHER;
    if (highlighted)
        flags |= FLAG_HIGHLIGHTED;
}

// Colour 0 (by block) and 256 (by layer) are both inside the accepted range.
bool TQ_C_Entity::IsValid(const TQ_C_Drawing&) const {
    return HasHandle() && color >= 0 && color <= 256 && layer && lineType;
}
