// Shape bytes turned into lines and arcs.
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Coordinates come from floating-point scaling and trigonometry, so they are compared within this
// distance, not for equality.
constexpr double kTol = 1e-9;

// What one run of the interpreter leaves behind: the drawn curves, the pen position after the last
// command, and the box around the drawing.
struct Shaped {
    TQ_C_PolyCurve curves;
    TQ_C_Vec3 end;
    TQ_C_Extent extent;
};

// Takes ints so that tables can list values such as 0xFB without narrowing errors; the mask brings
// each down to one byte.
TQ_C_ShapeBytes Def(const std::vector<int>& bytes) {
    TQ_C_ShapeBytes d(0, 128);
    for (int b : bytes)
        d.Append(static_cast<unsigned char>(b & 0xFF));
    return d;
}

// Results go into the caller's r. The tests pass a new Shaped for each run, so counts and extents
// belong to one shape.
void Interpret(const std::vector<int>& bytes, Shaped& r, bool unifont = false,
               bool vertical = false, double scale = 1.0) {
    TQ_C_VecFont::ShapeToCurves(Def(bytes), r.curves, r.end, r.extent, unifont, vertical, scale);
}

// The type check comes before the cast, which is valid for arcs alone. EXPECT is used because
// ASSERT needs a function returning void. The reference points into r, so r must outlive it.
const TQ_C_Arc& ArcAt(const Shaped& r, unsigned i) {
    const TQ_C_Curve* c = r.curves.GetElement(i);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(c->GetType(), TQ_C_Curve::TYPE_ARC);
    return *static_cast<const TQ_C_Arc*>(c);
}

// One row of the command table: the bytes, how to read them, and the expected pen position and
// curve count. The text in what is printed on failure to tell the rows apart.
struct Case {
    const char* what;
    std::vector<int> bytes;
    bool unifont;
    bool vertical;
    double scale;
    double endX, endY;
    unsigned curves;
};

class ShapeCommand : public ::testing::TestWithParam<Case> {};

// End point and count are checked together because a command can go wrong in either: a pen-up move
// must shift the end without adding a curve, and a pop must restore the position without drawing a
// line back.
TEST_P(ShapeCommand, EndsWhereItShouldAndDrawsThatMuch) {
    const Case& c = GetParam();
    Shaped r;
    Interpret(c.bytes, r, c.unifont, c.vertical, c.scale);
    EXPECT_NEAR(r.end.x, c.endX, kTol) << c.what;
    EXPECT_NEAR(r.end.y, c.endY, kTol) << c.what;
    EXPECT_EQ(r.curves.GetElementCount(), c.curves) << c.what;
}

// In a vector byte the high digit is the length and the low digit the direction, so 0x24 is 2 long
// in direction 4, up. Skipping after 14 must also consume the operands, or they would run as
// commands. For code 13, (2, 0) with bulge 127 is an arc, (2, 0) with bulge 0 a line, and (0, 0)
// ends the list without a bulge byte; 0x10 then adds 1, giving x 5 and three curves.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShapeCommand,
    ::testing::Values(
        Case{"vector 0x24 goes up 2", {0x24, 0}, false, false, 1.0, 0, 2, 1},
        Case{"then 0x28 goes left 2", {0x24, 0x28, 0}, false, false, 1.0, -2, 2, 2},
        Case{"vectors take the scale", {0x24, 0x28, 0}, false, false, 2.5, -5, 5, 2},
        Case{"pen up moves without drawing", {2, 0x24, 1, 0x20, 0}, false, false, 1.0, 2, 2, 1},
        Case{"code 4 multiplies the scale", {4, 3, 0x10, 0}, false, false, 1.0, 3, 0, 1},
        Case{"code 3 divides the scale", {3, 2, 0x20, 0}, false, false, 1.0, 1, 0, 1},
        Case{"a factor of 0 leaves the scale", {3, 0, 4, 0, 0x10, 0}, false, false, 1.0, 1, 0, 1},
        Case{"code 8 moves by signed bytes", {8, 0xFB, 3, 0}, false, false, 1.0, -5, 3, 1},
        Case{"code 9 runs to (0,0)", {9, 1, 1, 2, 0, 0, 0, 0x10, 0}, false, false, 1.0, 4, 1, 3},
        Case{"code 0 ends the shape", {0x10, 0, 0x10}, false, false, 1.0, 1, 0, 1},
        Case{"the end of the bytes ends it too", {0x10, 0x10}, false, false, 1.0, 2, 0, 2},
        Case{"pop returns without drawing", {5, 0x20, 6, 0x14, 0}, false, false, 1.0, 0, 1, 2},
        Case{"pop of an empty stack does nothing", {6, 0x10, 0}, false, false, 1.0, 1, 0, 1},
        Case{"a fifth push is ignored",
             {5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 6, 6, 6, 6, 6, 0x14, 0},
             false,
             false,
             1.0,
             0,
             1,
             6},
        Case{"a sub-shape of a shape file takes one byte",
             {7, 0x20, 0x10, 0},
             false,
             false,
             1.0,
             1,
             0,
             1},
        Case{"a sub-shape of a unifont takes two",
             {7, 0x20, 0x30, 0x10, 0},
             true,
             false,
             1.0,
             1,
             0,
             1},
        Case{"14 skips a vector in horizontal text",
             {14, 0x20, 0x10, 0},
             false,
             false,
             1.0,
             1,
             0,
             1},
        Case{"14 lets it run in vertical text", {14, 0x20, 0x10, 0}, false, true, 1.0, 3, 0, 2},
        Case{"14 skips a displacement and its operands",
             {14, 8, 5, 5, 0x10, 0},
             false,
             false,
             1.0,
             1,
             0,
             1},
        Case{"14 skips a whole repeated command",
             {14, 9, 1, 1, 2, 2, 0, 0, 0x10, 0},
             false,
             false,
             1.0,
             1,
             0,
             1},
        Case{"14 skips a pen-up", {14, 2, 0x10, 0}, false, false, 1.0, 1, 0, 1},
        Case{"14 skips a scale change", {14, 4, 5, 0x10, 0}, false, false, 1.0, 1, 0, 1},
        Case{"14 skips an arc", {14, 10, 1, 0x04, 0x10, 0}, false, false, 1.0, 1, 0, 1},
        Case{"a displacement cut off does nothing", {0x10, 8, 1}, false, false, 1.0, 1, 0, 1},
        Case{"an octant arc cut off does nothing", {0x10, 10, 3}, false, false, 1.0, 1, 0, 1},
        Case{"a fractional arc cut off does nothing",
             {0x10, 11, 0, 0, 0, 1},
             false,
             false,
             1.0,
             1,
             0,
             1},
        Case{"a bulge cut off does nothing", {0x10, 12, 4, 0}, false, false, 1.0, 1, 0, 1},
        Case{"a scale cut off does nothing", {0x10, 3}, false, false, 1.0, 1, 0, 1},
        Case{"a sub-shape cut off does nothing", {0x10, 7, 1}, true, false, 1.0, 1, 0, 1},
        Case{"bulge 0 is a straight line", {12, 4, 0, 0, 0}, false, false, 1.0, 4, 0, 1},
        Case{"code 13 mixes arcs and lines",
             {13, 2, 0, 127, 2, 0, 0, 0, 0, 0x10, 0},
             false,
             false,
             1.0,
             5,
             0,
             3}));

