/*
 * Covers the view that stands between a drawing and its callback: the colour table, the window and
 * zoom, arc subdivision, the sequence of callback codes, skipping of entities, and clipping. Most
 * tests fill a drawing, install a Recorder on a view, render, and compare what was recorded;
 * others call the view or the clipping functions directly. The window, the clip mode and the
 * callback belong to the view and persist between renderings, so the order of zooming, adding
 * entities and installing a recorder matters in several tests.
 */
#include "DrawingFixture.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/render/TQ_Clip.h"
#include "KERN/render/TQ_Colors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace draw_test;

const double kPi = 3.14159265358979323846;

TEST(TQColors, TableValues) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    // Splits a packed colour with red in the lowest byte, then green and blue, so that the
    // expected values can be written in the usual order.
    auto rgb = [](std::uint32_t v) {
        return std::vector<int>{int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)};
    };
    EXPECT_EQ(view.GetColor(7), 0u);
    EXPECT_EQ(rgb(view.GetColor(1)), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(view.GetColor(250)), (std::vector<int>{75, 75, 75}));
    // Index 0 and indices above 255 have no table colour and give black instead of reading outside
    // the table.
    EXPECT_EQ(view.GetColor(0), 0u);
    EXPECT_EQ(view.GetColor(300), 0u);
    // On the white background of a reset view, white (255) is swapped for black.
    EXPECT_EQ(rgb(view.GetBackground()), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(view.GetColor(255), 0u);
    EXPECT_EQ(rgb(TQ_IndexColor(255)), (std::vector<int>{255, 255, 255}));

    // Index 251 has the same components as index 8, which the background check further down
    // depends on. A negative index gives black.
    struct Case {
        int index;
        std::vector<int> rgb;
    } cases[] = {
        {2, {255, 255, 0}}, {3, {0, 255, 0}},       {4, {0, 255, 255}},   {5, {0, 0, 255}},
        {6, {255, 0, 255}}, {8, {107, 107, 107}},   {9, {179, 179, 179}}, {10, {255, 0, 0}},
        {12, {167, 39, 0}}, {251, {107, 107, 107}}, {-1, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rgb(TQ_IndexColor(c.index)), c.rgb) << c.index;
    // The quantisation steps of a component.
    EXPECT_EQ(TQ_QuantizeComponent(1.0), 255);
    EXPECT_EQ(TQ_QuantizeComponent(0.0), 0);
    // One half becomes 131 and not 127 or 128: components are moved to fixed steps, not scaled
    // evenly over 0 to 255.
    EXPECT_EQ(TQ_QuantizeComponent(0.5), 131);

    // Colour 7 as background is black, so entities in colour 7 turn white and remain visible.
    view.SetBackground(7);
    EXPECT_EQ(view.GetBackground(), 0u);
    EXPECT_EQ(rgb(view.GetColor(7)), (std::vector<int>{255, 255, 255}));
    // The swap compares colour values, not indices: 8 and 251 are the same grey, so both would
    // vanish on this background and both become black.
    view.SetBackground(251);
    EXPECT_EQ(view.GetColor(8), 0u);
    EXPECT_EQ(view.GetColor(251), 0u);
    view.SetBackground(0); // outside 1 to 255: nothing changes
    EXPECT_EQ(view.GetColor(251), 0u);
}

TEST(TQRenderView, ZoomExtents) {
    TQ_C_Drawing empty;
    TQ_C_RenderView view(&empty, 0);
    // An empty drawing has no extent, so the default window applies: height 9 with its lower left
    // corner at the origin. The centre x is half the width, 9 x 1.387409 / 2 = 6.243341.
    view.ZoomExtents();
    EXPECT_DOUBLE_EQ(view.Vport().viewHeight, 9.0);
    EXPECT_DOUBLE_EQ(view.Vport().aspect, 1.387409);
    EXPECT_DOUBLE_EQ(view.Vport().viewCentre.x, 6.243341);
    EXPECT_DOUBLE_EQ(view.Vport().viewCentre.y, 4.5);

    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 0, 0}));
    // A horizontal line has no height to form an aspect from. The aspect therefore stays as it was
    // and the height is derived from the width, 10 / 1.387409, so that the line just fits.
    TQ_C_RenderView flat(&d, 0);
    flat.ZoomExtents();
    EXPECT_DOUBLE_EQ(flat.Vport().viewCentre.x, 5.0);
    EXPECT_DOUBLE_EQ(flat.Vport().viewCentre.y, 0.0);
    EXPECT_DOUBLE_EQ(flat.Vport().aspect, 1.387409);
    EXPECT_DOUBLE_EQ(flat.Vport().viewHeight, 10.0 / 1.387409);

    TQ_C_Drawing box;
    // The extent is 8 wide and 4 high. Both sides are non-zero, so the aspect is taken from them
    // as 2 and the window equals the extent.
    box.AddEntity(MakeLine(box, {-2, 1, 0}, {6, 5, 0}));
    TQ_C_RenderView v(&box, 0);
    v.ZoomExtents();
    EXPECT_DOUBLE_EQ(v.Vport().viewHeight, 4.0);
    EXPECT_DOUBLE_EQ(v.Vport().aspect, 2.0);
    EXPECT_DOUBLE_EQ(v.Window().min.x, -2.0);
    EXPECT_DOUBLE_EQ(v.Window().max.y, 5.0);

    // A vertical line keeps the aspect and takes its height.
    TQ_C_Drawing upright;
    upright.AddEntity(MakeLine(upright, {3, 0, 0}, {3, 8, 0}));
    TQ_C_RenderView u(&upright, 0);
    u.ZoomExtents();
    EXPECT_DOUBLE_EQ(u.Vport().viewHeight, 8.0);
    EXPECT_DOUBLE_EQ(u.Vport().viewCentre.x, 3.0);
    EXPECT_DOUBLE_EQ(u.Vport().viewCentre.y, 4.0);
}

