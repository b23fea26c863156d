#pragma once

#include "KERN/Base/TQ_String.h"
#include "KERN/Base/TQ_Vec3.h"
#include "KERN/drawing/TQ_Handle.h"

#include <cstdint>

// The header variables of a drawing; the render path reads the line-type scale and the switch
// for invisible face edges.
class TQ_C_DrawingHeader {
public:
    TQ_C_DrawingHeader() { Reset(); }
    void Reset();

    TQ_C_String drawingName;
    TQ_C_String menuName;
    TQ_C_String texts[14];
    TQ_C_Vec3 extMin, extMax;
    TQ_C_Vec3 limMin, limMax;
    TQ_C_Vec3 paperLimits[2];
    TQ_C_Vec3 paperCentre;
    double unitsPerInch;
    double textHeight;
    double arrowSize;
    double paperMargin;
    double textSize;
    double dimGap;
    double dimExtension;
    double filletRadius;
    double lineTypeScale;
    double lensLength;
    std::int16_t showInvisibleEdges;
    TQ_C_Handle currentHandle;
};
