// Writes sample pictures of the drawing kernel (lines, arcs, hatches, line types) as BMP files
// into a folder, to be looked at.
#include "KERN/render/TQ_GdiDevice.h"
#include "KERN/render/TQ_RenderView.h"
#include "SampleDrawings.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace render_samples;

namespace {

// The length must equal the sum of the absolute dash values. LayoutPattern counts repetitions by
// the length but steps by the dashes, so with a mismatch the pieces would miss the end of the
// path.
TQ_C_TabLineType* AddLineType(TQ_C_Drawing& d, const char* name, std::vector<double> dashes,
                              double length) {
    TQ_C_TabLineType type;
    type.Init(name, d.NextHandle(), TQ_C_Handle(), TQ_C_XDataList(), 0, -1);
    type.SetPattern(dashes.data(), static_cast<std::uint32_t>(dashes.size()), length);
    return static_cast<TQ_C_TabLineType*>(d.AddTableRecord(type, false, false));
}

// Takes the angle in degrees and stores radians. The offset holds the shift in x and the spacing
// in y; with no dashes given, the list stays empty.
TQ_HATCH::TQ_C_HatchSegment Family(double degrees, double spacing, std::vector<double> dashes = {},
                                   double shift = 0.0) {
    TQ_HATCH::TQ_C_HatchSegment s;
    s.angle = degrees * kPi / 180;
    s.offset.Set(shift, spacing, 0);
    for (double v : dashes)
        s.dashes.Append(v);
    return s;
}

TQ_C_HatchLoop Rect(double x0, double y0, double x1, double y1) {
    TQ_C_HatchLoop loop;
    const TQ_C_Vec3 p[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // The modulo joins the fourth corner back to the first, which closes the loop.
    for (int i = 0; i < 4; ++i)
        loop.AddPath(TQ_C_HLinePath(p[i], p[(i + 1) % 4]));
    return loop;
}

// The loops go only into the hatch entity. Where main wants a visible contour, it adds the lines
// or arcs as entities of their own.
void AddHatch(TQ_C_Drawing& d, const std::vector<TQ_C_HatchLoop>& loops, bool solid,
              std::int16_t style, const std::vector<TQ_HATCH::TQ_C_HatchSegment>& pattern,
              std::int16_t colour = 7) {
    TQ_C_HatchLoopArray array;
    for (const TQ_C_HatchLoop& l : loops)
        array.Add(l);
    TQ_C_EntHatch hatch(d.FindLayer("0"), d.FindLineType("CONTINUOUS"), d.NextHandle(),
                        TQ_C_XDataList(), TQ_C_Vec3(0, 0, 1), colour, 0.0, 1.0, true, false, false,
                        false);
    hatch.SetHatch(TQ_C_Vec3(), "", 0, solid ? 1 : 0, style, 0.0, 1.0, 0, 1.0, 0, pattern, {},
                   array);
    d.AddEntity(hatch);
}

void Outline(TQ_C_Drawing& d, double x0, double y0, double x1, double y1) {
    AddLine(d, {x0, y0, 0}, {x1, y0, 0});
    AddLine(d, {x1, y0, 0}, {x1, y1, 0});
    AddLine(d, {x1, y1, 0}, {x0, y1, 0});
    AddLine(d, {x0, y1, 0}, {x0, y0, 0});
}

// Call it once the drawing is filled, because ZoomExtents fits the view to the contents and Zoom
// then scales that view. If rendering fails, no file is written.
bool Write(TQ_C_Drawing& d, const std::string& path, std::int16_t penWidth = 1) {
    TQ_C_RenderView view(&d, 0);
    TQ_C_GdiDevice device(&d, &view);
    device.SetPenWidth(penWidth);
    view.ZoomExtents();
    view.Zoom(0.9);
    TQ_C_Dib dib;
    const bool ok = device.RenderToDib(dib, 400, 300) && WriteBmp(dib, path.c_str());
    std::printf("%s %s\n", path.c_str(), ok ? "written" : "FAILED");
    return ok;
}

} // namespace

// The target folder comes from the first argument, or is the current one without it. The results
// are joined with &=, so a failed picture does not keep the later ones from being tried, but it
// does make the exit code 1.
int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    bool ok = true;
    {
        TQ_C_Drawing d; // a star of lines in the colours 1 to 6 and 7
        for (int i = 0; i < 24; ++i) {
            const double a = i * kPi / 12;
            AddLine(d, {0, 0, 0}, {100 * std::cos(a), 100 * std::sin(a), 0}, nullptr,
                    static_cast<std::int16_t>(i % 7 + 1));
        }
        Outline(d, -100, -100, 100, 100);
        ok &= Write(d, dir + "lines.bmp");
    }
    {
        TQ_C_Drawing d; // arcs of growing radius and sweep, a full circle and a tiny one
        // The sweep grows by 40 degrees per step up to 320 for the eighth arc, so none of these
        // closes.
        for (int i = 1; i <= 8; ++i)
            AddArc(d, {0, 0, 0}, 10.0 * i, 0.2 * i, 0.2 * i + i * kPi / 4.5);
        AddArc(d, {0, 0, 0}, 95, 0, 2 * kPi);
        // Its centre lies about 85 from the origin, which puts it between the arc of radius 80 and
        // the circle of radius 95.
        AddArc(d, {60, -60, 0}, 1.5, 0, 2 * kPi);
        ok &= Write(d, dir + "arcs.bmp", 2);
    }
    {
        TQ_C_Drawing d; // the box section of the steel pictures
        AddBoxSection(d);
        ok &= Write(d, dir + "section.bmp", 2);
        // A second drawing keeps the solid section from landing on top of the hatched one.
        TQ_C_Drawing s;
        AddBoxSection(s, true);
        ok &= Write(s, dir + "section_solid.bmp", 2);
    }
    {
        TQ_C_Drawing d; // square with a hole, styles normal, outer and ignore side by side
        // The loop index is also the hatch style. The third nested loop is needed to tell normal
        // from outer: normal hatches the island again, outer leaves it empty.
        for (int k = 0; k < 3; ++k) {
            const double x = k * 40.0;
            TQ_C_HatchLoop outer = Rect(x, 0, x + 30, 30), hole = Rect(x + 8, 8, x + 22, 22);
            TQ_C_HatchLoop island = Rect(x + 12, 12, x + 18, 18);
            AddHatch(d, {outer, hole, island}, false, static_cast<std::int16_t>(k),
                     {Family(0, 1.5)});
            Outline(d, x, 0, x + 30, 30);
            Outline(d, x + 8, 8, x + 22, 22);
            Outline(d, x + 12, 12, x + 18, 18);
        }
        ok &= Write(d, dir + "hatch_styles.bmp");
    }
    {
        TQ_C_Drawing d; // a disc with a square hole, cross-hatched, and a dashed brick pattern
        TQ_C_HatchLoop disc;
        disc.AddPath(TQ_C_HArcPath({0, 0, 0}, 0, 2 * kPi, 40, 0));
        AddArc(d, {0, 0, 0}, 40, 0, 2 * kPi);
        AddHatch(d, {disc, Rect(-15, -15, 15, 15)}, false, 0, {Family(45, 4), Family(135, 4)});
        Outline(d, -15, -15, 15, 15);
        // The upright dashes repeat every 12 units, and the shift of 6 is half of that, so
        // neighbouring columns are staggered like the joints of bricks.
        AddHatch(d, {Rect(60, -40, 140, 40)}, false, 0, {Family(0, 6), Family(90, 6, {6, -6}, 6)},
                 5);
        Outline(d, 60, -40, 140, 40);
        TQ_C_HatchLoop half;
        half.AddPath(TQ_C_HLinePath({160, -40, 0}, {220, -40, 0}));
        // The arc runs from angle 0 at (220, -40) to pi at (160, -40), where the line began, and
        // so closes the loop.
        half.AddPath(TQ_C_HArcPath({190, -40, 0}, 0, kPi, 30, 0));
        AddHatch(d, {half}, true, 0, {}, 1);
        ok &= Write(d, dir + "hatch_patterns.bmp");
    }
    {
        TQ_C_Drawing d; // line types on lines, an arc and a circle
        // The lengths are the sums of dashes and gaps, such as 8 + 2.5 + 0 + 2.5 = 13. DOT starts
        // with a zero and so reaches the dot-first layout.
        TQ_C_TabLineType* dashed = AddLineType(d, "DASHED", {6, -3}, 9);
        TQ_C_TabLineType* dotted = AddLineType(d, "DOT", {0, -3}, 3);
        TQ_C_TabLineType* dashdot = AddLineType(d, "DASHDOT", {8, -2.5, 0, -2.5}, 13);
        // The gap of one unit is shown only if it covers at least two pixels at the zoom of the
        // picture; otherwise the line comes out solid.
        TQ_C_TabLineType* fine = AddLineType(d, "FINE", {3, -1}, 4);
        TQ_C_TabLineType* types[4] = {dashed, dotted, dashdot, fine};
        for (int i = 0; i < 4; ++i)
            AddLine(d, {0, 90.0 - 15 * i, 0}, {150, 90.0 - 15 * i, 0}, types[i]);
        AddLine(d, {0, 20, 0}, {150, 20, 0});
        // The open arc keeps its dashes unstretched and fits the ends, while the full circle below
        // takes the closed layout with its stretch.
        AddArc(d, {40, -20, 0}, 25, 0.3, 3.0, dashed);
        AddArc(d, {110, -20, 0}, 25, 0, 2 * kPi, dashdot);
        ok &= Write(d, dir + "line_types.bmp");
    }
    return ok ? 0 : 1;
}
