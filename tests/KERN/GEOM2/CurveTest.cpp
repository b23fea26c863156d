/*
 * Checks behaviour the curve classes share through their base interface: parameter snapping,
 * projection, splitting, and saving to and loading from a byte stream. The geometric tests build
 * lines, arcs, rays and infinite lines directly and compare results with hand-worked numbers. The
 * persistence tests save into a MemStream, inspect or damage the raw bytes, then hand them to
 * TQ_CreateCurve. That factory reads from the stream's current position, so a stream that was just
 * written has to be rewound first. Curves come back through raw pointers which the caller must
 * delete.
 */
#include "CurveTestUtil.h"

#include "KERN/Base/TQ_Error.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_CurveFactory.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_Line.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using namespace tq_test;

// Runs f and turns a stream exception into its code, with 0 standing for no throw. Other exception
// types pass through and fail the test that called it.
int StreamCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const VTools::EStreamExcept& e) {
        return e.GetCode();
    }
    return 0;
}

// The text is copied into the returned string while the exception is still alive, so the result
// doesn't depend on the exception's storage.
std::string GeomMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const TQ_CE_GeomError& e) {
        return e.GetMessage().c_str();
    }
    return "";
}

// The tolerance is a length, so it is divided by the curve length before it is compared with a
// parameter. On this line of length 10, 1e-5 allows 1e-6 of parameter: 1.0000001 is pulled to 1,
// while -2e-6 is refused and left unchanged. A tolerance of 0.5 allows 0.05, limit included, so
// -0.05 snaps and 1.06 does not.
TEST(TQCurve, SnapParamPullsNearParametersOntoTheEnds) {
    TQ_C_Line line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 0, 0));
    struct Case {
        double t, tol;
        bool ok;
        double result;
    } cases[] = {
        {1.0000001, 1e-5, true, 1.0}, {1.01, 1e-5, false, 1.01},   {0.5, 1e-5, true, 0.5},
        {-1e-7, 1e-5, true, 0.0},     {-2e-6, 1e-5, false, -2e-6}, {1.0, 0.0, true, 1.0},
        {-0.05, 0.5, true, 0.0},      {1.06, 0.5, false, 1.06},
    };
    for (const Case& c : cases) {
        double t = c.t;
        EXPECT_EQ(line.SnapParam(t, c.tol), c.ok) << c.t;
        // Exact comparison: a snapped parameter must be the end value itself, and a refused one
        // must come back untouched.
        EXPECT_EQ(t, c.result) << c.t;
    }
    // A curve of no length takes the tolerance as a parameter tolerance.
    TQ_C_Line dot(TQ_C_Vec3(1, 1, 0), TQ_C_Vec3(1, 1, 0));
    // 1.3 lies 0.3 past the end, within 0.5 once the tolerance is read directly as a parameter.
    double t = 1.3;
    EXPECT_TRUE(dot.SnapParam(t, 0.5));
    EXPECT_EQ(t, 1.0);
}

