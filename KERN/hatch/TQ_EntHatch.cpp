/*
 * Draws a hatch from its stored loops, as filled polygons when solid and otherwise as pattern
 * lines. Both ways start from BuildBoundaries, which converts the loop paths to kernel curves; the
 * solid way flattens them to points on each draw, while the pattern way joins them, runs the hatch
 * builder once and keeps the lines. New data should come in through SetHatch, since it also
 * empties that cache. Draw is const and changes the cache alone.
 */
#include "KERN/hatch/TQ_EntHatch.h"

#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_OcsMatrix.h"
#include "KERN/hatch/TQ_HArcPath.h"
#include "KERN/hatch/TQ_HLinePath.h"
#include "KERN/hatch/TQ_HatchBuilder.h"
#include "KERN/render/TQ_RenderView.h"

TQ_C_EntHatch::TQ_C_EntHatch(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                             const TQ_C_Handle& h, const TQ_C_XDataList& list,
                             const TQ_C_Vec3& extrusionDir, std::int16_t colour,
                             double thicknessValue, double lineTypeScaleValue, bool visible,
                             bool suppressed, bool further, bool highlighted) {
    SetCommon(layerRecord, lineTypeRecord, h, list, extrusionDir, colour, thicknessValue,
              lineTypeScaleValue, visible, suppressed, further, highlighted);
}

void TQ_C_EntHatch::SetHatch(const TQ_C_Vec3& elevationPoint, const TQ_C_String& name,
                             std::int16_t associativity, std::int16_t solid, std::int16_t style,
                             double angle, double scale, std::int16_t doubleFlag,
                             double furtherReal, std::int16_t type,
                             const std::vector<TQ_HATCH::TQ_C_HatchSegment>& lines,
                             const std::vector<TQ_C_Vec3>& seeds,
                             const TQ_C_HatchLoopArray& loopArray) {
    elevation = elevationPoint;
    patternName = name;
    associative = associativity;
    solidFill = solid;
    hatchStyle = style;
    patternAngle = angle;
    patternScale = scale;
    patternDouble = doubleFlag;
    patternReal = furtherReal;
    patternType = type;
    patternLines = lines;
    seedPoints = seeds;
    loops = loopArray;
    // Lines cached from the former loops and pattern would otherwise still be drawn; with both
    // reset, the next pattern draw computes them anew.
    generated.clear();
    generatedFlag = 0;
}

std::vector<TQ_C_PolyCurve> TQ_C_EntHatch::BuildBoundaries() const {
    std::vector<TQ_C_PolyCurve> result;
    for (std::size_t i = 0; i < loops.GetCount(); ++i) {
        const TQ_C_HatchLoop& loop = loops.GetAt(i);
        // The style picks loops here for solid fills alone; a pattern needs all of them, because
        // the builder applies the style to the crossings of each line. With STYLE_OUTER, a loop
        // flagged neither external nor outermost is dropped.
        if (IsSolid()) {
            const bool external = loop.flags & TQ_C_HatchLoop::FLAG_EXTERNAL;
            const bool outermost = loop.flags & TQ_C_HatchLoop::FLAG_OUTERMOST;
            if (hatchStyle == STYLE_IGNORE && !external)
                continue;
            if (hatchStyle == STYLE_OUTER && !external && !outermost)
                continue;
        }
        TQ_C_PolyCurve boundary;
        // Paths of other kinds than line and arc add nothing, so a loop made of them gives an
        // empty boundary that still takes its place in the result.
        for (const TQ_C_HHatchPath* path : loop.Paths()) {
            if (path->kind == TQ_C_HHatchPath::KIND_LINE) {
                auto* p = static_cast<const TQ_C_HLinePath*>(path);
                boundary.Add(TQ_C_Line(p->start, p->end));
            } else if (path->kind == TQ_C_HHatchPath::KIND_ARC) {
                auto* p = static_cast<const TQ_C_HArcPath*>(path);
                // A clockwise path runs from -start clockwise to -end; the kernel's arc keeps
                // its angles counter-clockwise and travels them backwards.
                TQ_C_Arc arc(p->centre, p->startAngle, p->endAngle, p->radius);
                if (p->clockwise) {
                    // Swapping and negating the ends keeps the same points on a counter-clockwise
                    // arc: a path from 30 to 90 degrees becomes -90 to -30 before normalising. The
                    // flipped flag then restores the direction of travel.
                    arc = TQ_C_Arc(p->centre, TQ_NormalizeAngle(-p->endAngle),
                                   TQ_NormalizeAngle(-p->startAngle), p->radius);
                    arc.clockwise = arc.clockwise ? 0 : 1;
                }
                boundary.Add(arc);
            }
        }
        result.push_back(boundary);
    }
    return result;
}

