/*
 * Pins down what a hatch entity sends to a renderer and what it keeps for itself. The tests build
 * loops and pattern lines with the fixture's helpers, add the hatch to a drawing and draw it
 * through a view whose callback fills a Recorder, then read back the recorded polygons and
 * segments. Pattern lines are generated at the first draw and stored in the entity the drawing
 * holds, so tests that inspect them work on the pointer AddEntity returns and not on the local
 * hatch.
 */
#include "DrawingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace draw_test;

const double kPi = 3.14159265358979323846;

// Renders a drawing through a view with a recorder and clip mode 1 over a window that holds
// everything.
Recorder RenderAll(TQ_C_Drawing& d) {
    // Zoom divides the window height by its factor, so 0.5 doubles the window that was fitted to
    // the extents. The margin keeps clip mode 1 from cutting geometry that lies right on the edge
    // of the extents.
    TQ_C_RenderView view(&d, 0);
    view.ZoomExtents();
    view.Zoom(0.5);
    Recorder rec;
    rec.Install(view);
    view.SetClipMode(1);
    d.Render(view);
    return rec;
}

TEST(TQHatch, SolidRectangleIsOnePolygonInTheHatchColour) {
    TQ_C_Drawing d;
    ASSERT_NE(d.AddEntity(MakeHatch(d, {RectLoop(0, 0, 4, 2)}, true, 0, {}, 5)), nullptr);
    Recorder rec = RenderAll(d);
    ASSERT_EQ(rec.polygonSets.size(), 1u);
    EXPECT_EQ(rec.polygonColors[0], 5);
    ASSERT_EQ(rec.polygonSets[0].size(), 1u);
    const TQ_C_PointArray& poly = rec.polygonSets[0][0];
    // Four corners and the closing point; the joints are shared.
    ASSERT_EQ(poly.count, 5u);
    EXPECT_EQ(poly.data[0].x, poly.data[4].x);
    EXPECT_EQ(poly.data[2].x, 4.0);
    EXPECT_EQ(poly.data[2].y, 2.0);
    EXPECT_TRUE(rec.segments.empty());
}

TEST(TQHatch, StyleChoosesTheSolidLoops) {
    const std::vector<TQ_C_HatchLoop> plain = {RectLoop(0, 0, 10, 10), RectLoop(3, 3, 7, 7)};
    // The last argument carries the loop's flags: 1 marks an external loop and 16 an outermost
    // one, while the 4 to 5 square has neither. Style 2 keeps flag 1 and so finds nothing in the
    // plain set; style 1 keeps both flags, which gives two of the three loops here.
    const std::vector<TQ_C_HatchLoop> marked = {RectLoop(0, 0, 10, 10, 1), RectLoop(3, 3, 7, 7, 16),
                                                RectLoop(4, 4, 5, 5)};
    struct Case {
        const char* what;
        std::vector<TQ_C_HatchLoop> loops;
        std::int16_t style;
        std::size_t polygons;
    } cases[] = {
        {"ignore, no external loop", plain, 2, 0},
        {"normal fills every loop", plain, 0, 2},
        {"ignore keeps the external loop", marked, 2, 1},
        {"outer keeps external and outermost", marked, 1, 2},
        {"normal", marked, 0, 3},
    };
    for (const Case& c : cases) {
        TQ_C_Drawing d;
        d.AddEntity(MakeHatch(d, c.loops, true, c.style));
        // The extent comes from a line, since a hatch that draws nothing has none.
        d.AddEntity(MakeLine(d, {-1, -1, 0}, {11, 11, 0}));
        Recorder rec = RenderAll(d);
        // When no loop survives the style, no polygon set arrives at all, so index 0 must not be
        // read.
        const std::size_t n = rec.polygonSets.empty() ? 0 : rec.polygonSets[0].size();
        EXPECT_EQ(n, c.polygons) << c.what;
    }
}

TEST(TQHatch, SolidArcLoopFollowsTheCircle) {
    TQ_C_Drawing d;
    TQ_C_HatchLoop disc;
    disc.AddPath(TQ_C_HArcPath({0, 0, 0}, 0.0, 2 * kPi, 100.0, 0));
    d.AddEntity(MakeHatch(d, {disc}, true));
    Recorder rec = RenderAll(d);
    ASSERT_EQ(rec.polygonSets.size(), 1u);
    const TQ_C_PointArray& poly = rec.polygonSets[0][0];
    // Radius 100 outside blocks: 0.4 x sqrt(10000) = 40 segments of the full turn.
    EXPECT_EQ(poly.count, 41u);
    for (std::uint32_t i = 0; i < poly.count; ++i)
        EXPECT_NEAR(std::hypot(poly.data[i].x, poly.data[i].y), 100.0, 1e-9);

    // A clockwise path of a quarter from 0 to 90 degrees runs from 0 to -90 degrees.
    TQ_C_Drawing d2;
    // The wedge runs from the centre to (10, 0), clockwise to (0, -10) and back. The arc states 0
    // to 90 degrees and its last argument 1 flips the sign; without the flip it would end at (0,
    // 10) and the closing line would not join it.
    TQ_C_HatchLoop wedge;
    wedge.AddPath(TQ_C_HLinePath({0, 0, 0}, {10, 0, 0}));
    wedge.AddPath(TQ_C_HArcPath({0, 0, 0}, 0.0, kPi / 2, 10.0, 1));
    wedge.AddPath(TQ_C_HLinePath({0, -10, 0}, {0, 0, 0}));
    TQ_C_EntHatch hatch = MakeHatch(d2, {wedge}, true);
    std::vector<TQ_C_PolyCurve> b = hatch.BuildBoundaries();
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].GetElementCount(), 3u);
    const TQ_C_Curve* arc = b[0].GetElement(1);
    EXPECT_NEAR(arc->GetStartPoint().x, 10.0, 1e-9);
    EXPECT_NEAR(arc->GetStartPoint().y, 0.0, 1e-9);
    EXPECT_NEAR(arc->GetEndPoint().y, -10.0, 1e-9);
    EXPECT_TRUE(b[0].IsConnected(1e-6));
}

