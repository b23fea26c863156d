#pragma once
// Building blocks of the steel outlines.
#include "steel/Item.h"

namespace mos {

// Appends the rectangle x0..x1, y0..y1 as one closed poly-curve of four lines, run
// counter-clockwise from its lower-left corner.
void AddRectangle(ContourList& contour, double x0, double x1, double y0, double y1);
// Appends the full circle of the centre and radius as one poly-curve of one arc.
void AddCircle(ContourList& contour, double cx, double cy, double radius);

} // namespace mos
