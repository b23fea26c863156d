/*
 * Holds a hatch's loops and pattern as public data and draws it as an entity. SetHatch stores a
 * full definition and empties the line cache; Draw then reads the fields, filling the cache on the
 * first pattern draw. Writing directly to loops, patternLines or patternAngle leaves old lines in
 * the cache.
 */
#pragma once

#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/drawing/TQ_Entity.h"
#include "KERN/hatch/TQ_HatchLoop.h"
#include "KERN/hatch/TQ_HatchSegment.h"

#include <vector>

// A hatch: an area bounded by loops of straight and circular paths, filled solid or with the
// lines of a pattern (computed once and cached).
class TQ_C_EntHatch : public TQ_C_Entity {
public:
    enum { STYLE_NORMAL = 0, STYLE_OUTER = 1, STYLE_IGNORE = 2 };

    TQ_C_EntHatch() = default;
    TQ_C_EntHatch(TQ_C_TabLayer* layerRecord, TQ_C_TabLineType* lineTypeRecord,
                  const TQ_C_Handle& h, const TQ_C_XDataList& list, const TQ_C_Vec3& extrusionDir,
                  std::int16_t colour, double thicknessValue, double lineTypeScaleValue,
                  bool visible, bool suppressed, bool further, bool highlighted);

    void SetHatch(const TQ_C_Vec3& elevationPoint, const TQ_C_String& name,
                  std::int16_t associativity, std::int16_t solid, std::int16_t style, double angle,
                  double scale, std::int16_t doubleFlag, double furtherReal, std::int16_t type,
                  const std::vector<TQ_HATCH::TQ_C_HatchSegment>& lines,
                  const std::vector<TQ_C_Vec3>& seeds, const TQ_C_HatchLoopArray& loops);

    int GetType() const override { return 30; }
    // The bit at the position that GetType returns, so the two numbers have to change together.
    std::uint32_t GetTypeMask() const override { return 1u << 30; }
    bool Draw(TQ_C_Drawing& drawing, TQ_C_RenderView& view) const override;
    TQ_C_Entity* Clone() const override;
    void GetOcsMatrix(TQ_C_Matrix4& m) const override;
    void Dissociate() override;

    bool IsSolid() const { return solidFill != 0; }
    // One boundary per admitted loop, in loop order.
    std::vector<TQ_C_PolyCurve> BuildBoundaries() const;

    // Pattern drawing lifts its lines by the z of this point and does not use x or y.
    TQ_C_Vec3 elevation;
    TQ_C_String patternName;
    std::int16_t associative = 0;
    std::int16_t solidFill = 0;
    std::int16_t hatchStyle = STYLE_NORMAL;
    double patternAngle = 0.0;
    // The builder takes the absolute value, so a negative scale draws like the positive one.
    double patternScale = 0.0;
    std::int16_t patternDouble = 0;
    double patternReal = 0.0;
    std::int16_t patternType = 0;
    std::vector<TQ_HATCH::TQ_C_HatchSegment> patternLines;
    TQ_C_HatchLoopArray loops;
    std::vector<TQ_C_Vec3> seedPoints;
    // The cache of computed pattern lines.
    mutable std::vector<TQ_C_Line> generated;
    // Nonzero once a computation has started, which tells an empty result from one not yet
    // computed.
    mutable unsigned char generatedFlag = 0;
};
