// Line-type patterns of the render view: the layout of dashes, gaps and dots along a path.
#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_Entity.h"
#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/render/TQ_Clip.h"
#include "KERN/render/TQ_RenderView.h"

#include <cmath>

namespace {

// A gap shorter than this many pixels cannot be seen: the path is drawn solid.
constexpr double kMinVisibleGap = 2.0;
// More whole repetitions than this draw the path solid.
constexpr double kMaxRepetitions = 4096.0;

} // namespace

// Turns one pattern element into a piece and moves the position past it: zero gives a dot, a
// positive value a dash, a negative value a gap, which leaves no piece. The position comes in by
// value, so the caller may pass the same variable as newPosition.
bool TQ_C_RenderView::AddPatternPiece(double value, double lengthFactor, double position,
                                      double& newPosition, TQ_C_PatternPieceArray& pieces) const {
    if (value == 0.0) {
        newPosition = position;
        return pieces.Append(TQ_C_PatternPiece{0, position, position});
    }
    if (value > 0.0) {
        newPosition = position + value;
        return pieces.Append(TQ_C_PatternPiece{1, position, position + value});
    }
    newPosition = position - value;
    // A gap under two pixels fails the whole layout, and the callers then draw the path solid and
    // ignore the pieces gathered so far. Fixed segment mode skips this test.
    return m_fixedSegmentMode || std::fabs(value) * lengthFactor >= kMinVisibleGap;
}

// Fits whole patterns into the length and shares the remainder between the two ends of an open
// path. With elements {6, -3}, pattern length 9, scale 1 and length 30, w is 3 and the remainder
// 3, so both end dashes are (3 + 6) / 2 = 4.5 long, and 4.5 + 3 + 2 * 9 + 4.5 gives 30.
bool TQ_C_RenderView::LayoutPattern(double length, double scale, double patternLength,
                                    const TQ_C_Array<double>& elements, bool closed,
                                    TQ_C_PatternPieceArray& pieces) const {
    const std::uint32_t n = elements.count;
    const double P = scale * patternLength;
    // Written as negated comparisons so that NaN also ends here.
    if (!(length > TQ_TOLERANCE) || n == 0 || !(P > TQ_TOLERANCE))
        return false;
    const double* d = elements.data;
    const bool dotFirst = d[0] == 0.0;
    double w = std::floor(length / P);
    const double f = length / P - w;
    double offset = (f * P + d[0] * scale) / 2;
    double stretch = 1.0;
    // A closed path has no ends to take up the remainder, so the pattern is stretched to fit a
    // whole number of times. For length 26 and P = 10, f is 0.6 and the stretch 26 / 30.
    if (closed) {
        if (f < 0.5 && w != 0.0)
            stretch = length / (w * P);
        else if (f >= 0.5)
            stretch = length / ((w + 1) * P);
    } else if (w > 0) {
        // The two end pieces and the first pass over the other elements already use up one
        // repetition.
        w -= 1;
    }
    double first = offset;
    const double d1 = n > 1 ? d[1] : 0.0;
    // A dot cannot be lengthened, so on an open path the remainder goes into the outer gaps.
    // Elements {0, -3} on length 10 give an offset of -3.5 and dots at 0, 3.5, 6.5 and 10.
    if (closed || dotFirst) {
        first = d[0] * scale * stretch;
        offset = -(std::fabs(d1 * scale * stretch) + offset);
    }
    // This also stops NaN and infinity before the cast to long below.
    if (!(w < kMaxRepetitions))
        return false;
    // The path is too short for a pattern between its ends: it becomes one full dash, or a dot at
    // both ends.
    if (length / 2 <= std::fabs(offset)) {
        if (dotFirst)
            return pieces.Append(TQ_C_PatternPiece{0, 0.0, 0.0}) &&
                   pieces.Append(TQ_C_PatternPiece{0, length, length});
        return pieces.Append(TQ_C_PatternPiece{1, 0.0, length});
    }
    // Pixels per unit of path length, needed for the gap test in AddPatternPiece.
    const double px = MatrixScale() * m_pixelFactor;
    const bool openDots = dotFirst && !closed;
    const long repetitions = static_cast<long>(w);
    double pos = 0.0;
    auto add = [&](double v) { return AddPatternPiece(v, px, pos, pos, pieces); };
    if (!add(first))
        return false;
    for (std::uint32_t i = 1; i < n; ++i) {
        double v = d[i] * scale * stretch;
        if (openDots && (i == 1 || (i == n - 1 && repetitions == 0)))
            v = offset;
        if (!add(v))
            return false;
    }
    for (long r = 0; r < repetitions; ++r)
        for (std::uint32_t i = 0; i < n; ++i) {
            double v = d[i] * scale * stretch;
            if (openDots && r == repetitions - 1 && i == n - 1)
                v = offset;
            if (!add(v))
                return false;
        }
    // Only an open path needs the closing piece; a closed one runs back into its first.
    if (!closed && !add(first))
        return false;
    return true;
}