TEST(TQHatch, PatternLinesAreComputedOnceAndCloned) {
    TQ_C_Drawing d;
    TQ_C_EntHatch hatch =
        MakeHatch(d, {RectLoop(0, 0, 10, 10)}, false, 0, {PatternLine(0.0, {0, 1, 0})});
    hatch.elevation.z = 2.5;
    auto* stored = static_cast<TQ_C_EntHatch*>(d.AddEntity(hatch));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->generatedFlag);
    Recorder first = RenderAll(d);
    EXPECT_TRUE(stored->generatedFlag);
    // Lines one unit apart over a height of 10 give nine inside the square: lines lying on the
    // bottom and top edges are not among them.
    ASSERT_EQ(stored->generated.size(), 9u);
    EXPECT_EQ(stored->generated[0].start.z, 2.5);
    EXPECT_EQ(first.segments.size(), 9u);

    // The cache is reused: a changed boundary no longer matters.
    stored->loops.SetAt(0, RectLoop(0, 0, 10, 20));
    // Recomputed for the new height of 20, the pattern would have 19 lines.
    Recorder second = RenderAll(d);
    EXPECT_EQ(second.segments.size(), 9u);

    std::unique_ptr<TQ_C_Entity> clone(stored->Clone());
    auto* copy = static_cast<TQ_C_EntHatch*>(clone.get());
    EXPECT_TRUE(copy->generatedFlag);
    EXPECT_EQ(copy->generated.size(), 9u);
    EXPECT_EQ(copy->loops.GetAt(0).Paths().size(), 4u);
    // The clone has path objects of its own, so neither hatch depends on the other's boundary.
    EXPECT_NE(copy->loops.GetAt(0).Paths()[0], stored->loops.GetAt(0).Paths()[0]);
}

TEST(TQHatch, HostileHatchesDrawNothingAndLetTheDrawingGoOn) {
    TQ_C_Drawing d;
    // A pattern far too dense for its boundary, and many pattern lines that are so together.
    d.AddEntity(MakeHatch(d, {RectLoop(0, 0, 1e6, 1e6)}, false, 0, {PatternLine(0.0, {0, 1, 0})}));
    // Each definition alone yields about a dozen lines across the square, but 20000 of them ask
    // for more than 200000, so a limit applied to one definition at a time would not catch this
    // hatch.
    std::vector<TQ_HATCH::TQ_C_HatchSegment> many(20000, PatternLine(0.5, {0, 100, 0}));
    d.AddEntity(MakeHatch(d, {RectLoop(0, 0, 1000, 1000)}, false, 0, many));
    // Degenerate boundaries: no paths, a collapsed loop, an arc of radius zero.
    TQ_C_HatchLoop dot;
    dot.AddPath(TQ_C_HArcPath({5, 5, 0}, 0.0, 2 * kPi, 0.0, 0));
    d.AddEntity(MakeHatch(d, {TQ_C_HatchLoop()}, false, 0, {PatternLine(0.0, {0, 1, 0})}));
    d.AddEntity(MakeHatch(d, {RectLoop(3, 3, 3, 3)}, true));
    d.AddEntity(MakeHatch(d, {dot}, false, 0, {PatternLine(0.0, {0, 1, 0})}));
    d.AddEntity(MakeHatch(d, {dot}, true));
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 10, 0}));

    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    EXPECT_TRUE(d.Render(view));
    // Only the line and the collapsed solid loops come through.
    ASSERT_EQ(rec.segments.size(), 1u);
    EXPECT_EQ(rec.segments[0].end.x, 10.0);
    for (TQ_C_Entity* e : d.Entities()) {
        // The type is checked before the cast because the drawing also holds a line, for which the
        // cast would be invalid.
        if (e->GetType() == 30) {
            EXPECT_TRUE(static_cast<TQ_C_EntHatch*>(e)->generated.empty());
        }
    }
}

TEST(TQHatch, TypeAndDissociate) {
    TQ_C_Drawing d;
    TQ_C_HatchLoop loop = RectLoop(0, 0, 1, 1);
    loop.sources.push_back(TQ_C_Handle(5));
    TQ_C_EntHatch hatch = MakeHatch(d, {loop}, true);
    hatch.associative = 1;
    EXPECT_EQ(hatch.GetType(), 30);
    EXPECT_EQ(hatch.GetTypeMask(), 1u << 30);
    // Dissociate drops the source handles and the associative mark but leaves the four paths, so
    // the hatch keeps its boundary.
    hatch.Dissociate();
    EXPECT_EQ(hatch.associative, 0);
    EXPECT_TRUE(hatch.loops.GetAt(0).sources.empty());
    EXPECT_EQ(hatch.loops.GetAt(0).Paths().size(), 4u);
}

} // namespace
