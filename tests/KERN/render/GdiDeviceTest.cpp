/*
 * Checks the pixels that a GDI device produces from a drawing. A test fills a drawing, sets the
 * view's window, renders into a device-independent bitmap and compares single pixels or whole
 * buffers. With SetWindow one drawing unit is one pixel, so expected positions follow from the
 * coordinates, with rows counted from the top. The device takes over the view's callback when it
 * is constructed and gives it back when it is destroyed, so it has to be alive during the
 * rendering, and the view has to outlive it.
 */
#include "DrawingFixture.h"

#include "KERN/render/TQ_Dib.h"
#include "KERN/render/TQ_GdiDevice.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace draw_test;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A view whose window is width x height drawing units from the origin, so that a bitmap of
// the same size maps one unit to one pixel.
void SetWindow(TQ_C_RenderView& view, double width, double height) {
    // The window is viewHeight high and viewHeight x aspect wide: for 100 x 50 the aspect is 2 and
    // the centre (50, 25). The fields are written directly, so Update must follow before the
    // view's window agrees with them.
    view.Vport().viewHeight = height;
    view.Vport().aspect = width / height;
    view.Vport().viewCentre.Set(width / 2, height / 2, 0);
    view.Update();
}

int CountColor(const TQ_C_Dib& dib, COLORREF c) {
    int n = 0;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            n += dib.GetPixel(x, y) == c;
    return n;
}

// Sends one point list through the view's callback when drawn.
class PointListEntity : public TQ_C_EntLine {
public:
    // The base line supplies the common entity data, such as layer and colour; its own end points
    // are not drawn, since Draw is replaced.
    PointListEntity(const TQ_C_EntLine& base, std::vector<TQ_C_Vec3> pts, std::int32_t closed)
        : TQ_C_EntLine(base), m_points(std::move(pts)), m_closed(closed) {}
    // Calls the callback directly, past the view's emitters and their clipping, so a callback must
    // be installed. The point array is local and the record only points to it: the receiver has to
    // finish with it before it returns. The callback's answer is passed on and decides whether the
    // drawing continues.
    bool Draw(TQ_C_Drawing&, TQ_C_RenderView& view) const override {
        TQ_C_PointArray points(0, 16);
        for (const TQ_C_Vec3& p : m_points)
            points.TQ_PointArray_Append(p);
        TQ_RecPointList r{7, m_closed, &points};
        return view.Callback()(TQ_PRIM_POINTLIST, &r, this, nullptr, view.CallbackContext());
    }
    // The drawing holds an entity of its own, not the temporary handed to AddEntity. Without this
    // override a clone would be a plain line and the replaced Draw would be lost.
    TQ_C_Entity* Clone() const override { return new PointListEntity(*this); }

private:
    std::vector<TQ_C_Vec3> m_points;
    std::int32_t m_closed;
};

TEST(TQGdiDevice, EmptySizeGivesNoPicture) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 10, 0}));
    TQ_C_RenderView view(&d, 0);
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    // A good rendering comes first, so that the next checks show a refused size discards the old
    // picture instead of leaving it in the bitmap.
    ASSERT_TRUE(device.RenderToDib(dib, 20, 20));
    EXPECT_FALSE(device.RenderToDib(dib, 0, 20));
    EXPECT_FALSE(dib.IsValid());
    EXPECT_FALSE(device.RenderToDib(dib, 20, 0));
    EXPECT_FALSE(device.RenderToDib(dib, -5, 20));
    EXPECT_FALSE(device.RenderToDC(nullptr, 20, 20));
}

TEST(TQGdiDevice, PixelsOfALineAndTheDibLayout) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {10, 10, 0}, {90, 10, 0}));
    d.AddEntity(MakeLine(d, {20, 20, 0}, {20, 40, 0}, nullptr, 1));
    TQ_C_RenderView view(&d, 0);
    // Window and bitmap are both 100 x 50, which makes the scale exactly 1.
    SetWindow(view, 100, 50);
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50));
    EXPECT_DOUBLE_EQ(device.Scale(), 1.0);
    ASSERT_EQ(dib.Width(), 100);
    ASSERT_EQ(dib.Height(), 50);
    EXPECT_EQ(dib.BitCount(), 24);
    EXPECT_EQ(dib.ColorCount(), 0);
    EXPECT_EQ(dib.Header()->biSize, 40u);
    EXPECT_EQ(dib.Header()->biPlanes, 1);
    // A row takes 100 x 3 = 300 bytes, already a multiple of four, so no padding is added: 40
    // bytes of header and 15000 of pixels.
    EXPECT_EQ(dib.Size(), 40u + 300u * 50u);

    // y = 10 maps to row trunc(50 - 10.5) = 39 counted from the top.
    for (int x = 11; x < 90; ++x)
        EXPECT_EQ(dib.GetPixel(x, 39), kBlack) << x;
    EXPECT_EQ(dib.GetPixel(50, 38), kWhite);
    EXPECT_EQ(dib.GetPixel(50, 40), kWhite);
    EXPECT_EQ(dib.GetPixel(95, 39), kWhite);
    // The red line runs from y = 20, row trunc(50 - 20.5) = 29, up to y = 40, row 9. The loop
    // covers rows 10 to 28 and leaves both end pixels open.
    for (int y = 10; y < 29; ++y)
        EXPECT_EQ(dib.GetPixel(20, y), RGB(255, 0, 0)) << y;
    // The three counts must add up to the whole bitmap, so blended shades along the lines would
    // fail here.
    EXPECT_EQ(CountColor(dib, kBlack) + CountColor(dib, RGB(255, 0, 0)) + CountColor(dib, kWhite),
              100 * 50);
}

