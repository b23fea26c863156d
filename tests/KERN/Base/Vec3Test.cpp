/*
 * Checks the 3D vector, the 4 by 4 matrix and the reduction of angles to one turn. Tables give
 * inputs with hand-worked results, compared by ExpectNear within a small absolute tolerance. The
 * tests fix the conventions that other geometry depends on: positive rotation follows the
 * right-hand rule, a matrix product applies its left factor first, and a full turn is kept as a
 * full turn instead of becoming 0.
 */
#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/Base/TQ_Vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const TQ_C_Vec3& v, double x, double y, double z, double eps = 1e-12) {
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

TEST(TQVec3, BasicArithmetic) {
    TQ_C_Vec3 a(1, 2, 3), b(4, -5, 6), out;
    // The result goes into out and is also returned, so the call can be nested.
    ExpectNear(a.Add(out, b), 5, -3, 9);
    ExpectNear(a.Sub(out, b), -3, 7, -3);
    EXPECT_DOUBLE_EQ(a.Dot(b), 4 - 10 + 18);
    ExpectNear(a.Cross(out, b), 2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4);
    // The third vector is the z axis, so the triple product is the z part of the cross product,
    // -13.
    EXPECT_DOUBLE_EQ(a.Triple(b, TQ_C_Vec3(0, 0, 1)), 1 * -5 - 2 * 4);
    EXPECT_DOUBLE_EQ(TQ_C_Vec3(0, 0, 0).Distance(TQ_C_Vec3(3, 4, 12)), 13.0);
    // The three parts must be worked out before any is stored, or y and z would use the new x.
    a.Cross(a, b); // the result may be written over the operand
    ExpectNear(a, 27, 6, -13);
    a.Negate();
    ExpectNear(a, -27, -6, 13);
    a.AddTo(TQ_C_Vec3(27, 6, -13));
    ExpectNear(a, 0, 0, 0);
    EXPECT_DOUBLE_EQ(TQ_C_Vec3().x + TQ_C_Vec3().y + TQ_C_Vec3().z, 0.0);
}

// A vector of length 1e-7 becomes zero instead of being scaled up, while 2e-6 is still long enough
// to give a unit vector.
TEST(TQVec3, Normalize) {
    struct Case {
        TQ_C_Vec3 in;
        TQ_C_Vec3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{1e-7, 0, 0}, {0, 0, 0}}, {{0, 3, 4}, {0, 0.6, 0.8}},
        {{-2, 0, 0}, {-1, 0, 0}}, {{2e-6, 0, 0}, {1, 0, 0}},
    };
    // Copied, because Normalize changes the vector it is called on.
    for (Case c : cases)
        ExpectNear(c.in.Normalize(), c.out.x, c.out.y, c.out.z);
}

TEST(TQVec3, MoveAlongAndInterpolate) {
    TQ_C_Vec3 p(1, 1, 0);
    p.MoveAlong(TQ_C_Vec3(0, 2, 0), 3.0);
    ExpectNear(p, 1, 4, 0);
    p.MoveAlong(TQ_C_Vec3(0, 0, 0), 3.0);
    ExpectNear(p, 1, 4, 0);
    // The direction is brought to unit length first: (3, 0, 4) becomes (0.6, 0, 0.8), and -5 along
    // it shifts by (-3, 0, -4).
    p.MoveAlong(TQ_C_Vec3(3, 0, 4), -5.0);
    ExpectNear(p, -2, 4, -4);

    struct Case {
        double tx, ty, tz;
        TQ_C_Vec3 expected;
    } cases[] = {
        {0.5, 0.5, 0.0, {4, 6, 8}}, {0.5, 0.5, 1.0, {3, 4, 8}}, {1, 1, 1, {4, 6, 8}},
        {2, 2, 1, {6, 10, 8}},      {-1, 1, 1, {4, 6, 8}},      {0.5, 1, 0.25, {3, 6, 2}},
    };
    for (const Case& c : cases) {
        TQ_C_Vec3 v(4, 6, 8);
        // Each part runs from the argument to the vector: x with 0.5 is 2 + 0.5 * (4 - 2) = 3. A
        // factor of 2 goes beyond, to 6, while a zero or negative factor in the table leaves the
        // whole vector unchanged.
        v.Interpolate(TQ_C_Vec3(2, 2, 0), c.tx, c.ty, c.tz);
        ExpectNear(v, c.expected.x, c.expected.y, c.expected.z);
    }
}

// The angle runs counter-clockwise from a to b as seen from the tip of the normal, so flipping the
// normal turns a quarter into three quarters. Lengths do not matter, and a zero vector gives 0.
TEST(TQVec3, SignedAngleAboutTheNormal) {
    TQ_C_Vec3 z(0, 0, 1);
    struct Case {
        TQ_C_Vec3 a, b, n;
        double expected;
    } cases[] = {
        {{1, 0, 0}, {0, -1, 0}, z, 4.712388980383103},
        {{1, 0, 0}, {0, 1, 0}, z, kPi / 2},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 3 * kPi / 2},
        {{1, 0, 0}, {1, 0, 0}, z, 0.0},
        {{0, 0, 0}, {1, 2, 0}, z, 0.0},
        {{1, 0, 0}, {-1, 0, 0}, z, kPi},
        {{2, 2, 0}, {0, 5, 0}, z, kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.a.SignedAngle(c.b, c.n), c.expected, 1e-11);
}

