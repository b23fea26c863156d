/*
 * Cuts the lines of a hatch pattern to the inside of a boundary. Build scales and turns the
 * pattern, gives up if the estimate is too dense, then hands each definition to WalkFamily, which
 * steps parallel lines across the boundary's box. ProcessLine pairs the crossings of one such line
 * into spans, and EmitSpan lays the dashes along a span through Append. WalkFamily sets m_line,
 * m_origin and m_u before EmitSpan reads them, and m_abort, once set, stops the walk at each level
 * while keeping the lines already made.
 */
#include "KERN/hatch/TQ_HatchBuilder.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_ILine.h"
#include "KERN/GEOM2/TQ_IntersectRecord.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <algorithm>
#include <cmath>

namespace TQ_HATCH {

namespace {

const TQ_C_Vec3 kAxisZ(0.0, 0.0, 1.0);

// Gaps are negative, so absolute values give the length of one full repeat: 0.5 and -0.25 make
// 0.75.
double SumOfDashes(const TQ_C_Array<double>& dashes) {
    double s = 0.0;
    for (std::uint32_t i = 0; i < dashes.count; ++i)
        s += std::fabs(dashes.data[i]);
    return s;
}

bool SameDirection(const TQ_C_Vec3& a, const TQ_C_Vec3& b) {
    return std::fabs(a.x - b.x) <= TQ_TOLERANCE && std::fabs(a.y - b.y) <= TQ_TOLERANCE &&
           std::fabs(a.z - b.z) <= TQ_TOLERANCE;
}

// Whether the intersection at index i of n ends a filled span.
bool EndsSpan(int mode, std::uint32_t i, std::uint32_t n) {
    switch (mode) {
    case 1:
        return i == n - 1;
    case 2:
        // Of 6 crossings this fills 0-1 and 4-5, since starts 2 and 3 are replaced by start 4
        // before another end is met.
        return i == 1 || i == n - 1;
    default:
        // With an odd count the parity flips past the middle. Of 5 crossings, 1 and 4 end spans,
        // and start 3 replaces start 2, so 0-1 and 3-4 are filled; of 3 crossings, 1 and 2 both
        // end, which gives one span 0-2.
        if (n % 2 == 1 && i > (n - 1) / 2)
            return i % 2 == 0;
        return i % 2 == 1;
    }
}

bool AnyCornerOnSide(const TQ_C_ILine& line, const TQ_C_Vec3 corners[4], int side) {
    for (int i = 0; i < 4; ++i)
        if (line.ClassifyPoint(corners[i], TQ_TOLERANCE, kAxisZ) == side)
            return true;
    return false;
}

} // namespace

TQ_C_HatchBuilder::TQ_C_HatchBuilder(const TQ_C_PolyCurve& boundary,
                                     const std::vector<TQ_C_HatchSegment>& lines, bool& tooDense,
                                     int mode, double scale, double angle,
                                     TQ_HatchProgress progress, void* context)
    : m_mode(mode), m_progress(progress), m_context(context) {
    tooDense = false;
    try {
        Build(boundary, lines, tooDense, scale, angle);
    } catch (...) {
        // A boundary the geometry cannot handle yields what was made before.
    }
}

void TQ_C_HatchBuilder::Build(const TQ_C_PolyCurve& boundary,
                              const std::vector<TQ_C_HatchSegment>& lines, bool& tooDense,
                              double scale, double angle) {
    const double f = std::fabs(scale);
    std::vector<TQ_C_HatchSegment> family(lines);
    for (TQ_C_HatchSegment& l : family) {
        // The offset is scaled but not turned, because WalkFamily reads it in the line's own axes:
        // x along the line, y across it.
        l.angle += angle;
        l.base.RotateAbout(angle, TQ_C_Vec3(), kAxisZ);
        l.base.Scale(f);
        l.offset.Scale(f);
        for (std::uint32_t i = 0; i < l.dashes.count; ++i)
            l.dashes.data[i] *= f;
    }

    TQ_C_Extent extent;
    boundary.AddToExtent(extent);
    if (!extent.valid)
        return;

    const double dx = extent.max.x - extent.min.x, dy = extent.max.y - extent.min.y;
    // The estimate multiplies dash repeats per line by lines across the box. For a box 10 by 10,
    // dashes summing to 0.5 and an offset of (0, 0.25), count2 is 20 * 40 = 800.
    double count1 = 0.0, count2 = 0.0;
    for (const TQ_C_HatchSegment& l : family) {
        const double s = SumOfDashes(l.dashes);
        const bool hasX = std::fabs(l.offset.x) > TQ_TOLERANCE;
        const bool hasY = std::fabs(l.offset.y) > TQ_TOLERANCE;
        if (s != 0.0) {
            if (hasX)
                count1 += std::trunc(std::fabs(dy / s)) * std::trunc(std::fabs(dx / l.offset.x));
            if (hasY)
                count2 += std::trunc(std::fabs(dx / s)) * std::trunc(std::fabs(dy / l.offset.y));
        } else {
            if (hasX)
                count1 += std::trunc(std::fabs(dx / l.offset.x));
            if (hasY)
                count2 += std::trunc(std::fabs(dy / l.offset.y));
        }
    }
    // Written as a negated test so that a NaN maximum counts as too dense too.
    if (!(std::max(count1, count2) <= kMaxDensity)) {
        tooDense = true;
        return;
    }

    const TQ_C_Vec3 corners[4] = {extent.min, TQ_C_Vec3(extent.max.x, extent.min.y, 0.0),
                                  extent.max, TQ_C_Vec3(extent.min.x, extent.max.y, 0.0)};
    const TQ_C_Vec3 centre((extent.min.x + extent.max.x) / 2, (extent.min.y + extent.max.y) / 2,
                           0.0);
    for (const TQ_C_HatchSegment& l : family) {
        if (m_abort)
            break;
        WalkFamily(boundary, l, TQ_C_Vec3(extent.min.x, extent.min.y, 0.0), corners, centre);
    }
}

void TQ_C_HatchBuilder::WalkFamily(const TQ_C_PolyCurve& boundary, const TQ_C_HatchSegment& line,
                                   const TQ_C_Vec3& lowerLeft, const TQ_C_Vec3 corners[4],
                                   const TQ_C_Vec3& centre) {
    TQ_C_Vec3 p0;
    lowerLeft.Add(p0, line.base);
    p0.z = 0.0;
    TQ_C_ILine first(p0, TQ_C_Vec3(p0.x + 1.0, p0.y, 0.0));
    first.Rotate(line.angle, p0, kAxisZ);
    const TQ_C_Vec3 u = first.GetDirection();
    TQ_C_Vec3 v;
    // Z crossed with u points to the left of the line, so positive distances and offsets both lie
    // on that side.
    kAxisZ.Cross(v, u);
    m_line = &line;
    m_origin = p0;
    m_u = u;

    TQ_C_Vec3 foot;
    double t = 0.0, d = 0.0;
    first.Project(centre, foot, t, d);
    if (first.ClassifyPoint(centre, TQ_TOLERANCE, kAxisZ) != TQ_C_Curve::CLASS_LEFT)
        d = -d;
    const double oy = line.offset.y, ox = line.offset.x;
    // Without an offset across the family all its lines coincide: the line is walked once.
    const bool single = std::fabs(oy) <= TQ_TOLERANCE;
    double m = 0.0;
    if (!single) {
        // Moves the line near the box centre in whole offsets: a centre 7.3 to the left with an
        // offset of 2 gives m = 3 and a shift of 6. A whole m keeps the family's positions, and it
        // also enters the phase.
        m = std::trunc(d / oy);
        TQ_C_Vec3 shift = v;
        shift.Scale(m * oy);
        first.Move(shift);
    }
    TQ_C_Vec3 step = v;
    step.Scale(single ? 0.0 : oy);
    TQ_C_Vec3 back = step;
    back.Negate();

    const int ahead = oy < 0 ? TQ_C_Curve::CLASS_RIGHT : TQ_C_Curve::CLASS_LEFT;
    const int behind = oy < 0 ? TQ_C_Curve::CLASS_LEFT : TQ_C_Curve::CLASS_RIGHT;
    TQ_C_ILine l(first);
    for (std::uint32_t k = 0; k < kMaxFamilyPasses && !m_abort; ++k) {
        if (!AnyCornerOnSide(l, corners, ahead))
            break;
        ProcessLine(boundary, l, u, -(k + m) * ox);
        if (single)
            return;
        l.Move(step);
    }
    if (single)
        return;
    l.Assign(first);
    // Starts at 1, as the first loop has already dealt with the line at 0.
    for (std::uint32_t k = 1; k <= kMaxFamilyPasses && !m_abort; ++k) {
        l.Move(back);
        if (!AnyCornerOnSide(l, corners, behind))
            break;
        ProcessLine(boundary, l, u, -(m - k) * ox);
    }
}

void TQ_C_HatchBuilder::ProcessLine(const TQ_C_PolyCurve& boundary, const TQ_C_ILine& carrier,
                                    const TQ_C_Vec3& u, double phase) {
    TQ_C_IntersectRecordArray records(0, 128);
    boundary.Intersect(carrier, records, TQ_TOLERANCE);
    TQ_IntersectRecords_RemoveCoincident(records, TQ_TOLERANCE);
    TQ_C_Vec3 minusU = u;
    minusU.Negate();
    // Drops records where the line runs along a curve or merely touches it, since those are not
    // crossings into or out of the area. After a removal the next record sits at i, so the index
    // stays.
    for (std::uint32_t i = 0; i < records.count;) {
        const TQ_IntersectRecord& r = records.data[i];
        TQ_C_Vec3 tangent;
        if (r.curve && r.curve->GetTangent(r.param, tangent) &&
            (SameDirection(tangent, u) || SameDirection(tangent, minusU)))
            records.TQ_IntersectRecords_RemoveRange(i, 1);
        else
            ++i;
    }
    if (records.count < 2)
        return;
    TQ_IntersectRecords_Order(records, carrier);

    const std::uint32_t n = records.count;
    TQ_C_Vec3 start, end;
    bool open = false;
    for (std::uint32_t i = 0; i < n && !m_abort; ++i) {
        if (m_mode == 1 && i != 0 && i != n - 1)
            continue;
        const TQ_C_Vec3& p = records.data[i].point;
        // A span is emitted when the next start arrives, not at its end, so two ends in a row
        // stretch the one span.
        if (EndsSpan(m_mode, i, n)) {
            end = p;
            open = true;
        } else {
            if (open)
                EmitSpan(start, end, phase);
            open = false;
            start = p;
        }
    }
    if (open && !m_abort)
        EmitSpan(start, end, phase);
}

void TQ_C_HatchBuilder::EmitSpan(const TQ_C_Vec3& start, const TQ_C_Vec3& end, double phase) {
    const TQ_C_Array<double>& dashes = m_line->dashes;
    const double total = SumOfDashes(dashes);
    // Dashes that sum to (nearly) nothing cannot be laid out: the span is drawn solid.
    if (dashes.count < 2 || total <= TQ_TOLERANCE) {
        Append(start, end);
    } else {
        TQ_C_Vec3 rel;
        // Dash position is measured from the family origin, not from the span's start, so the
        // pattern stays aligned across separate spans of a line.
        start.Sub(rel, m_origin);
        const double s = rel.Dot(m_u);
        double r = std::fmod(s + phase, total) / total;
        if (r < 0)
            r += 1.0;
        if (std::fabs(r - 1.0) <= TQ_TOLERANCE)
            r = 0.0;
        TQ_C_Vec3 dir;
        end.Sub(dir, start);
        const double length = start.Distance(end);
        dir.Normalize();
        auto at = [&](double t) {
            return TQ_C_Vec3(start.x + dir.x * t, start.y + dir.y * t, start.z + dir.z * t);
        };
        const std::uint32_t n = dashes.count;
        double t = 0.0;
        std::uint32_t j = 0;
        // Finds the dash the span begins in. With dashes 0.5 and -0.25 and a position of 0.6, the
        // sums reach 0.75 at j = 1, so the remaining gap of 0.15 is skipped and the walk goes on
        // from j = 0.
        const double p = r * total;
        if (p > TQ_TOLERANCE) {
            double cumulative = 0.0;
            for (j = 0; j < n; ++j) {
                cumulative += std::fabs(dashes.data[j]);
                if (cumulative > p + TQ_TOLERANCE)
                    break;
            }
            if (j < n) {
                const double rest = cumulative - p;
                if (dashes.data[j] > 0)
                    Append(start, at(std::min(rest, length)));
                t = rest;
                j = (j + 1) % n;
            } else {
                j = 0;
            }
        }
        // Gaps alone never reach the line limit: the walk has a cap of its own.
        std::size_t passes = 0;
        while (t < length && !m_abort) {
            if (++passes > 2 * kMaxLines) {
                m_abort = true;
                break;
            }
            const double d = dashes.data[j];
            const double e = std::min(t + std::fabs(d), length);
            // A zero entry gives a line of no length, a dot; t does not advance on it, but the
            // other entries do move it, as their total is above the tolerance.
            if (d >= 0)
                Append(at(t), at(e));
            t += std::fabs(d);
            j = (j + 1) % n;
        }
    }
    if (m_progress && !m_abort)
        m_progress(static_cast<std::uint32_t>(m_result.size()), m_abort, m_context);
}

void TQ_C_HatchBuilder::Append(const TQ_C_Vec3& start, const TQ_C_Vec3& end) {
    // The lines made so far stay in the result; the flag ends the families still to come as well.
    if (m_result.size() >= kMaxLines) {
        m_abort = true;
        return;
    }
    m_result.emplace_back(start, end);
}

} // namespace TQ_HATCH
