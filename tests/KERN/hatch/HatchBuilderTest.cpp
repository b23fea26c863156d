#include "DrawingFixture.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/hatch/TQ_HatchBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace draw_test;
using TQ_HATCH::TQ_C_HatchBuilder;
using TQ_HATCH::TQ_C_HatchSegment;

const double kPi = 3.14159265358979323846;

TQ_C_PolyCurve Polygon(std::initializer_list<TQ_C_Vec3> corners) {
    TQ_C_PolyCurve p;
    std::vector<TQ_C_Vec3> v(corners);
    for (std::size_t i = 0; i < v.size(); ++i)
        p.Add(TQ_C_Line(v[i], v[(i + 1) % v.size()]));
    return p;
}

TQ_C_PolyCurve Square(double x0, double y0, double x1, double y1) {
    return Polygon({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

// The segments of a build, ordered by y, then x, each from its smaller x.
std::vector<TQ_C_Line> Build(const TQ_C_PolyCurve& boundary, std::vector<TQ_C_HatchSegment> lines,
                             int mode = 0, bool* tooDense = nullptr, double scale = 1.0,
                             double angle = 0.0) {
    bool dense = false;
    TQ_C_HatchBuilder b(boundary, lines, dense, mode, scale, angle, nullptr, nullptr);
    if (tooDense)
        *tooDense = dense;
    std::vector<TQ_C_Line> out = b.Result();
    std::sort(out.begin(), out.end(), [](const TQ_C_Line& a, const TQ_C_Line& b) {
        if (std::fabs(a.start.y - b.start.y) > 1e-9)
            return a.start.y < b.start.y;
        return a.start.x < b.start.x;
    });
    return out;
}

TEST(TQHatchBuilder, HorizontalFamilyOverASquare) {
    const auto lines = Build(Square(0, 0, 10, 10), {PatternLine(0.0, {0, 1, 0})});
    // One segment from the left to the right edge for each family line strictly inside.
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = double(i + 1);
        EXPECT_NEAR(lines[i].start.y, y, 1e-9);
        EXPECT_NEAR(lines[i].end.y, y, 1e-9);
        EXPECT_NEAR(std::min(lines[i].start.x, lines[i].end.x), 0.0, 1e-9);
        EXPECT_NEAR(std::max(lines[i].start.x, lines[i].end.x), 10.0, 1e-9);
    }
}

TEST(TQHatchBuilder, DashesAlongASpan) {
    // A square 3 wide: one span of length 3 per line, pattern position 0 at the left edge.
    const auto lines = Build(Square(0, 0, 3, 2), {PatternLine(0.0, {0, 1, 0}, {1, -1})});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].start.x, 0.0, 1e-9);
    EXPECT_NEAR(lines[0].end.x, 1.0, 1e-9);
    EXPECT_NEAR(lines[1].start.x, 2.0, 1e-9);
    EXPECT_NEAR(lines[1].end.x, 3.0, 1e-9);

    // The offset along the line shifts the dash phase from one family line to the next.
    const auto shifted = Build(Square(0, 0, 3, 3), {PatternLine(0.0, {0.5, 1, 0}, {1, -1})});
    ASSERT_FALSE(shifted.empty());
    std::vector<double> startsAtY2;
    for (const TQ_C_Line& l : shifted)
        if (std::fabs(l.start.y - 2.0) < 1e-9)
            startsAtY2.push_back(l.start.x);
    // y = 2 is the second family line: its pattern is moved on by 0.5 more than the first.
    ASSERT_FALSE(startsAtY2.empty());
    std::vector<double> startsAtY1;
    for (const TQ_C_Line& l : shifted)
        if (std::fabs(l.start.y - 1.0) < 1e-9)
            startsAtY1.push_back(l.start.x);
    ASSERT_FALSE(startsAtY1.empty());
    EXPECT_NE(startsAtY1, startsAtY2);
}