TEST(TQGdiDevice, PenWidthWidensLines) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {10, 25, 0}, {90, 25, 0}));
    TQ_C_RenderView view(&d, 0);
    SetWindow(view, 100, 50);
    TQ_C_GdiDevice device(&d, &view);
    // A negative width is taken as 0, and the call returns the width now in force.
    EXPECT_EQ(device.SetPenWidth(-2), 0);
    EXPECT_EQ(device.SetPenWidth(2), 2);
    TQ_C_Dib dib;
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50));
    int dark = 0;
    for (int y = 0; y < 50; ++y)
        dark += dib.GetPixel(50, y) == kBlack;
    EXPECT_EQ(dark, 2);
}

TEST(TQGdiDevice, SegmentOnOnePixelStillPaints) {
    TQ_C_Drawing d;
    // Both ends fall on column 30 and row 19, since 50 - 30.5 and 50 - 30.6 truncate alike. GDI's
    // LineTo leaves out its end pixel, so a plain call from a point to itself would paint nothing.
    d.AddEntity(MakeLine(d, {30, 30, 0}, {30.2, 30.1, 0}));
    TQ_C_RenderView view(&d, 0);
    SetWindow(view, 100, 50);
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50));
    EXPECT_EQ(dib.GetPixel(30, 19), kBlack);
    EXPECT_GE(CountColor(dib, kBlack), 1);
}

TEST(TQGdiDevice, PointLists) {
    // A non-zero closed value draws just the outline, while 0 fills the shape as well. The probes
    // sit on column 25: row 39 is the bottom edge at y = 10, and row 30 lies near y = 20, well
    // inside the triangle. A single point paints neither, yet the rendering still succeeds.
    const std::vector<TQ_C_Vec3> triangle = {{10, 10, 0}, {40, 10, 0}, {25, 40, 0}};
    struct Case {
        const char* what;
        std::vector<TQ_C_Vec3> points;
        std::int32_t closed;
        bool outline, filled;
    } cases[] = {
        {"one point", {{10, 10, 0}}, 0, false, false},
        {"outline", triangle, 1, true, false},
        {"filled", triangle, 0, true, true},
    };
    for (const Case& c : cases) {
        TQ_C_Drawing d;
        d.AddEntity(PointListEntity(MakeLine(d, {0, 0, 0}, {1, 1, 0}), c.points, c.closed));
        TQ_C_RenderView view(&d, 0);
        SetWindow(view, 50, 50);
        TQ_C_GdiDevice device(&d, &view);
        TQ_C_Dib dib;
        ASSERT_TRUE(device.RenderToDib(dib, 50, 50)) << c.what;
        EXPECT_EQ(dib.GetPixel(25, 39) == kBlack, c.outline) << c.what; // on the bottom edge
        EXPECT_EQ(dib.GetPixel(25, 30) == kBlack, c.filled) << c.what;  // inside
    }
}

TEST(TQGdiDevice, HatchFillsByTheEvenOddRule) {
    TQ_C_Drawing d;
    // The inner loop covers y from 20 to 30, about rows 19 to 29. Row 25 at x = 50 is therefore
    // enclosed by two loops and stays empty, while row 12 lies above the hole, inside the outer
    // loop alone, and is filled.
    d.AddEntity(MakeHatch(d, {RectLoop(10, 10, 90, 40), RectLoop(30, 20, 70, 30)}, true));
    TQ_C_RenderView view(&d, 0);
    SetWindow(view, 100, 50);
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50));
    EXPECT_EQ(dib.GetPixel(20, 25), kBlack); // in the material
    EXPECT_EQ(dib.GetPixel(50, 25), kWhite); // in the hole
    EXPECT_EQ(dib.GetPixel(5, 25), kWhite);  // outside
    EXPECT_EQ(dib.GetPixel(50, 12), kBlack);
}

TEST(TQGdiDevice, WindowOfOtherProportionsLeavesTheRightPartEmpty) {
    TQ_C_Drawing d;
    d.AddEntity(MakeHatch(d, {RectLoop(0, 0, 10, 20)}, true));
    TQ_C_RenderView view(&d, 0);
    view.ZoomExtents(); // height 20, aspect 0.5
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50));
    // The scale comes from the heights, 50 / 20 = 2.5, so the 10 units of width fill 25 columns.
    // The check for white starts at column 27 to leave room for the pixels at the edge.
    EXPECT_DOUBLE_EQ(device.Scale(), 50.0 / 20.0);
    EXPECT_EQ(dib.GetPixel(10, 25), kBlack);
    for (int x = 27; x < 100; ++x)
        EXPECT_EQ(dib.GetPixel(x, 25), kWhite) << x;
}

