#include "steel/ContourBuilder.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"

namespace mos {

void AddRectangle(ContourList& contour, double x0, double x1, double y0, double y1) {
    TQ_C_Vec3 p[4] = {TQ_C_Vec3(x0, y0, 0.0), TQ_C_Vec3(x1, y0, 0.0), TQ_C_Vec3(x1, y1, 0.0),
                      TQ_C_Vec3(x0, y1, 0.0)};
    TQ_C_PolyCurve pc;
    for (int i = 0; i < 4; ++i)
        pc.Add(TQ_C_Line(p[i], p[(i + 1) % 4]));
    contour.push_back(pc);
}

void AddCircle(ContourList& contour, double cx, double cy, double radius) {
    // The end angle is 2 pi to twelve decimals, as the stored outlines always had it.
    TQ_C_PolyCurve pc;
    pc.Add(TQ_C_Arc(TQ_C_Vec3(cx, cy, 0.0), 0.0, 6.283185307178, radius));
    contour.push_back(pc);
}

} // namespace mos