TEST(TQRenderView, ZoomFactor) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    // A fresh view is 9 high and the factor divides: 9 / 0.9 = 10. Factors below 1 therefore show
    // more of the drawing.
    view.Zoom(0.9);
    EXPECT_DOUBLE_EQ(view.Vport().viewHeight, 10.0);
    // Zero and negative factors are ignored, which prevents a division by zero and a window turned
    // inside out.
    view.Zoom(0.0);
    EXPECT_DOUBLE_EQ(view.Vport().viewHeight, 10.0);
    view.Zoom(-3.0);
    EXPECT_DOUBLE_EQ(view.Vport().viewHeight, 10.0);
    // 10 / 1e9 would be 1e-8, so the height stops at its lower limit of 2e-5. The window is
    // checked too, because it has to follow the height.
    view.Zoom(1e9);
    EXPECT_DOUBLE_EQ(view.Vport().viewHeight, 2e-5);
    EXPECT_NEAR(view.Window().max.y - view.Window().min.y, 2e-5, 1e-15);
}

TEST(TQRenderView, ArcSegments) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    // The count is 0.4 x sqrt(100 x radius), held between 10 and 256. Radius 25 gives 0.4 x 50 =
    // 20, radius 1 would give 4 and is raised to 10, and radius 10000 would give 400 and is cut to
    // 256.
    struct Case {
        double radius;
        short n;
    } cases[] = {{1, 10}, {10000, 256}, {100, 40}, {0, 10}, {25, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(view.ArcSegments(c.radius), c.n) << c.radius;
    // The factor enters under the root, so four times the factor doubles the 40 segments to 80.
    view.SetPixelFactor(4.0);
    EXPECT_EQ(view.ArcSegments(100), 80);
    TQ_C_RenderView fixed(&d, 1);
    EXPECT_EQ(fixed.ArcSegments(1), 256);
}

TEST(TQRenderView, PassProtocolAndCounter) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {0, 0, 0}, {1, 0, 0}));
    d.AddEntity(MakeLine(d, {0, 1, 0}, {1, 1, 0}));
    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    EXPECT_TRUE(d.Render(view));
    // Code 6 opens a pass, 1 is a segment and 7 closes the pass. The counter is 0 at the opening,
    // rises with each entity and keeps its last value at the close.
    EXPECT_EQ(rec.codes, (std::vector<int>{6, 1, 1, 7}));
    EXPECT_EQ(rec.counters, (std::vector<std::int32_t>{0, 1, 2, 2}));

    // A callback that answers false stops the drawing after the entity.
    Recorder stopper;
    // The opening call counts as well, so the second call, the first line, is the one answered
    // with false. The second line is not sent, but the closing 7 still arrives, so a receiver can
    // finish its work even when it stops early.
    stopper.stopAfter = 2;
    stopper.Install(view);
    EXPECT_FALSE(d.Render(view));
    EXPECT_EQ(stopper.codes, (std::vector<int>{6, 1, 7}));

    // Without a callback every emitter answers true.
    view.SetCallback(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(d.Render(view));
}

