/*
 * Builds lines, arcs, hatches and dashed line types for tests and records what a view draws. The
 * entity builders look up layer "0" and a line type in the drawing, take a fresh handle from it
 * and return the entity by value, without adding it to the drawing. Hatches are put together from
 * loops and pattern lines made by the smaller builders. A Recorder is installed on a view before
 * drawing, and its lists are read afterwards.
 */
#pragma once
// Builders of small drawings for the drawing kernel's tests.
#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_EntArc.h"
#include "KERN/drawing/TQ_EntLine.h"
#include "KERN/drawing/TQ_TabLayer.h"
#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/hatch/TQ_EntHatch.h"
#include "KERN/hatch/TQ_HArcPath.h"
#include "KERN/hatch/TQ_HLinePath.h"
#include "KERN/render/TQ_RenderView.h"

#include <initializer_list>
#include <vector>

namespace draw_test {

inline const TQ_C_Vec3 kUp(0, 0, 1);

// A line on layer "0" with the line type given (CONTINUOUS when null) and colour 7.
inline TQ_C_EntLine MakeLine(TQ_C_Drawing& d, TQ_C_Vec3 a, TQ_C_Vec3 b,
                             TQ_C_TabLineType* type = nullptr, std::int16_t colour = 7) {
    TQ_C_EntLine line(d.FindLayer("0"), type ? type : d.FindLineType("CONTINUOUS"), d.NextHandle(),
                      TQ_C_XDataList(), kUp, colour, 0.0, 1.0, true, false, false, false);
    line.SetPoints(a, b);
    return line;
}

inline TQ_C_EntArc MakeArc(TQ_C_Drawing& d, TQ_C_Vec3 c, double r, double s, double e,
                           TQ_C_TabLineType* type = nullptr) {
    TQ_C_EntArc arc(d.FindLayer("0"), type ? type : d.FindLineType("CONTINUOUS"), d.NextHandle(),
                    TQ_C_XDataList(), kUp, 7, 0.0, 1.0, true, false, false, false);
    arc.SetArc(c, r, s, e);
    return arc;
}

// A closed loop of straight paths through the corners.
inline TQ_C_HatchLoop PolygonLoop(std::initializer_list<TQ_C_Vec3> corners,
                                  std::uint32_t flags = 0) {
    TQ_C_HatchLoop loop;
    loop.flags = flags;
    std::vector<TQ_C_Vec3> pts(corners);
    // The modulo closes the loop: with four corners the last path runs from corner 3 back to
    // corner 0.
    for (std::size_t i = 0; i < pts.size(); ++i)
        loop.AddPath(TQ_C_HLinePath(pts[i], pts[(i + 1) % pts.size()]));
    return loop;
}

inline TQ_C_HatchLoop RectLoop(double x0, double y0, double x1, double y1,
                               std::uint32_t flags = 0) {
    // The corners run counter-clockwise as long as x0 < x1 and y0 < y1.
    return PolygonLoop({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, flags);
}

// One pattern definition line.
inline TQ_HATCH::TQ_C_HatchSegment PatternLine(double angle, TQ_C_Vec3 offset,
                                               std::initializer_list<double> dashes = {},
                                               TQ_C_Vec3 base = TQ_C_Vec3()) {
    TQ_HATCH::TQ_C_HatchSegment s;
    s.angle = angle;
    s.base = base;
    s.offset = offset;
    for (double d : dashes)
        s.dashes.Append(d);
    return s;
}

// A hatch on layer "0" over the loops: solid, or with the pattern lines (scale 1, angle 0).
inline TQ_C_EntHatch MakeHatch(TQ_C_Drawing& d, const std::vector<TQ_C_HatchLoop>& loops,
                               bool solid, std::int16_t style = 0,
                               const std::vector<TQ_HATCH::TQ_C_HatchSegment>& lines = {},
                               std::int16_t colour = 7) {
    TQ_C_EntHatch hatch(d.FindLayer("0"), d.FindLineType("CONTINUOUS"), d.NextHandle(),
                        TQ_C_XDataList(), kUp, colour, 0.0, 1.0, true, false, false, false);
    TQ_C_HatchLoopArray array;
    // The size is set first, so that SetAt has a slot for each index.
    array.SetSize(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i)
        array.SetAt(i, loops[i]);
    hatch.SetHatch(TQ_C_Vec3(), "", 0, solid ? 1 : 0, style, 0.0, 1.0, 0, 1.0, 0, lines, {}, array);
    return hatch;
}

// A line type with a dash pattern.
inline TQ_C_TabLineType* AddDashedType(TQ_C_Drawing& d, const char* name,
                                       std::initializer_list<double> dashes, double length) {
    // This record is only a template that ends with the function. Callers get the pointer that
    // AddTableRecord returns, so they work with the drawing's record. The pattern length is passed
    // on as given and not summed from the dashes.
    TQ_C_TabLineType type;
    type.Init(name, d.NextHandle(), TQ_C_Handle(), TQ_C_XDataList(), 0, -1);
    std::vector<double> v(dashes);
    type.SetPattern(v.data(), static_cast<std::uint32_t>(v.size()), length);
    return static_cast<TQ_C_TabLineType*>(d.AddTableRecord(type, false, false));
}

// Records every primitive a view sends: segments and polygon sets with their colours.
struct Recorder {
    // Holds the values themselves, so they can be read after the drawing call has ended.
    struct Segment {
        std::int16_t color;
        TQ_C_Vec3 start, end;
    };
    std::vector<int> codes;
    std::vector<Segment> segments;
    std::vector<TQ_C_PolygonSet> polygonSets;
    std::vector<std::int16_t> polygonColors;
    std::vector<std::int32_t> counters;
    int stopAfter = -1; // answer false after this many primitives

    // Static, so that it can be passed as a plain function; the context pointer leads back to the
    // recorder.
    static bool Callback(int code, const void* record, const TQ_C_Entity*,
                         const std::int32_t* counter, void* context) {
        auto* self = static_cast<Recorder*>(context);
        self->codes.push_back(code);
        // codes and counters grow with every primitive and share their index, with -1 where no
        // counter was passed. The other lists grow only for their own kind, so their indices
        // differ from these.
        self->counters.push_back(counter ? *counter : -1);
        if (code == TQ_PRIM_SEGMENT) {
            auto* r = static_cast<const TQ_RecSegment*>(record);
            self->segments.push_back({r->color, r->start, r->end});
        } else if (code == TQ_PRIM_POLYGONSET) {
            auto* r = static_cast<const TQ_RecPolygonSet*>(record);
            // Copies the whole set rather than keeping the pointer from the record.
            self->polygonSets.push_back(*r->polygons);
            self->polygonColors.push_back(r->color);
        }
        // The primitive that reaches the limit is still recorded: with stopAfter 3 the first two
        // calls answer true, and the third is stored and answers false.
        return self->stopAfter < 0 || int(self->codes.size()) < self->stopAfter;
    }
    // The view is given this object's address, so the recorder must stay in place and alive for as
    // long as the view draws.
    void Install(TQ_C_RenderView& view) { view.SetCallback(Callback, this, nullptr, nullptr); }
};

} // namespace draw_test
