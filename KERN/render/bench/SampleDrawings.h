#pragma once
// Drawings of the rendering benchmark and the sample pictures: a hatched box section built as
// the steel profile pictures build theirs, and a sheet of lines, arcs, hatches and line types.
#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_EntArc.h"
#include "KERN/drawing/TQ_EntLine.h"
#include "KERN/drawing/TQ_TabLayer.h"
#include "KERN/hatch/TQ_EntHatch.h"
#include "KERN/hatch/TQ_HArcPath.h"
#include "KERN/hatch/TQ_HLinePath.h"
#include "KERN/render/TQ_Dib.h"

#include <cstdio>
#include <vector>

namespace render_samples {

inline const double kPi = 3.14159265358979323846;

inline void AddLine(TQ_C_Drawing& d, TQ_C_Vec3 a, TQ_C_Vec3 b, TQ_C_TabLineType* type = nullptr,
                    std::int16_t colour = 7) {
    TQ_C_EntLine line(d.FindLayer("0"), type ? type : d.FindLineType("CONTINUOUS"), d.NextHandle(),
                      TQ_C_XDataList(), TQ_C_Vec3(0, 0, 1), colour, 0.0, 1.0, true, false, false,
                      false);
    line.SetPoints(a, b);
    d.AddEntity(line);
}

inline void AddArc(TQ_C_Drawing& d, TQ_C_Vec3 c, double r, double s, double e,
                   TQ_C_TabLineType* type = nullptr, std::int16_t colour = 7) {
    TQ_C_EntArc arc(d.FindLayer("0"), type ? type : d.FindLineType("CONTINUOUS"), d.NextHandle(),
                    TQ_C_XDataList(), TQ_C_Vec3(0, 0, 1), colour, 0.0, 1.0, true, false, false,
                    false);
    arc.SetArc(c, r, s, e);
    d.AddEntity(arc);
}

// The outline of a rectangle with rounded corners, counter-clockwise from the bottom edge: as
// entities of the drawing and as a hatch loop.
inline TQ_C_HatchLoop RoundedBox(TQ_C_Drawing& d, double x0, double y0, double x1, double y1,
                                 double r) {
    TQ_C_HatchLoop loop;
    const TQ_C_Vec3 corners[4] = {
        {x1 - r, y0 + r, 0}, {x1 - r, y1 - r, 0}, {x0 + r, y1 - r, 0}, {x0 + r, y0 + r, 0}};
    const TQ_C_Vec3 edges[4][2] = {{{x0 + r, y0, 0}, {x1 - r, y0, 0}},
                                   {{x1, y0 + r, 0}, {x1, y1 - r, 0}},
                                   {{x1 - r, y1, 0}, {x0 + r, y1, 0}},
                                   {{x0, y1 - r, 0}, {x0, y0 + r, 0}}};
    for (int i = 0; i < 4; ++i) {
        AddLine(d, edges[i][0], edges[i][1]);
        loop.AddPath(TQ_C_HLinePath(edges[i][0], edges[i][1]));
        const double a = (i * 90 - 90) * kPi / 180;
        AddArc(d, corners[i], r, a, a + kPi / 2);
        loop.AddPath(TQ_C_HArcPath(corners[i], a, a + kPi / 2, r, 0));
    }
    return loop;
}

// A box section 100 x 60 with walls of 5 and a 45-degree hatch of spacing 3 between the
// contours; solid when asked.
inline void AddBoxSection(TQ_C_Drawing& d, bool solid = false) {
    TQ_C_HatchLoopArray loops;
    loops.Add(RoundedBox(d, 0, 0, 100, 60, 7.5));
    loops.Add(RoundedBox(d, 5, 5, 95, 55, 2.5));
    std::vector<TQ_HATCH::TQ_C_HatchSegment> pattern(1);
    pattern[0].angle = kPi / 4;
    pattern[0].offset.Set(0, 3, 0);
    TQ_C_EntHatch hatch(d.FindLayer("0"), d.FindLineType("CONTINUOUS"), d.NextHandle(),
                        TQ_C_XDataList(), TQ_C_Vec3(0, 0, 1), 7, 0.0, 1.0, true, false, false,
                        false);
    hatch.SetHatch(TQ_C_Vec3(), "", 0, solid ? 1 : 0, 0, 0.0, 1.0, 0, 1.0, 0,
                   solid ? std::vector<TQ_HATCH::TQ_C_HatchSegment>() : pattern, {}, loops);
    d.AddEntity(hatch);
}

// Writes a DIB as a BMP file; false when it cannot.
inline bool WriteBmp(const TQ_C_Dib& dib, const char* path) {
    if (!dib.IsValid())
        return false;
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const std::uint32_t offset = 14 + 40 + dib.ColorCount() * 4;
    const std::uint32_t size = 14 + static_cast<std::uint32_t>(dib.Size());
    const unsigned char header[14] = {'B',
                                      'M',
                                      static_cast<unsigned char>(size),
                                      static_cast<unsigned char>(size >> 8),
                                      static_cast<unsigned char>(size >> 16),
                                      static_cast<unsigned char>(size >> 24),
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<unsigned char>(offset),
                                      static_cast<unsigned char>(offset >> 8),
                                      static_cast<unsigned char>(offset >> 16),
                                      static_cast<unsigned char>(offset >> 24)};
    const bool ok = std::fwrite(header, 1, 14, f) == 14 &&
                    std::fwrite(dib.Data(), 1, dib.Size(), f) == dib.Size();
    return std::fclose(f) == 0 && ok;
}

} // namespace render_samples
