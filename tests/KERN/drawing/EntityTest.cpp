/*
 * Checks lines and arcs as entities of a drawing: which property values make them valid, how the
 * drawing stores them and how they turn into geometric curves. A test makes an entity with layer,
 * line type and handle from its drawing, asks IsValid or spoils something, and then offers it to
 * AddEntity, which answers null for an invalid one and otherwise a pointer to its own copy. The
 * last test stands apart and checks the matrix that derives an entity's plane from its extrusion
 * direction.
 */
#include "DrawingFixture.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/drawing/TQ_OcsMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace draw_test;

TEST(TQEntity, DefaultEntityIsNotValid) {
    TQ_C_Drawing d;
    TQ_C_EntLine line;
    // 256 is the highest colour accepted, so the default colour is not what makes the new line
    // invalid.
    EXPECT_EQ(line.color, 256);
    EXPECT_EQ(line.extrusion.z, 1.0);
    EXPECT_EQ(line.thickness, 0.0);
    EXPECT_EQ(line.lineTypeScale, 1.0);
    EXPECT_TRUE(line.IsShown());
    EXPECT_TRUE(line.IsShown2());
    EXPECT_FALSE(line.IsValid(d));
    EXPECT_EQ(d.AddEntity(line), nullptr);
}

TEST(TQEntity, CommonChecks) {
    TQ_C_Drawing d;
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which lets each row carry
        // its own way to spoil an entity.
        void (*spoil)(TQ_C_Entity&);
    } cases[] = {
        {"no handle", [](TQ_C_Entity& e) { e.handle = TQ_C_Handle(); }},
        {"colour above 256", [](TQ_C_Entity& e) { e.color = 257; }},
        {"negative colour", [](TQ_C_Entity& e) { e.color = -1; }},
        {"no layer", [](TQ_C_Entity& e) { e.layer = nullptr; }},
        {"no line type", [](TQ_C_Entity& e) { e.lineType = nullptr; }},
    };
    for (const Case& c : cases) {
        // A new line for each case, found valid before it is spoiled, so that a refusal can be put
        // down to that one change.
        TQ_C_EntLine line = MakeLine(d, {0, 0, 0}, {1, 0, 0});
        ASSERT_TRUE(line.IsValid(d));
        c.spoil(line);
        EXPECT_FALSE(line.IsValid(d)) << c.what;
        EXPECT_EQ(d.AddEntity(line), nullptr) << c.what;
    }
    EXPECT_TRUE(d.Entities().empty());
}

TEST(TQEntity, FlagsFromCommonProperties) {
    TQ_C_Drawing d;
    // Four switches end the argument list, and the first counts the other way round: false, true,
    // true, true sets all four bits, 1 + 2 + 4 + 8 = 15, while true, false, false, false further
    // down sets none.
    TQ_C_EntLine line(d.FindLayer("0"), d.FindLineType("CONTINUOUS"), d.NextHandle(),
                      TQ_C_XDataList(), kUp, 3, 0.0, 1.0, false, true, true, true);
    EXPECT_EQ(line.flags, 1 | 2 | 4 | 8);
    EXPECT_FALSE(line.IsShown());
    EXPECT_FALSE(line.IsShown2());
    TQ_C_XDataList bad;
    // A lone opening brace makes the list invalid. The constructor has no result to report that
    // with, so the entity is built and simply carries no extended data.
    bad.Add(TQ_C_XData::Control('{'));
    TQ_C_EntLine dropped(d.FindLayer("0"), d.FindLineType("CONTINUOUS"), d.NextHandle(), bad, kUp,
                         3, 0.0, 1.0, true, false, false, false);
    EXPECT_TRUE(dropped.XData().IsEmpty());
    EXPECT_EQ(dropped.flags, 0);
}

TEST(TQEntity, ArcRadiusMustNotBeNegative) {
    TQ_C_Drawing d;
    // A radius of zero is still valid; the limit lies below it.
    TQ_C_EntArc arc = MakeArc(d, {0, 0, 0}, 0.0, 0.0, 1.0);
    EXPECT_TRUE(arc.IsValid(d));
    arc.radius = -1.0;
    EXPECT_FALSE(arc.IsValid(d));
    EXPECT_EQ(d.AddEntity(arc), nullptr);
}