TEST(TQCurve, PointOnCurveAndProjectionFallback) {
    TQ_C_Line line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 0, 0));
    // A tolerance of zero still accepts a point 5e-7 off the line and refuses one 2e-6 off, so a
    // small minimum distance applies.
    EXPECT_TRUE(line.IsPointOnCurve(TQ_C_Vec3(5, 5e-7, 0), 0));
    EXPECT_FALSE(line.IsPointOnCurve(TQ_C_Vec3(5, 2e-6, 0), 0));
    // The point is 0.5 past the end, exactly the tolerance. The distance is therefore measured to
    // the bounded segment and the limit is inclusive.
    EXPECT_TRUE(line.IsPointOnCurve(TQ_C_Vec3(10.5, 0, 0), 0.5));

    // Feet outside the segment fall back to the nearer end: from (12, 1) to (10, 0) is 2 across
    // and 1 up, which gives the square root of 5.
    struct Case {
        TQ_C_Vec3 p;
        TQ_C_Vec3 foot;
        double t, dist;
    } cases[] = {
        {{12, 1, 0}, {10, 0, 0}, 1.0, std::sqrt(5.0)}, // beyond the end
        {{-3, -4, 0}, {0, 0, 0}, 0.0, 5.0},            // before the start
        {{4, 3, 0}, {4, 0, 0}, 0.4, 3.0},              // the line's own projection
    };
    for (const Case& c : cases) {
        TQ_C_Vec3 foot;
        // Starting values that no case expects, so a result that was not written shows up.
        double t = -1, dist = -1;
        ASSERT_TRUE(line.Project(c.p, foot, t, dist));
        ExpectPoint(foot, c.foot.x, c.foot.y);
        EXPECT_NEAR(t, c.t, 1e-12);
        EXPECT_NEAR(dist, c.dist, 1e-12);
    }

    // The centre of a half circle projects onto neither point of the arc: the ends tie and
    // the end wins.
    TQ_C_Arc half(TQ_C_Vec3(5, 0, 0), 0, kPi, 5.0);
    // The arc runs from (10, 0) over the top to (0, 0), and its centre is 5 from both ends. The
    // expected foot (0, 0) at parameter 1 fixes how the tie is resolved.
    TQ_C_Vec3 tieFoot;
    double tieT, tieDist;
    ASSERT_TRUE(half.Project(TQ_C_Vec3(5, 0, 0), tieFoot, tieT, tieDist));
    ExpectPoint(tieFoot, 0, 0);
    EXPECT_EQ(tieT, 1.0);
    EXPECT_NEAR(tieDist, 5.0, 1e-12);

    // A ray has only its start to fall back on.
    TQ_C_RLine ray(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    TQ_C_Vec3 foot;
    double t, dist;
    // The perpendicular foot would be at x = -3, before the start, so the distance is that from
    // (-3, 4) to the origin, 5.
    ASSERT_TRUE(ray.Project(TQ_C_Vec3(-3, 4, 0), foot, t, dist));
    ExpectPoint(foot, 0, 0);
    EXPECT_EQ(t, 0.0);
    EXPECT_DOUBLE_EQ(dist, 5.0);
}

// A split at either end would leave a piece of no length, so 0 and 1 are refused and both outputs
// become null. Otherwise the pieces meet at the split point and keep the direction: 0.25 gives 0
// to 2.5 and 2.5 to 10.
TEST(TQCurve, SplitMakesTwoPiecesOrNone) {
    TQ_C_Line line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(10, 0, 0));
    struct Case {
        double t;
        bool ok;
    } cases[] = {{0.5, true}, {0.0, false}, {1.0, false}, {0.25, true}};
    for (const Case& c : cases) {
        // Non-null starting values, so that finding null after a refusal proves Split wrote both
        // outputs.
        TQ_C_Curve *first = reinterpret_cast<TQ_C_Curve*>(1), *second = first;
        EXPECT_EQ(line.Split(c.t, first, second), c.ok) << c.t;
        // The caller owns both pieces, and taking them here frees them whichever way the checks
        // go.
        std::unique_ptr<TQ_C_Curve> a(first), b(second);
        if (!c.ok) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(second, nullptr);
            continue;
        }
        ExpectPoint(first->GetStartPoint(), 0, 0);
        ExpectPoint(first->GetEndPoint(), 10 * c.t, 0);
        ExpectPoint(second->GetStartPoint(), 10 * c.t, 0);
        ExpectPoint(second->GetEndPoint(), 10, 0);
    }

    TQ_C_RLine ray(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    TQ_C_Curve *first, *second;
    // 1e25 is the ray's end parameter, so this is again a split at an end. The pointers start
    // uninitialised and may be read only because Split sets them when it refuses.
    EXPECT_FALSE(ray.Split(1e25, first, second));
    EXPECT_EQ(first, nullptr);
}