TEST(TQRenderView, SkippedEntitiesDoNotStopTheDrawing) {
    TQ_C_Drawing d;
    TQ_C_TabLayer frozen;
    frozen.Init("FROZEN", d.NextHandle(), TQ_C_Handle(), TQ_C_XDataList(), 1, -1);
    // This layer has a normal colour and is hidden by the flag 1 given to Init. The other layer
    // has flag 0 and is off because its colour is negative, so each test layer has a single reason
    // to be skipped.
    frozen.SetLayer(d.FindLineType("CONTINUOUS"), TQ_C_Handle(), 3);
    TQ_C_TabLayer off;
    off.Init("OFF", d.NextHandle(), TQ_C_Handle(), TQ_C_XDataList(), 0, -1);
    off.SetLayer(d.FindLineType("CONTINUOUS"), TQ_C_Handle(), -3);
    TQ_C_TabLayer* frozenLayer = d.AddLayer(frozen, false, false);
    TQ_C_TabLayer* offLayer = d.AddLayer(off, false, false);
    ASSERT_TRUE(frozenLayer && offLayer);

    TQ_C_EntLine invisible = MakeLine(d, {0, 0, 0}, {1, 0, 0});
    invisible.flags |= TQ_C_Entity::FLAG_INVISIBLE;
    TQ_C_EntLine suppressed = MakeLine(d, {0, 0, 0}, {1, 0, 0});
    suppressed.flags |= TQ_C_Entity::FLAG_SUPPRESSED;
    TQ_C_EntLine onFrozen = MakeLine(d, {0, 0, 0}, {1, 0, 0});
    onFrozen.layer = frozenLayer;
    TQ_C_EntLine onOff = MakeLine(d, {0, 0, 0}, {1, 0, 0});
    onOff.layer = offLayer;
    for (const TQ_C_EntLine* e : {&invisible, &suppressed, &onFrozen, &onOff})
        ASSERT_NE(d.AddEntity(*e), nullptr);
    // The visible line is added last: it is reached only if none of the four skipped entities ends
    // the loop. Its y of 5 tells it apart from the others, which lie at 0.
    d.AddEntity(MakeLine(d, {0, 5, 0}, {1, 5, 0}));

    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    EXPECT_TRUE(d.Render(view));
    ASSERT_EQ(rec.segments.size(), 1u);
    EXPECT_EQ(rec.segments[0].start.y, 5.0);
}

TEST(TQRenderView, ColoursAndLineTypesResolve) {
    TQ_C_Drawing d;
    TQ_C_TabLineType* dashed = AddDashedType(d, "DASHED", {5, -2.5}, 7.5);
    TQ_C_TabLayer red;
    red.Init("RED", d.NextHandle(), TQ_C_Handle(), TQ_C_XDataList(), 0, -1);
    red.SetLayer(dashed, TQ_C_Handle(), 1);
    TQ_C_TabLayer* layer = d.AddLayer(red, false, false);
    ASSERT_NE(layer, nullptr);
    TQ_C_RenderView view(&d, 0);
    TQ_C_EntLine line = MakeLine(d, {0, 0, 0}, {1, 0, 0});
    line.layer = layer;
    struct Case {
        // 256 takes the colour of the layer, here 1, and 0 resolves to 7 at the top level. Other
        // numbers stand for themselves, including 255, since the swap against the background
        // happens later in GetColor.
        std::int16_t colour, resolved;
    } cases[] = {{256, 1}, {0, 7}, {3, 3}, {255, 255}};
    for (const Case& c : cases)
        EXPECT_EQ(view.ResolveColor(line, c.colour), c.resolved) << c.colour;
    line.lineType = &d.ByLayer();
    EXPECT_EQ(view.ResolveLineType(line), dashed);
    line.lineType = &d.ByBlock();
    // By-layer is replaced with the layer's type, but by-block comes back unchanged, so a caller
    // has to be ready to receive that placeholder.
    EXPECT_EQ(view.ResolveLineType(line), &d.ByBlock());
}

