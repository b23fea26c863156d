// The drawing and its entities drawn through the render view.
#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_EntArc.h"
#include "KERN/drawing/TQ_Entity.h"
#include "KERN/drawing/TQ_EntLine.h"
#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/render/TQ_RenderView.h"

#include <cstdint>

// Draws the entities in stored order. The first one that answers false ends the loop, but
// EndRender still runs, so the callback gets its end code in either case.
bool TQ_C_Drawing::Render(TQ_C_RenderView& view) {
    view.BeginRender();
    bool result = true;
    for (TQ_C_Entity* e : m_entities) {
        view.CountEntity();
        result = e->Draw(*this, view);
        if (!result)
            break;
    }
    view.EndRender();
    return result;
}

bool TQ_C_EntLine::Draw(TQ_C_Drawing&, TQ_C_RenderView& view) const {
    // Being hidden is not a failure; false here would stop the whole drawing.
    if (!view.IsVisible(*this))
        return true;
    const TQ_C_TabLineType* type = view.ResolveLineType(*this);
    // Switches to draw mode 2 for a highlighted line until the function returns, by whichever
    // path.
    TQ_RenderModeScope mode(view, IsHighlighted());
    const std::int16_t colour = view.ResolveColor(*this, color);
    const TQ_C_Matrix4& m = view.CurrentMatrix();
    if (TQ_IsPatterned(type))
        return view.DrawLine(*this, m, *type, start, end, colour);
    return view.DrawSegment(*this, m, start, end, colour);
}

bool TQ_C_EntArc::Draw(TQ_C_Drawing&, TQ_C_RenderView& view) const {
    if (!view.IsVisible(*this))
        return true;
    const TQ_C_TabLineType* type = view.ResolveLineType(*this);
    TQ_RenderModeScope mode(view, IsHighlighted());
    TQ_C_Matrix4 m;
    // The arc is given in its own coordinate system, so that matrix is applied first and the
    // view's current matrix after it.
    GetOcsMatrix(m);
    m.Multiply(view.CurrentMatrix());
    const TQ_C_Arc arc(centre, startAngle, endAngle, radius);
    const std::int16_t colour = view.ResolveColor(*this, color);
    // Solid line types skip the pattern layout and go straight to the curve.
    if (TQ_IsPatterned(type))
        return view.DrawArc(*this, m, *type, arc, colour);
    return view.DrawCurve(*this, m, arc, colour);
}
