#pragma once
// The picture of a steel item's section: filled plates with their outlines on white.
#include <cstdint>

class CWinBmpEx;
class TQ_C_Curve;
class TQ_C_Drawing;
class TQ_C_Entity;
class TQ_C_PolyCurve;
class TQ_C_TabLayer;
class TQ_C_TabLineType;

namespace mos {
class IItem;
}

// A new bitmap of width x height pixels, owned by the caller, or null.
CWinBmpEx* RenderMosPicture(const mos::IItem& item, int width, int height);
// Adds a line or an arc of an outline as an entity; null (and nothing added) for other curves.
TQ_C_Entity* AddContourCurveEntity(TQ_C_Drawing& drawing, TQ_C_TabLayer* layer, std::int16_t colour,
                                   TQ_C_TabLineType* lineType, const TQ_C_Curve& curve);
// Adds one solid hatch bounded by the closed poly-curve.
TQ_C_Entity* AddContourHatch(TQ_C_Drawing& drawing, const TQ_C_PolyCurve& outline);
