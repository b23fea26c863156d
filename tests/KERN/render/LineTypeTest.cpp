/*
 * Checks how a dash pattern is fitted to a path and what then reaches the callback. The first
 * tests call the view's LayoutPattern through Layout and compare distances along the path; the
 * later ones draw lines, arcs and circles with line types from the drawing's table and read the
 * recorded segments. Open paths keep the pattern's size and put the remainder at both ends,
 * whereas closed ones stretch the pattern to a whole number of repetitions. A refused layout means
 * that the path is drawn solid.
 */
#include "DrawingFixture.h"

#include "KERN/GEOM2/TQ_Arc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace draw_test;

const double kPi = 3.14159265358979323846;

// Kind 1 is a dash and kind 0 a dot. Both positions are distances from the start of the path, and
// they are equal for a dot.
struct Piece {
    int kind;
    double start, end;
};

// The layout of a pattern on a path, or nothing when the path is drawn solid.
bool Layout(const TQ_C_RenderView& view, double length, std::initializer_list<double> dashes,
            double patternLength, bool closed, std::vector<Piece>& out, double scale = 1.0) {
    TQ_C_Array<double> elements(0, 128);
    for (double d : dashes)
        elements.Append(d);
    TQ_C_PatternPieceArray pieces(0, 128);
    out.clear();
    // The list was emptied before the call, so a refused layout leaves no pieces of an earlier
    // case behind.
    if (!view.LayoutPattern(length, scale, patternLength, elements, closed, pieces))
        return false;
    for (std::uint32_t i = 0; i < pieces.count; ++i)
        out.push_back({pieces.data[i].kind, pieces.data[i].start, pieces.data[i].end});
    return true;
}

void ExpectPieces(const std::vector<Piece>& got, const std::vector<Piece>& want, const char* what) {
    // An ASSERT in a helper leaves the helper and not the test. It stands first because the loop
    // indexes both lists by the size of one.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << what << " piece " << i;
        EXPECT_NEAR(got[i].start, want[i].start, 1e-9) << what << " piece " << i;
        EXPECT_NEAR(got[i].end, want[i].end, 1e-9) << what << " piece " << i;
    }
}

TEST(TQLineType, OpenLayoutsCentreThePattern) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    // Thirteen gaps of 2.5 and twelve whole dashes of 5 take 92.5 of the 100 units. The remaining
    // 7.5 is split into a dash of 3.75 at each end, so the path begins and ends drawn.
    std::vector<Piece> dashes100 = {{1, 0, 3.75}};
    for (int i = 0; i < 12; ++i)
        dashes100.push_back({1, 6.25 + 7.5 * i, 11.25 + 7.5 * i});
    dashes100.push_back({1, 96.25, 100});
    // Dots keep their 2.5 spacing in the middle and the outer gaps take up the rest: on 11 units
    // the gaps are 3, 2.5, 2.5 and 3. On 14 units the dash of 6 sits centred from 4 to 10, with
    // gaps of 4 in place of 2. A path too short for the pattern gets one full dash, or a dot at
    // each end.
    struct Case {
        const char* what;
        double length;
        // An initializer_list only refers to its numbers, which live as long as the cases array; a
        // Case copied somewhere longer-lived would refer to dead storage.
        std::initializer_list<double> dashes;
        double patternLength;
        std::vector<Piece> pieces;
    } cases[] = {
        {"dash-gap on 100", 100, {5, -2.5}, 7.5, dashes100},
        {"dash-gap on 10", 10, {5, -2.5}, 7.5, {{1, 0, 3.75}, {1, 6.25, 10}}},
        {"short path", 5, {5, -2.5}, 7.5, {{1, 0, 5}}},
        {"dots on 10",
         10,
         {0, -2.5},
         2.5,
         {{0, 0, 0}, {0, 2.5, 2.5}, {0, 5, 5}, {0, 7.5, 7.5}, {0, 10, 10}}},
        {"dots on 11",
         11,
         {0, -2.5},
         2.5,
         {{0, 0, 0}, {0, 3, 3}, {0, 5.5, 5.5}, {0, 8, 8}, {0, 11, 11}}},
        {"dots on 3", 3, {0, -2.5}, 2.5, {{0, 0, 0}, {0, 3, 3}}},
        {"dot-dash on 14", 14, {0, -2, 6, -2}, 10, {{0, 0, 0}, {1, 4, 10}, {0, 14, 14}}},
    };
    for (const Case& c : cases) {
        std::vector<Piece> got;
        ASSERT_TRUE(Layout(view, c.length, c.dashes, c.patternLength, false, got)) << c.what;
        ExpectPieces(got, c.pieces, c.what);
    }
}

TEST(TQLineType, ClosedCircleStretchesThePattern) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    std::vector<Piece> got;
    const double length = 2 * kPi * 10;
    ASSERT_TRUE(Layout(view, length, {15, -5}, 20, true, got));
    // The circumference of 62.83 holds 3.14 patterns of 20, so three are used and stretched by
    // 62.83 / 60 = 1.047. That makes the dash 15.708 long.
    const double stretch = length / 60.0;
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].start, i * 20 * stretch, 1e-9);
        EXPECT_NEAR(got[i].end - got[i].start, 15 * stretch, 1e-9);
    }
    EXPECT_NEAR(got[0].end, 15.708, 1e-3);
    EXPECT_NEAR(got[3].start, length, 1e-9); // the fourth begins where the first did
}