// Calls go through the base pointer, so the overrides of the ray and of the infinite line answer.
// Such a curve is its own single element, returned here even for index 5.
TEST(TQCurve, UnboundedCurvesAnswerWithoutThrowing) {
    TQ_C_RLine ray(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(2, 0, 0), 7.0);
    TQ_C_ILine infinite(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    for (const TQ_C_Curve* c : std::initializer_list<const TQ_C_Curve*>{&ray, &infinite}) {
        // The tolerance is far larger than the 1e25 parameter limit, so an unbounded curve isn't
        // reported as closed however generous the tolerance.
        EXPECT_FALSE(c->IsClosed(1e30));
        EXPECT_FALSE(c->IsBounded());
        EXPECT_EQ(c->GetElementCount(), 1u);
        EXPECT_EQ(c->GetElement(5), c);
    }
    // Asking for a point at an infinite end throws. The ray does so for its end, the infinite line
    // for its start as well.
    EXPECT_EQ(GeomMessage([&] { ray.GetEndPoint(); }), "Infinite Line - GetEndPoint()");
    EXPECT_EQ(GeomMessage([&] { infinite.GetStartPoint(); }), "Infinite Line - GetStartPoint()");
}

// The record is one type byte, four doubles for the x and y of start and end, and a four-byte
// attribute: 1 + 32 + 4 = 37. The z of 9 isn't stored and comes back as 0.
TEST(TQCurvePersistence, LineRecordLayout) {
    TQ_C_Line line(TQ_C_Vec3(1.5, -2, 9), TQ_C_Vec3(3, 4, 9));
    line.attribute = 0x01020304;
    MemStream s;
    line.Save(s);
    ASSERT_EQ(s.bytes.size(), 37u);
    EXPECT_EQ(s.bytes[0], 0);
    double x;
    // Copied out bytewise because a double at offset 1 isn't aligned.
    std::memcpy(&x, &s.bytes[1], 8);
    EXPECT_EQ(x, 1.5);
    std::memcpy(&x, &s.bytes[25], 8);
    EXPECT_EQ(x, 4.0);
    // The attribute is stored low byte first: 0x04 at offset 33, 0x01 at offset 36.
    EXPECT_EQ(s.bytes[33], 0x04);
    EXPECT_EQ(s.bytes[36], 0x01);

    s.pos = 0;
    TQ_C_Curve* read = nullptr;
    TQ_CreateCurve(s, read);
    std::unique_ptr<TQ_C_Curve> owner(read);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetType(), 0);
    EXPECT_EQ(read->attribute, 0x01020304u);
    ExpectPoint(read->GetStartPoint(), 1.5, -2, 0);
    ExpectPoint(read->GetEndPoint(), 3, 4, 0);
    // The reader must stop exactly at the record's end, since another record may follow directly.
    EXPECT_EQ(s.pos, 37u);
}

// One type byte, five doubles (centre x and y, both angles, radius), the clockwise byte at 41 and
// the attribute make 1 + 40 + 1 + 4 = 46. The radius is given as -2.5 but held and stored as 2.5.
TEST(TQCurvePersistence, ArcRecordLayout) {
    TQ_C_Arc arc(TQ_C_Vec3(1, 2, 3), -1.0, 8.0, -2.5);
    arc.clockwise = 1;
    arc.attribute = 77;
    MemStream s;
    arc.Save(s);
    ASSERT_EQ(s.bytes.size(), 46u);
    EXPECT_EQ(s.bytes[0], 3);
    EXPECT_EQ(s.bytes[41], 1);
    double a;
    std::memcpy(&a, &s.bytes[17], 8);
    EXPECT_EQ(a, -1.0); // stored as given, not reduced
    std::memcpy(&a, &s.bytes[33], 8);
    EXPECT_EQ(a, 2.5);

    s.pos = 0;
    TQ_C_Curve* read = nullptr;
    TQ_CreateCurve(s, read);
    std::unique_ptr<TQ_C_Curve> owner(read);
    ASSERT_EQ(read->GetType(), 3);
    // The cast relies on the type check just above, which ends the test if the record isn't an
    // arc.
    const TQ_C_Arc& back = static_cast<const TQ_C_Arc&>(*read);
    ExpectPoint(back.centre, 1, 2, 0);
    EXPECT_EQ(back.startAngle, -1.0);
    EXPECT_EQ(back.endAngle, 8.0);
    EXPECT_EQ(back.radius, 2.5);
    EXPECT_EQ(back.clockwise, 1);
    EXPECT_EQ(back.attribute, 77u);
}

TEST(TQCurvePersistence, UnboundedCurvesAreNotSaved) {
    MemStream s;
    TQ_C_RLine ray(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    TQ_C_ILine infinite(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0));
    EXPECT_EQ(GeomMessage([&] { ray.Save(s); }), "Persist Unbounded Curve");
    EXPECT_EQ(GeomMessage([&] { infinite.Save(s); }), "Persist Unbounded Curve");
    // The refusal has to come before the first write, or a stray type byte would be left in the
    // stream.
    EXPECT_TRUE(s.bytes.empty());
}