bool TQ_C_EntHatch::Draw(TQ_C_Drawing&, TQ_C_RenderView& view) const {
    if (!view.IsVisible(*this))
        return true;
    TQ_RenderModeScope mode(view, IsHighlighted());
    TQ_C_Matrix4 m;
    GetOcsMatrix(m);
    m.Multiply(view.CurrentMatrix());
    const std::int16_t colour = view.ResolveColor(*this, color);
    try {
        if (IsSolid()) {
            TQ_C_PolygonSet polygons;
            for (const TQ_C_PolyCurve& boundary : BuildBoundaries()) {
                TQ_C_PointArray points(0, 128);
                points.flag = 0;
                for (std::uint32_t i = 0; i < boundary.GetElementCount(); ++i) {
                    const TQ_C_Curve* c = boundary.GetElement(i);
                    // Two vertices do for a straight piece; an arc takes a number that the view
                    // picks from its radius.
                    short n = 2;
                    if (c->GetType() == TQ_C_Curve::TYPE_ARC)
                        n = view.ArcSegments(static_cast<const TQ_C_Arc*>(c)->radius);
                    c->AppendVertices(n, points);
                }
                polygons.push_back(points);
            }
            view.FillPolygons(*this, m, polygons, colour, 0);
            return true;
        }
        if (!generatedFlag && generated.empty()) {
            // Set before the work, so a build that throws or yields no line is not repeated at
            // each draw.
            generatedFlag = 1;
            TQ_C_PolyCurve all;
            for (const TQ_C_PolyCurve& boundary : BuildBoundaries())
                all.Add(boundary);
            // The builder numbers its modes differently: STYLE_OUTER, 1, becomes mode 2 and
            // STYLE_IGNORE, 2, becomes mode 1.
            const int builderMode =
                hatchStyle == STYLE_OUTER ? 2 : (hatchStyle == STYLE_IGNORE ? 1 : 0);
            bool tooDense = false;
            TQ_HATCH::TQ_C_HatchBuilder builder(all, patternLines, tooDense, builderMode,
                                                patternScale, patternAngle, nullptr, nullptr);
            // The family lines are walked at z 0, so the elevation is added to the finished lines
            // before caching.
            const TQ_C_Vec3 lift(0.0, 0.0, elevation.z);
            generated.reserve(builder.Result().size());
            for (const TQ_C_Line& line : builder.Result()) {
                TQ_C_Line copy(line);
                copy.Move(lift);
                generated.push_back(copy);
            }
        }
    } catch (...) {
        // Boundary pieces the geometry refuses leave the hatch undrawn.
        return true;
    }
    bool result = true;
    for (const TQ_C_Line& line : generated) {
        // A false answer from the view stops the remaining lines and is passed to the caller.
        result = view.EmitSegment(this, m, line.start, line.end, colour);
        if (!result)
            break;
    }
    return result;
}

TQ_C_Entity* TQ_C_EntHatch::Clone() const {
    // The member-wise copy takes the cached lines and their flag along, so the clone need not
    // compute them again.
    return TQ_NewNoThrow<TQ_C_EntHatch>(*this);
}

void TQ_C_EntHatch::GetOcsMatrix(TQ_C_Matrix4& m) const {
    m = TQ_OcsMatrix(extrusion);
}

void TQ_C_EntHatch::Dissociate() {
    // Clearing the sources leaves the paths as they are, so the cached lines still fit.
    associative = 0;
    for (std::size_t i = 0; i < loops.GetCount(); ++i)
        loops.GetAt(i).sources.clear();
}