TEST(TQRenderView, ClipModeDecidesWhatLeavesTheWindow) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 10, 0}));
    TQ_C_RenderView view(&d, 0);
    // The window is fitted while the drawing holds just the diagonal, which fixes it at 0 to 10 in
    // both directions. Zooming after the next two lines are added would take them in and leave
    // nothing to clip.
    view.ZoomExtents();
    d.AddEntity(MakeLine(d, {-30, 0, 0}, {-20, 5, 0})); // left of the window
    d.AddEntity(MakeLine(d, {-5, 5, 0}, {15, 5, 0}));   // across it

    Recorder rec;
    rec.Install(view);
    view.SetClipMode(1);
    d.Render(view);
    // The line to the left disappears without a callback, and the crossing one is cut at x = 0 and
    // x = 10.
    ASSERT_EQ(rec.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(rec.segments[1].start.x, 0.0);
    EXPECT_DOUBLE_EQ(rec.segments[1].end.x, 10.0);

    TQ_C_Extent all;
    // Computing the extents must see the geometry outside the window as well, hence the -30,
    // although the view is in clip mode 1.
    ASSERT_TRUE(view.ComputeExtents(all));
    EXPECT_DOUBLE_EQ(all.min.x, -30.0);
    // The collector was only lent: the recorder and the clip mode are back.
    EXPECT_EQ(view.ClipMode(), 1);
    EXPECT_EQ(view.CallbackContext(), &rec);
}

TEST(TQClip, Segments) {
    const TQ_C_Extent w(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 10, 0));
    // The last two points are the expected ends after clipping; they are left empty where the
    // segment misses the window. Steep, flat and diagonal cases go through different borders. The
    // segment from (-5, 0) to (5, 10) follows y = x + 5 and so enters at (0, 5).
    struct Case {
        TQ_C_Vec3 a, b;
        bool inside;
        TQ_C_Vec3 ca, cb;
    } cases[] = {
        {{1, 1, 0}, {9, 9, 0}, true, {1, 1, 0}, {9, 9, 0}},
        {{-5, 5, 0}, {15, 5, 0}, true, {0, 5, 0}, {10, 5, 0}},
        {{5, -5, 0}, {5, 15, 0}, true, {5, 0, 0}, {5, 10, 0}},
        {{-5, -5, 0}, {15, 15, 0}, true, {0, 0, 0}, {10, 10, 0}},
        {{-5, 0, 0}, {5, 10, 0}, true, {0, 5, 0}, {5, 10, 0}},
        {{-5, 20, 0}, {20, 20, 0}, false, {}, {}},
        {{-5, 30, 0}, {30, -5, 0}, false, {}, {}},                  // passes the corner outside
        {{10, 10, 0}, {10, 20, 0}, true, {10, 10, 0}, {10, 10, 0}}, // touches a corner
    };
    for (const Case& c : cases) {
        // The function writes the clipped ends into its arguments, so it gets copies. After a
        // false answer the ends mean nothing and are not compared.
        TQ_C_Vec3 a = c.a, b = c.b;
        ASSERT_EQ(TQ_ClipSegment(w, a, b), c.inside) << c.a.x << "," << c.a.y;
        if (!c.inside)
            continue;
        EXPECT_NEAR(a.x, c.ca.x, 1e-12);
        EXPECT_NEAR(a.y, c.ca.y, 1e-12);
        EXPECT_NEAR(b.x, c.cb.x, 1e-12);
        EXPECT_NEAR(b.y, c.cb.y, 1e-12);
    }
}

TEST(TQClip, Polygons) {
    const TQ_C_Extent w(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 10, 0));
    // This square encloses the window without having a corner in it, so the clipped polygon
    // consists entirely of new points: the window itself, with area 10 x 10.
    TQ_C_PointArray big(0, 8);
    for (TQ_C_Vec3 p :
         {TQ_C_Vec3(-5, -5, 0), TQ_C_Vec3(15, -5, 0), TQ_C_Vec3(15, 15, 0), TQ_C_Vec3(-5, 15, 0)})
        big.TQ_PointArray_Append(p);
    TQ_ClipPolygon(w, big);
    EXPECT_NEAR(big.TQ_PointArray_Area(), 100.0, 1e-9);
    TQ_C_PointArray outside(0, 8);
    for (TQ_C_Vec3 p : {TQ_C_Vec3(20, 0, 0), TQ_C_Vec3(30, 0, 0), TQ_C_Vec3(30, 5, 0)})
        outside.TQ_PointArray_Append(p);
    TQ_ClipPolygon(w, outside);
    // A polygon wholly outside ends up with no points, which is how a caller recognises that
    // nothing is left.
    EXPECT_EQ(outside.count, 0u);
    TQ_C_PointArray half(0, 8);
    for (TQ_C_Vec3 p :
         {TQ_C_Vec3(5, 2, 0), TQ_C_Vec3(15, 2, 0), TQ_C_Vec3(15, 8, 0), TQ_C_Vec3(5, 8, 0)})
        half.TQ_PointArray_Append(p);
    TQ_ClipPolygon(w, half);
    // The part from x = 5 to 10 and y = 2 to 8 remains: 5 x 6 = 30.
    EXPECT_NEAR(half.TQ_PointArray_Area(), 30.0, 1e-9);
}

