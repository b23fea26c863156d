/*
 * Clips segments and polygons to a rectangular window in x and y, changing the arguments in place.
 * A segment is judged by outcodes and has one end at a time moved to a window edge, until both
 * ends are inside or both lie beyond the same side. A polygon passes through the four window edges
 * in turn, and what one edge leaves is the input of the next.
 */
#include "KERN/render/TQ_Clip.h"

#include "KERN/Base/TQ_Constants.h"

#include <algorithm>
#include <cmath>

namespace {

enum { LEFT = 1, RIGHT = 2, BELOW = 4, ABOVE = 8 };

// The x and y tests are independent, so a corner region sets two bits: for a window from 0 to 10,
// the point (-1, 12) gives LEFT | ABOVE = 9.
int OutCode(const TQ_C_Extent& w, const TQ_C_Vec3& p) {
    int c = 0;
    if (p.x < w.min.x)
        c |= LEFT;
    else if (p.x > w.max.x)
        c |= RIGHT;
    if (p.y < w.min.y)
        c |= BELOW;
    else if (p.y > w.max.y)
        c |= ABOVE;
    return c;
}

// Moves p to the window edge of the lowest set bit of its code, along the segment p-q.
void MoveToEdge(const TQ_C_Extent& w, int code, TQ_C_Vec3& p, const TQ_C_Vec3& q) {
    const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    double t;
    // The divisor cannot be zero: TQ_ClipSegment has already rejected segments whose codes share a
    // bit, so q is not beyond this edge while p is.
    if (code & LEFT)
        t = (w.min.x - p.x) / dx;
    else if (code & RIGHT)
        t = (w.max.x - p.x) / dx;
    else if (code & BELOW)
        t = (w.min.y - p.y) / dy;
    else
        t = (w.max.y - p.y) / dy;
    p.Set(p.x + t * dx, p.y + t * dy, p.z + t * dz);
    // The coordinate is set to the exact limit, as a rounding error could leave the same bit set
    // in the next outcode.
    if (code & (LEFT | RIGHT))
        p.x = (code & LEFT) ? w.min.x : w.max.x;
    else
        p.y = (code & BELOW) ? w.min.y : w.max.y;
}

// One clip edge of the polygon clipper.
enum class Edge { Left, Top, Right, Bottom };

bool Inside(Edge e, const TQ_C_Extent& w, const TQ_C_Vec3& p) {
    switch (e) {
    case Edge::Left:
        return p.x >= w.min.x;
    case Edge::Top:
        return p.y <= w.max.y;
    case Edge::Right:
        return p.x <= w.max.x;
    default:
        return p.y >= w.min.y;
    }
}

TQ_C_Vec3 Crossing(Edge e, const TQ_C_Extent& w, const TQ_C_Vec3& a, const TQ_C_Vec3& b) {
    const bool vertical = e == Edge::Left || e == Edge::Right;
    const double limit = e == Edge::Left    ? w.min.x
                         : e == Edge::Right ? w.max.x
                         : e == Edge::Top   ? w.max.y
                                            : w.min.y;
    const double da = vertical ? b.x - a.x : b.y - a.y;
    // Ends that hardly differ across the edge would give a division by nearly zero, so a serves as
    // the crossing.
    if (std::fabs(da) <= TQ_TOLERANCE)
        return a;
    // With a = (-5, 0), b = (5, 10) and a left limit of 0, da is 10 and t is 0.5, which gives (0,
    // 5).
    const double t = (limit - (vertical ? a.x : a.y)) / da;
    TQ_C_Vec3 p(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z));
    if (vertical)
        p.x = limit;
    else
        p.y = limit;
    return p;
}

} // namespace

bool TQ_ClipSegment(const TQ_C_Extent& w, TQ_C_Vec3& start, TQ_C_Vec3& end) {
    int c1 = OutCode(w, start), c2 = OutCode(w, end);
    if (!(c1 | c2))
        return true;
    if (c1 & c2)
        return false;
    // With no shared bit, a level segment has its y inside the window, so clamping x is enough: x
    // from -5 to 20 becomes 0 to 10 in a window from 0 to 10.
    if (start.y == end.y) {
        start.x = std::clamp(start.x, w.min.x, w.max.x);
        end.x = std::clamp(end.x, w.min.x, w.max.x);
        return true;
    }
    if (start.x == end.x) {
        start.y = std::clamp(start.y, w.min.y, w.max.y);
        end.y = std::clamp(end.y, w.min.y, w.max.y);
        return true;
    }
    // Each pass clears a bit of one code; eight passes are more than enough.
    for (int pass = 0; pass < 8; ++pass) {
        if (!(c1 | c2))
            return true;
        if (c1 & c2)
            return false;
        if (c1) {
            MoveToEdge(w, c1, start, end);
            c1 = OutCode(w, start);
        } else {
            MoveToEdge(w, c2, end, start);
            c2 = OutCode(w, end);
        }
    }
    return !(c1 | c2);
}

void TQ_ClipPolygon(const TQ_C_Extent& w, TQ_C_PointArray& polygon) {
    for (Edge e : {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom}) {
        if (polygon.count == 0)
            return;
        TQ_C_PointArray out(0, 128);
        for (std::uint32_t i = 0; i < polygon.count; ++i) {
            // For i = 0 the previous vertex is the last one, so the closing edge is clipped too.
            const TQ_C_Vec3& a = polygon.data[i == 0 ? polygon.count - 1 : i - 1];
            const TQ_C_Vec3& b = polygon.data[i];
            const bool ina = Inside(e, w, a), inb = Inside(e, w, b);
            // An edge adds its end point when that is inside, preceded by the crossing when it
            // enters; a leaving edge adds the crossing alone, and one wholly outside adds nothing.
            if (ina && inb) {
                out.TQ_PointArray_Append(b);
            } else if (!ina && inb) {
                out.TQ_PointArray_Append(Crossing(e, w, a, b));
                out.TQ_PointArray_Append(b);
            } else if (ina && !inb) {
                out.TQ_PointArray_Append(Crossing(e, w, a, b));
            }
        }
        polygon.TQ_PointArray_Copy(out);
    }
}