TEST(ShapeVectors, EverySixteenthDirection) {
    // Directions run counter-clockwise from the right. The longer axis takes the full length, so
    // diagonals are not shortened to a circle: direction 1 is (1, 0.5) and direction 2 is (1, 1).
    const double step[16][2] = {{1, 0},  {1, .5},  {1, 1},  {.5, 1},   {0, 1},   {-.5, 1},
                                {-1, 1}, {-1, .5}, {-1, 0}, {-1, -.5}, {-1, -1}, {-.5, -1},
                                {0, -1}, {.5, -1}, {1, -1}, {1, -.5}};
    for (int d = 0; d < 16; ++d) {
        Shaped r;
        // The high digit 4 is the length and d the direction. Length 4 at scale 0.5 is 2, which is
        // why the table is multiplied by 2; direction 3 must end at (1, 2).
        Interpret({0x40 | d, 0}, r, false, false, 0.5);
        EXPECT_NEAR(r.end.x, step[d][0] * 2, kTol) << d;
        EXPECT_NEAR(r.end.y, step[d][1] * 2, kTol) << d;
    }
}

TEST(ShapeVectors, TheExtentHoldsOnlyWhatThePenDrew) {
    Shaped r;
    // The pen moves to (8, 0) while up, draws to (8, 2), then moves down 4 while up and stops at y
    // -2. The expected extent is the end point of the stroke: both y bounds are 2, and its
    // starting point at y 0 is not counted.
    Interpret({2, 0x80, 1, 0x24, 2, 0x4C, 0}, r);
    ASSERT_TRUE(r.extent.valid);
    EXPECT_NEAR(r.extent.min.x, 8, kTol);
    EXPECT_NEAR(r.extent.max.x, 8, kTol);
    EXPECT_NEAR(r.extent.min.y, 2, kTol); // the move down with the pen up is not in it
    EXPECT_NEAR(r.extent.max.y, 2, kTol);
    EXPECT_NEAR(r.end.y, -2, kTol);
}

TEST(ShapeArcs, OctantArcCounterClockwise) {
    // Start octant 1, three octants: 45 to 180 degrees about a centre one radius back.
    Shaped r;
    // The operands are the radius and the octant byte, whose high digit is the start octant and
    // low digit the count. The pen is already on the arc at 45 degrees, so the centre is 2 * (cos
    // 45, sin 45) back from the origin, and three octants of 45 degrees end at 180.
    Interpret({10, 2, 0x13, 0}, r);
    ASSERT_EQ(r.curves.GetElementCount(), 1u);
    const TQ_C_Arc& a = ArcAt(r, 0);
    double s = std::sqrt(2.0);
    EXPECT_NEAR(a.centre.x, -s, 1e-9);
    EXPECT_NEAR(a.centre.y, -s, 1e-9);
    EXPECT_NEAR(a.radius, 2, 1e-12);
    EXPECT_NEAR(a.GetStartAngle(), kPi / 4, 1e-9);
    EXPECT_NEAR(a.GetEndAngle(), kPi, 1e-9);
    EXPECT_NEAR(r.end.x, -s - 2, 1e-9);
    EXPECT_NEAR(r.end.y, -s, 1e-9);
}