TEST(TQLineType, PathsDrawnSolid) {
    TQ_C_Drawing d;
    TQ_C_RenderView view(&d, 0);
    std::vector<Piece> got;
    // Each row breaks one condition. In the repetition row 30000 / 5 = 6000 patterns exceed the
    // limit of 4096; in the gap row one unit is one pixel, so 1.5 is too narrow to show.
    struct Case {
        const char* what;
        double length;
        std::initializer_list<double> dashes;
        double patternLength, scale;
    } cases[] = {
        {"gap below two pixels", 100, {5, -1.5}, 6.5, 1},
        {"too many repetitions", 30000, {3, -2}, 5, 1},
        {"no length", 0, {3, -2}, 5, 1},
        {"no pattern length", 100, {3, -2}, 0, 1},
        {"negative scale", 100, {3, -2}, 5, -1},
        {"no elements", 100, {}, 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Layout(view, c.length, c.dashes, c.patternLength, false, got, c.scale))
            << c.what;
    // In fixed-segment mode small gaps are kept.
    TQ_C_RenderView fixed(&d, 1);
    EXPECT_TRUE(Layout(fixed, 100, {5, -1.5}, 6.5, false, got));
    // Elements that sum to nothing end, bounded by the repetition limit.
    EXPECT_TRUE(Layout(view, 100, {0, 0}, 1, false, got));
    // Two elements for each of at most 4096 repetitions, with a little room for the pieces at the
    // ends.
    EXPECT_LE(got.size(), 2u * 4096u + 4u);
}

TEST(TQLineType, DashedLineSendsItsPieces) {
    TQ_C_Drawing d;
    TQ_C_TabLineType* dashed = AddDashedType(d, "DASHED", {5, -2.5}, 7.5);
    ASSERT_NE(dashed, nullptr);
    TQ_C_TabLineType* single = AddDashedType(d, "SINGLE", {5}, 5);
    ASSERT_NE(single, nullptr);
    d.AddEntity(MakeLine(d, {0, 0, 0}, {0, 10, 0}, dashed));
    d.AddEntity(MakeLine(d, {20, 0, 0}, {20, 10, 0}, single));
    d.AddEntity(MakeLine(d, {30, 0, 0}, {30, 10, 0}));
    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    d.Render(view);
    // The dashed line gives two pieces, the same as the layout on 10 units, and the other two
    // lines give one each.
    ASSERT_EQ(rec.segments.size(), 4u);
    EXPECT_NEAR(rec.segments[0].end.y, 3.75, 1e-9);
    EXPECT_NEAR(rec.segments[1].start.y, 6.25, 1e-9);
    EXPECT_NEAR(rec.segments[1].end.y, 10.0, 1e-9);
    // One element, or none, is solid.
    EXPECT_NEAR(rec.segments[2].end.y, 10.0, 1e-9);
    EXPECT_NEAR(rec.segments[3].end.y, 10.0, 1e-9);

    // The drawing's and the entity's line-type scales multiply.
    d.Header().lineTypeScale = 0.5;
    // The dashed line was added first, so it is entry 0. The stored entity has to be changed,
    // since the drawing does not draw the local one. The factors 0.5 and 2 cancel out, so the
    // first dash must again end at 3.75; using just one of them would move it.
    auto* first = static_cast<TQ_C_EntLine*>(d.Entities()[0]);
    first->lineTypeScale = 2.0;
    Recorder same;
    same.Install(view);
    d.Render(view);
    EXPECT_NEAR(same.segments[0].end.y, 3.75, 1e-9);
}

TEST(TQLineType, DotsAreZeroLengthSegments) {
    TQ_C_Drawing d;
    TQ_C_TabLineType* dotted = AddDashedType(d, "DOT", {0, -2.5}, 2.5);
    d.AddEntity(MakeLine(d, {0, 0, 0}, {10, 0, 0}, dotted));
    TQ_C_RenderView view(&d, 0);
    Recorder rec;
    rec.Install(view);
    d.Render(view);
    // Ten units with a dot every 2.5 give dots at 0, 2.5, 5, 7.5 and 10. They still arrive as
    // segments, so a receiver must cope with equal end points.
    ASSERT_EQ(rec.segments.size(), 5u);
    for (const Recorder::Segment& s : rec.segments)
        EXPECT_EQ(s.start.x, s.end.x);
}

TEST(TQLineType, DashedCircleAndArc) {
    TQ_C_Drawing d;
    TQ_C_TabLineType* dashed = AddDashedType(d, "LONG", {15, -5}, 20);
    d.AddEntity(MakeArc(d, {0, 0, 0}, 10.0, 0.0, 2 * kPi, dashed));
    TQ_C_RenderView view(&d, 1); // fixed segments: 256 per turn
    Recorder rec;
    rec.Install(view);
    d.Render(view);
    // Four dashes of 0.25 turn each (stretched 15 of 60): 64 segments each.
    ASSERT_EQ(rec.segments.size(), 4u * 64u);
    EXPECT_NEAR(rec.segments[0].start.x, 10.0, 1e-9);
    EXPECT_NEAR(rec.segments[0].start.y, 0.0, 1e-9);
    // Segment 63 is the last of the first dash, which spans a quarter turn and so ends at 90
    // degrees. The gap of 5 in 60 is a twelfth of a turn, or 30 degrees, which puts the start of
    // segment 64 at 120.
    const double a = std::atan2(rec.segments[63].end.y, rec.segments[63].end.x);
    EXPECT_NEAR(a, kPi / 2, 1e-9);
    // The first gap follows: the second dash begins a third of a quarter later.
    const double b = std::atan2(rec.segments[64].start.y, rec.segments[64].start.x);
    EXPECT_NEAR(b, kPi / 2 + kPi / 6, 1e-9);
}

} // namespace