TEST(TQEntity, AddedEntityIsAnOwnedCopy) {
    TQ_C_Drawing d;
    TQ_C_XDataList xd;
    xd.Add(TQ_C_XData::Text("kontur"));
    TQ_C_EntLine line = MakeLine(d, {0, 0, 0}, {5, 0, 0});
    line.SetXData(xd);
    TQ_C_Entity* stored = d.AddEntity(line);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &line);
    // Changes the original after it was added. The stored line must keep its end point and its own
    // extended data.
    line.SetPoints({9, 9, 9}, {9, 9, 9});
    line.SetXData(TQ_C_XDataList());
    auto* copy = static_cast<TQ_C_EntLine*>(stored);
    EXPECT_EQ(copy->end.x, 5.0);
    ASSERT_EQ(copy->XData().GetCount(), 1u);
    EXPECT_STREQ(copy->XData().GetAt(0).GetString().c_str(), "kontur");
    EXPECT_EQ(d.FindEntity(line.handle), stored);
    // The layer is not duplicated with the entity: the copy points to the drawing's own layer.
    EXPECT_EQ(copy->layer, d.FindLayer("0"));
}

TEST(TQEntity, TypesAndCurves) {
    TQ_C_Drawing d;
    TQ_C_EntLine line = MakeLine(d, {0, 0, 0}, {3, 4, 0});
    TQ_C_EntArc arc = MakeArc(d, {1, 1, 0}, 2.0, 0.0, 1.5);
    EXPECT_EQ(line.GetType(), 1);
    // The mask is 1 shifted left by the type: 1 << 1 is 2 for the line, 1 << 8 is 256 for the arc.
    EXPECT_EQ(line.GetTypeMask(), 2u);
    EXPECT_EQ(arc.GetType(), 8);
    EXPECT_EQ(arc.GetTypeMask(), 256u);
    // ToCurve hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<TQ_C_Curve> c(line.ToCurve());
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->GetLength(), 5.0);
    std::unique_ptr<TQ_C_Curve> a(arc.ToCurve());
    ASSERT_NE(a, nullptr);
    // Arc length is radius times angle in radians, 2.0 * 1.5 = 3.0.
    EXPECT_NEAR(a->GetLength(), 3.0, 1e-9);

    // A line without length and an arc without radius have no curve, so callers must expect null
    // even from an entity that IsValid accepts.
    EXPECT_EQ(std::unique_ptr<TQ_C_Curve>(MakeLine(d, {1, 1, 0}, {1, 1, 0}).ToCurve()), nullptr);
    EXPECT_EQ(std::unique_ptr<TQ_C_Curve>(MakeArc(d, {0, 0, 0}, 0.0, 0, 1).ToCurve()), nullptr);
}

TEST(TQOcs, ArbitraryAxisThreshold) {
    struct Case {
        TQ_C_Vec3 extrusion;
        TQ_C_Vec3 ax;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{0, 0, -1}, {-1, 0, 0}},
        // Both small components below 0.015624: the world y axis crossed with N.
        {{0.01, 0.01, 1}, {0.99995, 0, -0.0099995}},
        // 0.02 is above the threshold: the world z axis crossed with N.
        {{0.02, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        // The axes lie in consecutive groups of four: x at 0 to 2, y at 4 to 6, the normal at 8 to
        // 10. For (0.01, 0.01, 1) the cross product gives (1, 0, -0.01), which divided by its
        // length is (0.99995, 0, -0.0099995).
        TQ_C_Matrix4 m = TQ_OcsMatrix(c.extrusion);
        TQ_C_Vec3 ax(m.m[0], m.m[1], m.m[2]);
        EXPECT_NEAR(ax.x, c.ax.x, 1e-4) << c.extrusion.x;
        EXPECT_NEAR(ax.y, c.ax.y, 1e-4) << c.extrusion.x;
        EXPECT_NEAR(ax.z, c.ax.z, 1e-4) << c.extrusion.x;
        // The extrusion need not have length 1; the matrix holds it normalized.
        TQ_C_Vec3 n = c.extrusion;
        n.Normalize();
        EXPECT_NEAR(m.m[8], n.x, 1e-12);
        EXPECT_NEAR(m.m[10], n.z, 1e-12);
        TQ_C_Vec3 ay(m.m[4], m.m[5], m.m[6]);
        EXPECT_NEAR(ax.Dot(ay), 0.0, 1e-12);
        EXPECT_NEAR(ay.Dot(n), 0.0, 1e-12);
    }
    // A plane seen from below keeps its y axis and turns its x axis round.
    TQ_C_Vec3 p(0, 1, 0);
    p.Transform(TQ_OcsMatrix(TQ_C_Vec3(0, 0, -1)));
    EXPECT_NEAR(p.y, 1.0, 1e-12);
    TQ_C_Vec3 q(1, 0, 0);
    q.Transform(TQ_OcsMatrix(TQ_C_Vec3(0, 0, -1)));
    EXPECT_NEAR(q.x, -1.0, 1e-12);
}

} // namespace