TEST(TQVec3, RotationSense) {
    struct Case {
        TQ_C_Vec3 p;
        double angle;
        TQ_C_Vec3 centre, axis, expected;
    } cases[] = {
        // Counter-clockwise about +z seen from +z, clockwise about -z.
        {{1, 0, 0}, kPi / 2, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{1, 0, 0}, kPi / 2, {0, 0, 0}, {0, 0, -1}, {0, -1, 0}},
        {{1, 0, 0}, -kPi / 2, {0, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{2, 0, 0}, kPi, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {{2, 0, 5}, kPi / 2, {1, 0, 0}, {0, 0, 7}, {1, 1, 5}},
        // Right-hand rule about the other axes.
        {{0, 1, 0}, kPi / 2, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, kPi / 2, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    // The axis need not have unit length. With axis (0, 0, 7) through (1, 0, 0), the point (2, 0,
    // 5) has offset (1, 0, 5), which turns to (0, 1, 5) and ends at (1, 1, 5).
    for (const Case& c : cases) {
        TQ_C_Vec3 p = c.p;
        p.RotateAbout(c.angle, c.centre, c.axis);
        ExpectNear(p, c.expected.x, c.expected.y, c.expected.z);
    }
    TQ_C_Vec3 p(2, 3, 4);
    // A zero angle must return the point exactly, even with an axis that has no direction.
    p.RotateAbout(0.0, TQ_C_Vec3(1, 1, 1), TQ_C_Vec3(0, 0, 0));
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
    EXPECT_EQ(p.z, 4.0);
}

TEST(TQMatrix4, ProductAppliesTheLeftFactorFirst) {
    TQ_C_Matrix4 m;
    m.Translate(1, 0, 0);
    m.Rotate(kPi / 2, TQ_C_Vec3(0, 0, 1));
    TQ_C_Vec3 p(1, 0, 0);
    p.Transform(m); // moved to (2, 0, 0), then turned to (0, 2, 0)
    ExpectNear(p, 0, 2, 0);

    TQ_C_Matrix4 n;
    n.Rotate(kPi / 2, TQ_C_Vec3(0, 0, 1));
    n.Translate(1, 0, 0);
    TQ_C_Vec3 q(1, 0, 0);
    q.Transform(n); // turned to (0, 1, 0), then moved
    ExpectNear(q, 1, 1, 0);
    // Elements are stored row by row, with the translation in the last row.
    EXPECT_DOUBLE_EQ(n.m[3 * 4 + 0], 1.0);

    TQ_C_Matrix4 copy;
    n.CopyTo(copy);
    // Both factors are the same object, so the product must not overwrite elements it still needs.
    copy.Multiply(copy);
    TQ_C_Vec3 r(1, 0, 0);
    r.Transform(copy); // (1,1,0) turned to (-1,1,0), then moved
    ExpectNear(r, 0, 1, 0);
}

TEST(TQMatrix4, SetAtIgnoresIndexesOutsideTheMatrix) {
    TQ_C_Matrix4 m;
    m.SetAt(4, 0, 9.0);
    m.SetAt(0, -1, 9.0);
    m.SetAt(-1, 2, 9.0);
    // Row and column are checked separately: 2 * 4 + 4 is 12, a valid place in the array that
    // holds the x translation.
    m.SetAt(2, 4, 9.0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.m[i], i % 5 == 0 ? 1.0 : 0.0) << i;
    m.SetAt(3, 1, 7.5);
    EXPECT_EQ(m.m[13], 7.5);
    TQ_C_Vec3 p;
    p.Transform(m);
    ExpectNear(p, 0, 7.5, 0);
    m.SetIdentity();
    EXPECT_EQ(m.m[13], 0.0);
}

TEST(TQNormalizeAngle, ReducesToOneTurnKeepingFullTurns) {
    // Slightly less than 2 pi, and the exact value returned for a full turn.
    const double turn = 6.283185307178;
    struct Case {
        double in;
        double expected;
        double eps;
    } cases[] = {
        {0.0, 0.0, 0.0},
        {2 * kPi, turn, 1e-12},
        {4 * kPi, turn, 1e-12},
        {-2 * kPi, turn, 1e-12},
        {6.283185307179586, turn, 1e-12},
        {2 * kPi + 1e-9, turn, 0.0},
        {-kPi / 2, 4.712388980383103, 1e-11},
        {kPi, kPi, 1e-11},
        {7 * kPi, kPi, 1e-10},
        {-1e-7, 1e-7, 0.0},
        {1e-7, 1e-7, 0.0},
        {-3e-6, turn - 3e-6, 1e-12},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TQ_NormalizeAngle(c.in), c.expected, c.eps) << c.in;
    // Just short of a full turn must not be rounded up to one.
    double below = TQ_NormalizeAngle(2 * kPi - 1e-9);
    EXPECT_LT(below, turn);
    EXPECT_GT(below, turn - 2e-9);
}

} // namespace
