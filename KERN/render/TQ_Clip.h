#pragma once

#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_PointArray.h"

// Clips a segment to the window in x and y (a point on the border is inside); false when it
// lies outside.
bool TQ_ClipSegment(const TQ_C_Extent& window, TQ_C_Vec3& start, TQ_C_Vec3& end);

// Clips a polygon to the window; the result may be empty.
void TQ_ClipPolygon(const TQ_C_Extent& window, TQ_C_PointArray& polygon);