bool TQ_C_RenderView::DrawLine(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                               const TQ_C_TabLineType& type, const TQ_C_Vec3& start,
                               const TQ_C_Vec3& end, std::int16_t colour) {
    if (!Callback())
        return true;
    TQ_C_Vec3 a = start, b = end;
    a.Transform(m);
    b.Transform(m);
    const double globalScale = GetDrawing() ? GetDrawing()->Header().lineTypeScale : 1.0;
    const double scale = globalScale * entity.lineTypeScale;
    TQ_C_PatternPieceArray pieces(0, 128);

    if (std::fabs(entity.thickness) <= TQ_TOLERANCE) {
        auto send = [&](TQ_C_Vec3 s, TQ_C_Vec3 e) {
            // A segment outside the window counts as success, so the loop below goes on to the
            // next piece. Only a false from the callback stops it.
            if (ClipMode() == 1 && !TQ_ClipSegment(Window(), s, e))
                return true;
            TQ_RecSegment r{colour, s, e};
            return Call(TQ_PRIM_SEGMENT, &r, &entity);
        };
        const double length = a.Distance(b);
        if (!LayoutPattern(length, scale, type.patternLength, type.dashes, false, pieces))
            return send(a, b);
        TQ_C_Vec3 u;
        b.Sub(u, a);
        u.Normalize();
        // A dot has equal start and end and is sent as a segment of zero length.
        for (std::uint32_t i = 0; i < pieces.count; ++i) {
            TQ_C_Vec3 s = a, e = a;
            s.MoveAlong(u, pieces.data[i].start);
            e.MoveAlong(u, pieces.data[i].end);
            if (!send(s, e))
                return false;
        }
        return true;
    }

    // The extrusion is added in world coordinates, so the ends go back from eye to world first,
    // and EmitFace then gets the world-to-eye matrix instead of m.
    TQ_C_Vec3 wa = a, wb = b;
    wa.Transform(EyeToWorld());
    wb.Transform(EyeToWorld());
    TQ_C_Vec3 lift = entity.extrusion;
    lift.Scale(entity.thickness);
    const double length = start.Distance(end);
    auto face = [&](const TQ_C_Vec3& p, const TQ_C_Vec3& q) {
        TQ_C_Vec3 pts[4] = {p, q, q, p};
        pts[2].AddTo(lift);
        pts[3].AddTo(lift);
        return EmitFace(&entity, WorldToEye(), pts, colour, 0);
    };
    if (!LayoutPattern(length, scale, type.patternLength, type.dashes, false, pieces))
        return face(wa, wb);
    TQ_C_Vec3 u;
    wb.Sub(u, wa);
    u.Normalize();
    bool result = true;
    for (std::uint32_t i = 0; i < pieces.count; ++i) {
        TQ_C_Vec3 p = wa, q = wa;
        p.MoveAlong(u, pieces.data[i].start);
        q.MoveAlong(u, pieces.data[i].end);
        result = face(p, q);
    }
    return result;
}

bool TQ_C_RenderView::DrawArc(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                              const TQ_C_TabLineType& type, const TQ_C_Arc& arc,
                              std::int16_t colour) {
    if (!Callback() || arc.radius <= TQ_TOLERANCE)
        return true;
    const double length = arc.GetLength();
    const double sweep = arc.GetSweep();
    if (length <= TQ_TOLERANCE || sweep <= TQ_TOLERANCE)
        return DrawCurve(entity, m, arc, colour);
    const bool closed = arc.IsClosed(TQ_TOLERANCE);
    const double globalScale = GetDrawing() ? GetDrawing()->Header().lineTypeScale : 1.0;
    TQ_C_PatternPieceArray pieces(0, 128);
    if (!LayoutPattern(length, globalScale * entity.lineTypeScale, type.patternLength, type.dashes,
                       closed, pieces))
        return DrawCurve(entity, m, arc, colour);
    const double a0 = arc.GetStartAngle();
    for (std::uint32_t i = 0; i < pieces.count; ++i) {
        // Path length maps linearly to angle: on an arc of length 20 and sweep 2, the piece from 5
        // to 10 runs from a0 + 0.5 to a0 + 1.0.
        const TQ_C_Arc piece(arc.centre, a0 + pieces.data[i].start / length * sweep,
                             a0 + pieces.data[i].end / length * sweep, arc.radius);
        if (!DrawCurve(entity, m, piece, colour))
            return false;
    }
    return true;
}