TEST(TQHatchBuilder, SquareWithAHoleByMode) {
    TQ_C_PolyCurve boundary = Square(0, 0, 10, 10);
    boundary.Add(Square(3, 3, 7, 7));
    const std::vector<TQ_C_HatchSegment> family = {PatternLine(0.0, {0, 10, 0}, {}, {0, 5, 0})};
    // The single family line y = 5 crosses at x = 0, 3, 7 and 10.
    struct Case {
        int mode;
        std::vector<std::pair<double, double>> spans;
    } cases[] = {
        {0, {{0, 3}, {7, 10}}},
        {1, {{0, 10}}},
        {2, {{0, 3}, {7, 10}}},
    };
    for (const Case& c : cases) {
        const auto lines = Build(boundary, family, c.mode);
        ASSERT_EQ(lines.size(), c.spans.size()) << "mode " << c.mode;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].start.y, 5.0, 1e-9);
            EXPECT_NEAR(lines[i].start.x, c.spans[i].first, 1e-9) << "mode " << c.mode;
            EXPECT_NEAR(lines[i].end.x, c.spans[i].second, 1e-9) << "mode " << c.mode;
        }
    }
}

TEST(TQHatchBuilder, SpansEndOnAnArc) {
    // A rectangle 0..10 x 0..10 with a half circle of radius 5 on top (centre (5, 10)).
    TQ_C_PolyCurve boundary;
    boundary.Add(TQ_C_Line({0, 10, 0}, {0, 0, 0}));
    boundary.Add(TQ_C_Line({0, 0, 0}, {10, 0, 0}));
    boundary.Add(TQ_C_Line({10, 0, 0}, {10, 10, 0}));
    boundary.Add(TQ_C_Arc({5, 10, 0}, 0.0, kPi, 5.0));
    const auto lines = Build(boundary, {PatternLine(0.0, {0, 1, 0})});
    ASSERT_EQ(lines.size(), 14u); // y = 1 .. 14
    for (const TQ_C_Line& l : lines) {
        const double y = l.start.y;
        double half = 5.0;
        if (y > 10.0)
            half = std::sqrt(25.0 - (y - 10.0) * (y - 10.0));
        EXPECT_NEAR(std::min(l.start.x, l.end.x), 5.0 - half, 1e-6) << y;
        EXPECT_NEAR(std::max(l.start.x, l.end.x), 5.0 + half, 1e-6) << y;
    }
}

TEST(TQHatchBuilder, RotatedFamilyStaysInsideTheMaterial) {
    // A box section: outer 0..100 x 0..60, inner 5..95 x 5..55, hatched at 45 degrees.
    TQ_C_PolyCurve boundary = Square(0, 0, 100, 60);
    boundary.Add(Square(5, 5, 95, 55));
    const auto lines = Build(boundary, {PatternLine(kPi / 4, {0, 3, 0})});
    ASSERT_GT(lines.size(), 40u);
    for (const TQ_C_Line& l : lines) {
        TQ_C_Vec3 mid((l.start.x + l.end.x) / 2, (l.start.y + l.end.y) / 2, 0);
        const bool inOuter = mid.x > 0 && mid.x < 100 && mid.y > 0 && mid.y < 60;
        const bool inInner = mid.x > 5 && mid.x < 95 && mid.y > 5 && mid.y < 55;
        EXPECT_TRUE(inOuter && !inInner) << mid.x << " " << mid.y;
        TQ_C_Vec3 dir;
        l.end.Sub(dir, l.start);
        EXPECT_NEAR(std::fabs(dir.x), std::fabs(dir.y), 1e-6);
    }
    // The pattern angle and scale of the hatch turn and stretch the family.
    const auto turned =
        Build(Square(0, 0, 10, 10), {PatternLine(0.0, {0, 1, 0})}, 0, nullptr, 2.0, kPi / 2);
    ASSERT_EQ(turned.size(), 4u); // x = 2, 4, 6, 8
    for (const TQ_C_Line& l : turned)
        EXPECT_NEAR(l.start.x, l.end.x, 1e-9);
}