TEST(TQCurvePersistence, RecordsWithNonFiniteNumbersAreRefused) {
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    MemStream arcBytes, lineBytes;
    TQ_C_Arc(TQ_C_Vec3(1, 2, 0), 0.5, 2.0, 3.0).Save(arcBytes);
    TQ_C_Line(TQ_C_Vec3(1, 2, 0), TQ_C_Vec3(3, 4, 0)).Save(lineBytes);
    // The offsets of every number: centre, angles and radius; start and end.
    const std::pair<MemStream*, std::vector<size_t>> records[] = {{&arcBytes, {1, 9, 17, 25, 33}},
                                                                  {&lineBytes, {1, 9, 17, 25}}};
    for (const auto& [record, offsets] : records)
        for (size_t at : offsets)
            for (double v : bad) {
                MemStream s;
                // Each round starts from the intact record, so exactly one number is bad at a
                // time.
                s.bytes = record->bytes;
                std::memcpy(&s.bytes[at], &v, 8);
                TQ_C_Curve* out = nullptr;
                EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(s, out); }), 9)
                    << "type " << int(s.bytes[0]) << " offset " << at << " value " << v;
                delete out;
            }
}

// Polycurves nested depth deep around one line.
std::vector<unsigned char> NestedPolycurves(int depth) {
    MemStream line;
    TQ_C_Line(TQ_C_Vec3(0, 0, 0), TQ_C_Vec3(1, 0, 0)).Save(line);
    std::vector<unsigned char> bytes;
    // A header is five bytes: the type, then an element count of 1, low byte first. The headers
    // nest outward to inward, and four zero bytes per level follow the line. Depth 1 gives 5 + 37
    // + 4 = 46 bytes.
    for (int i = 0; i < depth; ++i)
        bytes.insert(bytes.end(), {TQ_C_Curve::TYPE_POLYCURVE, 1, 0, 0, 0});
    bytes.insert(bytes.end(), line.bytes.begin(), line.bytes.end());
    for (int i = 0; i < depth; ++i)
        bytes.insert(bytes.end(), {0, 0, 0, 0});
    return bytes;
}

// Depth 32 still loads and 33 is refused with code 9. The limit must act while headers are being
// read, so that recursion stays bounded for the 40000-deep input.
TEST(TQCurvePersistence, NestingOfPolycurvesIsLimited) {
    const struct {
        int depth, code;
    } cases[] = {{1, 0}, {32, 0}, {33, 9}, {40000, 9}}; // the last: 200 KB of headers
    for (const auto& c : cases) {
        MemStream s;
        s.bytes = NestedPolycurves(c.depth);
        TQ_C_Curve* out = nullptr;
        EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(s, out); }), c.code) << c.depth;
        if (c.code == 0) {
            ASSERT_NE(out, nullptr);
            ExpectPoint(out->GetEndPoint(), 1, 0, 0);
            // Reaching the very end shows that the closing bytes of each level were consumed too.
            EXPECT_EQ(s.pos, s.bytes.size());
        }
        delete out;
    }
    // A refused file leaves the reader usable for the next one.
    MemStream again;
    // Uses the full permitted depth right after refusals: nesting levels still counted from an
    // aborted read would make this one fail.
    again.bytes = NestedPolycurves(32);
    TQ_C_Curve* out = nullptr;
    EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(again, out); }), 0);
    delete out;
}

TEST(TQCurvePersistence, FactoryRefusesUnknownCodesAndShortRecords) {
    for (unsigned char code : {1, 2, 5, 7, 255}) {
        MemStream s;
        s.bytes = {code, 0, 0, 0, 0, 0, 0, 0, 0};
        // A non-null start shows that the factory clears the output before it throws.
        TQ_C_Curve* out = reinterpret_cast<TQ_C_Curve*>(1);
        EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(s, out); }), 9) << int(code);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(s.pos, 1u); // only the type byte was read
    }

    MemStream empty;
    TQ_C_Curve* out = nullptr;
    // Running out of bytes gives code 2, distinct from code 9 for contents that are refused.
    EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(empty, out); }), 2);
    EXPECT_EQ(out, nullptr);

    // A record cut short: the caller owns the new curve, which kept its state.
    TQ_C_Line line(TQ_C_Vec3(1, 2, 0), TQ_C_Vec3(3, 4, 0));
    MemStream cut;
    line.Save(cut);
    // Twenty bytes hold the type, the whole start point and only three bytes of the end x. The new
    // curve must not take over the half-read values, so its end stays at the origin instead of (3,
    // 4).
    cut.bytes.resize(20);
    cut.pos = 0;
    EXPECT_EQ(StreamCode([&] { TQ_CreateCurve(cut, out); }), 2);
    std::unique_ptr<TQ_C_Curve> owner(out);
    ASSERT_NE(out, nullptr);
    ExpectPoint(out->GetEndPoint(), 0, 0);
}

} // namespace