TEST(TQGdiDevice, SameDrawingGivesTheSamePixels) {
    // Each call builds its own drawing, view and device, so the second picture cannot profit from
    // pattern lines cached in the first hatch. The window is set after the device is constructed,
    // so the device must read it when it renders.
    auto render = [](TQ_C_Dib& dib) {
        TQ_C_Drawing d;
        TQ_C_EntHatch hatch = MakeHatch(d, {RectLoop(0, 0, 100, 60), RectLoop(5, 5, 95, 55)}, false,
                                        0, {PatternLine(0.785398163, {0, 3, 0})});
        d.AddEntity(hatch);
        d.AddEntity(MakeArc(d, {50, 30, 0}, 20, 0.3, 2.5));
        TQ_C_RenderView view(&d, 0);
        TQ_C_GdiDevice device(&d, &view);
        device.SetPenWidth(2);
        view.ZoomExtents();
        view.Zoom(0.9);
        return device.RenderToDib(dib, 400, 300);
    };
    TQ_C_Dib first, second;
    ASSERT_TRUE(render(first));
    ASSERT_TRUE(render(second));
    ASSERT_EQ(first.Size(), second.Size());
    EXPECT_EQ(std::memcmp(first.Data(), second.Data(), first.Size()), 0);
    // Two empty pictures would also be equal, so this makes sure that something was drawn.
    EXPECT_GT(CountColor(first, kBlack), 1000);

    // Copies and the bitmap made from the DIB hold the same pixels.
    TQ_C_Dib copy = first;
    EXPECT_EQ(std::memcmp(copy.Data(), first.Data(), first.Size()), 0);
    CBitmap bitmap;
    CPalette palette;
    ASSERT_TRUE(first.CreateBitmap(bitmap, palette));
    EXPECT_FALSE(palette.IsCreated()); // 24 bits: no colour table, no palette
    // A grid of 43 x 80 samples stands for the 120000 pixels. The steps of 7 and 5 move the
    // samples across the slanted pattern lines.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 400; x += 5)
            ASSERT_EQ(bitmap.GetPixel(x, y), first.GetPixel(x, y)) << x << "," << y;
    TQ_C_Dib back;
    // Asking for 32 bits still gives 24 here. A row of 400 x 3 = 1200 bytes needs no padding, so
    // the byte comparison meets no filler, and since Size() includes the header, that has to match
    // too.
    ASSERT_TRUE(back.FromBitmap(&bitmap, nullptr, BI_RGB, 32));
    EXPECT_EQ(back.BitCount(), 24);
    EXPECT_EQ(std::memcmp(back.Data(), first.Data(), first.Size()), 0);
}

TEST(TQGdiDevice, BackgroundAndHighlight) {
    TQ_C_Drawing d;
    TQ_C_EntLine line = MakeLine(d, {10, 25, 0}, {90, 25, 0}, nullptr, 1);
    line.flags |= TQ_C_Entity::FLAG_HIGHLIGHTED;
    d.AddEntity(line);
    TQ_C_RenderView view(&d, 0);
    SetWindow(view, 100, 50);
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    // The colour given here fills the bitmap but leaves the view's own background white. Colour 7
    // is therefore still black, which the count below relies on.
    ASSERT_TRUE(device.RenderToDib(dib, 100, 50, RGB(0, 0, 255)));
    EXPECT_EQ(dib.GetPixel(3, 3), RGB(0, 0, 255));
    // Highlighted entities are drawn dotted in colour 7, whatever their own colour.
    int dark = 0, red = 0;
    // The line at y = 25 falls on row 24. Of the 79 columns looked at, more than 10 but not all
    // must be dark, which shows that there are gaps without fixing the dot pattern.
    for (int x = 11; x < 90; ++x) {
        dark += dib.GetPixel(x, 24) == kBlack;
        red += dib.GetPixel(x, 24) == RGB(255, 0, 0);
    }
    EXPECT_EQ(red, 0);
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, 79);
    // Highlighting changes the draw mode for the time of the entity; it must be back at 0 for
    // whatever is drawn next.
    EXPECT_EQ(view.DrawMode(), 0);
}

TEST(TQGdiDevice, DestroyingTheDeviceRestoresTheViewsCallback) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    // The recorder has to be installed before the device is built, because the device saves the
    // callback it finds at that moment.
    Recorder rec;
    rec.Install(view);
    {
        TQ_C_GdiDevice device(&d, &view);
        EXPECT_EQ(view.CallbackContext(), &device);
    }
    EXPECT_EQ(view.Callback(), &Recorder::Callback);
    EXPECT_EQ(view.CallbackContext(), &rec);
}

} // namespace