TEST(TQHatchBuilder, TooDensePatternYieldsNothing) {
    bool dense = false;
    auto lines = Build(Square(0, 0, 1000, 1000), {PatternLine(0.0, {0, 0.01, 0})}, 0, &dense);
    EXPECT_TRUE(dense);
    EXPECT_TRUE(lines.empty());
    // The counts of all pattern lines add up.
    std::vector<TQ_C_HatchSegment> many(4, PatternLine(0.0, {0, 0.1, 0}));
    lines = Build(Square(0, 0, 1000, 1000), many, 0, &dense);
    EXPECT_TRUE(dense);
    EXPECT_TRUE(lines.empty());
    lines = Build(Square(0, 0, 1000, 1000), {PatternLine(0.0, {0, 0.1, 0})}, 0, &dense);
    EXPECT_FALSE(dense);
    EXPECT_EQ(lines.size(), 9999u);
}

TEST(TQHatchBuilder, HostilePatternsStayBounded) {
    using Clock = std::chrono::steady_clock;
    const TQ_C_PolyCurve square = Square(0, 0, 10, 10);
    struct Case {
        const char* what;
        TQ_C_HatchSegment line;
        std::size_t atMost;
    } cases[] = {
        // No offset across the family: all its lines coincide and one is walked.
        {"no offset", PatternLine(0.0, {0, 0, 0}, {}, {0, 5, 0}), 1},
        {"no offset, negative tiny", PatternLine(0.0, {0, -1e-9, 0}, {}, {0, 5, 0}), 1},
        // Dashes that sum to zero are drawn solid.
        {"zero dashes", PatternLine(0.0, {0, 1, 0}, {0, 0}), 9},
        {"zero dashes of both signs", PatternLine(0.0, {0, 1, 0}, {0, -0.0}), 9},
        // Gaps only, tiny: the walk is capped.
        {"tiny gaps", PatternLine(0.0, {0, 0, 0}, {-1e-6, -1e-6}, {0, 5, 0}), 0},
        {"tiny dots", PatternLine(0.0, {0, 0, 0}, {0, -2e-6}, {0, 5, 0}),
         TQ_C_HatchBuilder::kMaxLines},
    };
    for (const Case& c : cases) {
        const auto t0 = Clock::now();
        const auto lines = Build(square, {c.line});
        EXPECT_LE(lines.size(), c.atMost) << c.what;
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 10.0) << c.what;
    }
    // The zero-offset line is drawn through its base point.
    const auto single = Build(square, {PatternLine(0.0, {0, 0, 0}, {}, {0, 5, 0})});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(single[0].start.y, 5.0, 1e-9);
}

TEST(TQHatchBuilder, DegenerateBoundariesGiveNoLines) {
    const std::vector<TQ_C_HatchSegment> family = {PatternLine(0.3, {0, 1, 0}, {1, -0.5})};
    struct Case {
        const char* what;
        TQ_C_PolyCurve boundary;
    } cases[] = {
        {"empty", TQ_C_PolyCurve()},
        {"one point", Polygon({{1, 1, 0}, {1, 1, 0}})},
        {"a line there and back", Polygon({{0, 0, 0}, {10, 0, 0}})},
        {"collapsed square", Square(2, 2, 2, 2)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Build(c.boundary, family).empty()) << c.what;
}

TEST(TQHatchBuilder, ProgressMayAbort) {
    struct Count {
        int calls = 0;
    } count;
    auto progress = [](std::uint32_t, bool& abort, void* ctx) {
        auto* c = static_cast<Count*>(ctx);
        if (++c->calls == 3)
            abort = true;
    };
    bool dense = false;
    TQ_C_HatchBuilder b(Square(0, 0, 10, 10), {PatternLine(0.0, {0, 1, 0})}, dense, 0, 1.0, 0.0,
                        progress, &count);
    EXPECT_EQ(count.calls, 3);
    EXPECT_EQ(b.Result().size(), 3u);
}

} // namespace
