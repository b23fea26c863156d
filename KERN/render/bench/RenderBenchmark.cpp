// Times the picture of a hatched box section (outer and inner contour, 45-degree hatch) into a
// 400 x 300 bitmap, alone and with more entities beside it, from building the drawing to the
// finished bitmap.
#include "KERN/render/TQ_GdiDevice.h"
#include "KERN/render/TQ_RenderView.h"
#include "SampleDrawings.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace render_samples;

namespace {

// One picture: the section and `extra` short lines scattered over it.
bool Picture(int extra, bool solid, TQ_C_Dib& dib) {
    TQ_C_Drawing d;
    AddBoxSection(d, solid);
    for (int i = 0; i < extra; ++i) {
        const double x = (i * 37) % 100, y = (i * 53) % 60;
        AddLine(d, TQ_C_Vec3(x, y, 0), TQ_C_Vec3(x + 1.5, y + 0.7, 0));
    }
    TQ_C_RenderView view(&d, 0);
    TQ_C_GdiDevice device(&d, &view);
    device.SetPenWidth(2);
    view.ZoomExtents();
    view.Zoom(0.9);
    if (!device.RenderToDib(dib, 400, 300))
        return false;
    CBitmap bitmap;
    CPalette palette;
    return dib.CreateBitmap(bitmap, palette);
}

double Milliseconds(int extra, bool solid, int runs) {
    TQ_C_Dib dib;
    Picture(extra, solid, dib); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        if (!Picture(extra, solid, dib)) {
            std::fprintf(stderr, "no picture\n");
            std::exit(1);
        }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / runs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        TQ_C_Dib dib;
        if (!Picture(0, false, dib) || !WriteBmp(dib, argv[1]))
            return 1;
    }
    std::printf("hatched box section, 400 x 300:  %8.3f ms\n", Milliseconds(0, false, 200));
    std::printf("solid box section, 400 x 300:    %8.3f ms\n", Milliseconds(0, true, 200));
    for (int extra : {1000, 3000, 10000, 30000})
        std::printf("section + %5d entities:         %8.3f ms\n", extra,
                    Milliseconds(extra, false, extra >= 10000 ? 10 : 30));
    return 0;
}