TEST(ShapeArcs, OctantArcClockwiseIsStoredCounterClockwise) {
    // 0x93: from 45 degrees clockwise down to -90, kept as the arc from -90 to 45.
    Shaped r;
    // The top bit of 0x93 means clockwise; the rest, 0x13, still reads as octant 1 and three
    // octants.
    Interpret({10, 2, 0x93, 0}, r);
    const TQ_C_Arc& a = ArcAt(r, 0);
    double s = std::sqrt(2.0);
    // Angles are reported between 0 and a full turn, so -90 degrees appears as 270. The pen ends
    // where the stored arc begins: straight below the centre, at y -s - 2.
    EXPECT_NEAR(a.GetStartAngle(), 3 * kPi / 2, 1e-9);
    EXPECT_NEAR(a.GetEndAngle(), kPi / 4, 1e-9);
    EXPECT_NEAR(a.centre.x, -s, 1e-9);
    EXPECT_NEAR(r.end.x, -s, 1e-9);
    EXPECT_NEAR(r.end.y, -s - 2, 1e-9);
}

TEST(ShapeArcs, FractionalArcOffsetsAreSixteenthsOfADegreeStep) {
    // Radius 2 (high 0, low 2), octant byte 0x02: from 0 to 90 degrees, as code 10 would.
    Shaped plain;
    // The operands are start offset, end offset, high and low radius byte, then the octant byte.
    // From angle 0 the centre lies at (-2, 0), and a quarter turn ends above it at (-2, 2).
    Interpret({11, 0, 0, 0, 2, 0x02, 0}, plain);
    EXPECT_NEAR(plain.end.x, -2, 1e-9);
    EXPECT_NEAR(plain.end.y, 2, 1e-9);

    // A start offset of 128 begins half an octant later; an end offset takes one octant off
    // the count and adds its fraction.
    Shaped offset;
    // Offsets count in 256ths of an octant, so 128 is 22.5 degrees. The start becomes 0 + 22.5.
    // For the end, two octants less one give 45 degrees, plus 22.5 makes 67.5.
    Interpret({11, 128, 128, 0, 2, 0x02, 0}, offset);
    const TQ_C_Arc& a = ArcAt(offset, 0);
    double a0 = kPi / 8, a1 = kPi / 4 + kPi / 8;
    EXPECT_NEAR(a.GetStartAngle(), a0, 1e-9);
    EXPECT_NEAR(a.GetEndAngle(), a1, 1e-9);
    // The centre is placed so that the arc's start falls on the pen at the origin; the end is then
    // measured from that centre.
    double cx = -2 * std::cos(a0), cy = -2 * std::sin(a0);
    EXPECT_NEAR(offset.end.x, cx + 2 * std::cos(a1), 1e-9);
    EXPECT_NEAR(offset.end.y, cy + 2 * std::sin(a1), 1e-9);

    // The radius is high * 256 + low.
    Shaped big;
    // High 1 and low 0 make 1 * 256 + 0. Four octants are a half circle, so the pen ends one
    // diameter to the left, at x -512.
    Interpret({11, 0, 0, 1, 0, 0x04, 0}, big);
    EXPECT_NEAR(ArcAt(big, 0).radius, 256, 1e-9);
    EXPECT_NEAR(big.end.x, -512, 1e-6);
}

TEST(ShapeArcs, BulgeOfOneIsAHalfCircle) {
    Shaped r;
    // The operands are the displacement (4, 0) and the bulge, where 127 stands for 1. The arc then
    // rises by half its chord, so a chord of 4 gives radius 2 about the chord's midpoint (2, 0).
    Interpret({12, 4, 0, 127, 0}, r);
    const TQ_C_Arc& a = ArcAt(r, 0);
    EXPECT_NEAR(a.radius, 2, 1e-9);
    EXPECT_NEAR(a.centre.x, 2, 1e-9);
    EXPECT_NEAR(a.centre.y, 0, 1e-9);
    EXPECT_NEAR(r.end.x, 4, 1e-9);
    // Positive bulges turn counter-clockwise: the arc passes below the chord.
    EXPECT_NEAR(a.PointAt(0.5).y, -2, 1e-9);
}

TEST(ShapeExtent, RunsVerticalOnlyCommands) {
    // The vector after 14 runs here, taking the pen to (0, -4) before 0x10 draws to (1, -4).
    // Skipping it as in horizontal text would leave the lowest y at 0.
    TQ_C_Extent e = TQ_C_VecFont::GetShapeExtent(Def({14, 0x4C, 0x10, 0}), false);
    ASSERT_TRUE(e.valid);
    EXPECT_NEAR(e.min.y, -4, kTol);
    EXPECT_NEAR(e.max.x, 1, kTol);
}

} // namespace