TEST(TQRenderView, PolygonSetThatClipsToNothingSendsNothing) {
    TQ_C_Drawing d;
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 10, 0}));
    d.AddEntity(MakeHatch(d, {RectLoop(50, 50, 60, 60)}, true));
    TQ_C_RenderView view(&d, 0);
    view.ZoomExtents(); // the extent holds the hatch too
    // The window is set by hand to 0 to 10 in both directions, which leaves the hatch at 50 to 60
    // outside. Update has to come before rendering, or clipping would still use the fitted window.
    view.Vport().viewHeight = 10;
    view.Vport().aspect = 1;
    view.Vport().viewCentre.Set(5, 5, 0);
    view.Update();
    Recorder rec;
    rec.Install(view);
    view.SetClipMode(1);
    d.Render(view);
    // No callback is made for the set at all, as opposed to one with empty polygons, so receivers
    // need not handle that case.
    EXPECT_TRUE(rec.polygonSets.empty());
    EXPECT_EQ(rec.segments.size(), 1u);
}

TEST(TQRenderView, ArcsAreTessellatedInTheirPlane) {
    TQ_C_Drawing d;
    d.AddEntity(MakeArc(d, {0, 0, 0}, 100.0, 0.0, kPi / 2));
    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    d.Render(view);
    // 40 segments per full turn: 10 for the quarter.
    ASSERT_EQ(rec.segments.size(), 10u);
    EXPECT_NEAR(rec.segments.front().start.x, 100.0, 1e-9);
    EXPECT_NEAR(rec.segments.back().end.y, 100.0, 1e-9);
    for (const Recorder::Segment& s : rec.segments)
        EXPECT_NEAR(std::hypot(s.end.x, s.end.y), 100.0, 1e-9);

    // An arc seen from below runs mirrored in x.
    TQ_C_Drawing below;
    TQ_C_EntArc arc = MakeArc(below, {10, 0, 0}, 5.0, 0.0, kPi);
    // With the extrusion pointing down, x in the arc's plane runs against world x. The centre 10
    // lands at -10, the start at 10 + 5 becomes -15 and the end at 10 - 5 becomes -5.
    arc.extrusion.Set(0, 0, -1);
    below.AddEntity(arc);
    TQ_C_RenderView v(&below, 0);
    Recorder r;
    r.Install(v);
    below.Render(v);
    ASSERT_FALSE(r.segments.empty());
    EXPECT_NEAR(r.segments.front().start.x, -15.0, 1e-9);
    EXPECT_NEAR(r.segments.back().end.x, -5.0, 1e-9);

    // A radius of zero draws nothing and lets the drawing go on.
    TQ_C_Drawing dot;
    dot.AddEntity(MakeArc(dot, {0, 0, 0}, 0.0, 0.0, 1.0));
    dot.AddEntity(MakeLine(dot, {0, 0, 0}, {1, 1, 0}));
    TQ_C_RenderView dv(&dot, 0);
    Recorder dr;
    dr.Install(dv);
    // The line after the arc shows that the empty arc counted as success and not as a request to
    // stop.
    EXPECT_TRUE(dot.Render(dv));
    EXPECT_EQ(dr.segments.size(), 1u);
}

TEST(TQRenderView, ThickLinesBecomeFaces) {
    TQ_C_Drawing d;
    TQ_C_EntLine thick = MakeLine(d, {0, 0, 0}, {10, 0, 0});
    thick.thickness = 2.0;
    d.AddEntity(thick);
    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    d.Render(view);
    // A line with thickness is swept upwards into a rectangle and sent as one face, code 3, in
    // place of a segment.
    EXPECT_EQ(rec.codes, (std::vector<int>{6, 3, 7}));
    view.SetClipMode(1);
    view.ZoomExtents();
    // A fresh recorder starts with empty lists, so the indices below count the edges of this
    // second rendering alone.
    Recorder edges;
    edges.Install(view);
    d.Render(view);
    // In clip mode the face's four edges come as segments; seen from above the two upright
    // edges shrink to points.
    ASSERT_EQ(edges.segments.size(), 4u);
    EXPECT_DOUBLE_EQ(edges.segments[0].end.x, 10.0);
    EXPECT_DOUBLE_EQ(edges.segments[1].start.x, edges.segments[1].end.x);
    // The edges go round the face: the bottom one to x = 10, an upright, the top one and the other
    // upright. The top edge keeps z = 2, so clipping in x and y does not flatten the geometry.
    EXPECT_DOUBLE_EQ(edges.segments[2].end.z, 2.0);
}

} // namespace
