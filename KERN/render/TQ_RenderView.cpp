/*
 * Turns entities into primitives in eye coordinates and hands them to a callback. Update derives
 * the matrices and the clip window from the viewport, so it must run after a viewport change.
 * During a run, BeginRender resets the block state, the entities ask for visibility, colour and
 * line type, and the drawing methods transform, clip when asked and emit records. ComputeExtents
 * makes the same run with a collecting callback swapped in. With no callback set, emitting counts
 * as success; a false from the callback is passed back up to end the drawing.
 */
#include "KERN/render/TQ_RenderView.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_Entity.h"
#include "KERN/drawing/TQ_TabLayer.h"
#include "KERN/drawing/TQ_TabLineType.h"
#include "KERN/render/TQ_Clip.h"
#include "KERN/render/TQ_Colors.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kMinViewHeight = 2e-5;
constexpr double kPerspectiveFar = -1.7e200;
constexpr double kOneOverSqrt3 = 0.5773502691896182;

bool Near(const TQ_C_Vec3& a, double x, double y, double z) {
    return std::fabs(a.x - x) <= TQ_TOLERANCE && std::fabs(a.y - y) <= TQ_TOLERANCE &&
           std::fabs(a.z - z) <= TQ_TOLERANCE;
}

// The extent collector: every point of codes 0 to 4 enlarges the extent.
bool CollectExtent(int code, const void* record, const TQ_C_Entity*, const std::int32_t*,
                   void* context) {
    auto* extent = static_cast<TQ_C_Extent*>(context);
    // BeginRender and EndRender send null records, which the check below would answer with false.
    if (code == TQ_PRIM_BEGIN || code == TQ_PRIM_END)
        return true;
    if (!record || !extent)
        return false;
    switch (code) {
    case TQ_PRIM_POINT:
        extent->Add(static_cast<const TQ_RecPoint*>(record)->point);
        break;
    case TQ_PRIM_SEGMENT: {
        auto* r = static_cast<const TQ_RecSegment*>(record);
        extent->Add(r->start);
        extent->Add(r->end);
        break;
    }
    case TQ_PRIM_POINTLIST: {
        auto* r = static_cast<const TQ_RecPointList*>(record);
        if (r->points)
            for (std::uint32_t i = 0; i < r->points->count; ++i)
                extent->Add(r->points->data[i]);
        break;
    }
    case TQ_PRIM_FACE: {
        auto* r = static_cast<const TQ_RecFace*>(record);
        // All four corners count, whether or not their edges are hidden.
        for (const TQ_RecFaceVertex& v : r->vertices)
            extent->Add(v.point);
        break;
    }
    case TQ_PRIM_POLYGONSET: {
        auto* r = static_cast<const TQ_RecPolygonSet*>(record);
        if (r->polygons)
            for (const TQ_C_PointArray& poly : *r->polygons)
                for (std::uint32_t i = 0; i < poly.count; ++i)
                    extent->Add(poly.data[i]);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace

TQ_C_RenderView::TQ_C_RenderView(TQ_C_Drawing* drawing, std::int32_t fixedSegmentMode)
    : m_drawing(drawing), m_colors{}, m_fixedSegmentMode(fixedSegmentMode) {
    // Reset comes first, because Update multiplies the block matrix, which Reset makes the
    // identity, into the combined one.
    Reset();
    Update();
}

// Restores the drawing state and drops the callback, but leaves the viewport and the matrices
// derived from it alone. The background must be set through SetBackground, which also fills the
// colour table.
void TQ_C_RenderView::Reset() {
    SetBackground(255);
    m_drawMode = 0;
    m_clipMode = 0;
    m_inBlock = 0;
    m_blockLayer = nullptr;
    m_blockLineType = nullptr;
    m_blockColor = 7;
    m_insertion = TQ_C_Vec3();
    m_blockMatrix.SetIdentity();
    m_pixelFactor = 1.0;
    m_callback = nullptr;
    m_context = nullptr;
    m_fixedSegments = 256;
    m_entityCounter = 0;
}

void TQ_C_RenderView::SetCallback(TQ_RenderCallback function, void* context,
                                  TQ_RenderCallback* oldFunction, void** oldContext) {
    // The old pair is handed out before it is overwritten, so a caller can put it back later;
    // either pointer may be null.
    if (oldFunction)
        *oldFunction = m_callback;
    if (oldContext)
        *oldContext = m_context;
    m_callback = function;
    m_context = context;
}

std::int32_t TQ_C_RenderView::SetDrawMode(std::int32_t mode) {
    std::int32_t old = m_drawMode;
    m_drawMode = mode;
    return old;
}

std::int32_t TQ_C_RenderView::SetClipMode(std::int32_t mode) {
    std::int32_t old = m_clipMode;
    m_clipMode = mode;
    return old;
}

void TQ_C_RenderView::Update() {
    TQ_C_Vec3 n = m_vport.viewDirection;
    n.Normalize();
    TQ_C_Vec3 x, y;
    // Looking straight along z would make the general formula below give an x axis of length zero,
    // so both vertical directions have fixed axes.
    if (Near(n, 0, 0, 1)) {
        x.Set(1, 0, 0);
        y.Set(0, 1, 0);
    } else if (Near(n, 0, 0, -1)) {
        x.Set(-1, 0, 0);
        y.Set(0, -1, 0);
        n.Set(0, 0, -1);
    } else {
        // Turns the horizontal part of the direction by 90 degrees, which keeps eye x level in the
        // world: direction (0, -1, 0) gives x = (1, 0, 0).
        x.Set(-n.y, n.x, 0);
        x.Normalize();
        n.Cross(y, x);
        y.Normalize();
    }
    // Both axes turn about the view direction by the same angle, so they stay perpendicular to it
    // and to each other.
    if (std::fabs(m_vport.twist) > TQ_TOLERANCE) {
        const TQ_C_Vec3 origin;
        x.RotateAbout(m_vport.twist, origin, n);
        y.RotateAbout(m_vport.twist, origin, n);
    }
    const TQ_C_Vec3& t = m_vport.viewTarget;
    const TQ_C_Vec3* axes[3] = {&x, &y, &n};
    m_worldToEye.SetIdentity();
    m_eyeToWorld.SetIdentity();
    // Points are row vectors, so the eye axes form the columns of the world-to-eye matrix. They
    // are perpendicular unit vectors, which lets the inverse use them as rows instead of needing a
    // general inversion.
    for (short c = 0; c < 3; ++c) {
        m_worldToEye.SetAt(0, c, axes[c]->x);
        m_worldToEye.SetAt(1, c, axes[c]->y);
        m_worldToEye.SetAt(2, c, axes[c]->z);
        // Moves the view target to the eye origin: in a plan view with target (5, 3, 0) the last
        // row starts -5, -3, 0, and the target itself maps to (0, 0, 0).
        m_worldToEye.SetAt(3, c, -t.Dot(*axes[c]));
        m_eyeToWorld.SetAt(c, 0, axes[c]->x);
        m_eyeToWorld.SetAt(c, 1, axes[c]->y);
        m_eyeToWorld.SetAt(c, 2, axes[c]->z);
    }
    m_eyeToWorld.SetAt(3, 0, t.x);
    m_eyeToWorld.SetAt(3, 1, t.y);
    m_eyeToWorld.SetAt(3, 2, t.z);
    // The block matrix is applied first and the view second; the other order would place block
    // contents in eye space.
    m_combinedBlock = m_blockMatrix;
    m_combinedBlock.Multiply(m_worldToEye);

    const double h = m_vport.viewHeight, a = m_vport.aspect;
    const TQ_C_Vec3& c = m_vport.viewCentre;
    // The window is in eye coordinates: centre (0, 0), height 10 and aspect 2 give x from -10 to
    // 10 and y from -5 to 5.
    m_window = TQ_C_Extent(TQ_C_Vec3(c.x - a * h / 2, c.y - h / 2, 0.0),
                           TQ_C_Vec3(c.x + a * h / 2, c.y + h / 2, 0.0));
    const TQ_C_Vec3& d = m_vport.viewDirection;
    // The length of the direction as stored, not of the normalised copy, is the distance that
    // ToEye uses for perspective.
    m_viewDistance = std::sqrt(d.Dot(d));
    if (std::fabs(m_vport.aspect) <= TQ_TOLERANCE)
        m_vport.aspect = 1.0;
}

bool TQ_C_RenderView::ComputeExtents(TQ_C_Extent& extent) {
    extent = TQ_C_Extent();
    if (!m_drawing)
        return false;
    TQ_RenderCallback oldFunction = m_callback;
    void* oldContext = m_context;
    // Clipping is switched off, as otherwise anything outside the present window would be missing
    // from the extent.
    const std::int32_t oldClip = SetClipMode(0);
    m_callback = CollectExtent;
    // The records carry eye coordinates, so the extent depends on the current view direction and
    // twist, not just on the drawing.
    m_context = &extent;
    m_drawing->Render(*this);
    // The caller's callback, context and clip mode come back even when the run found nothing.
    m_callback = oldFunction;
    m_context = oldContext;
    SetClipMode(oldClip);
    return extent.valid != 0;
}

void TQ_C_RenderView::ZoomExtents() {
    TQ_C_Extent e;
    const bool found = ComputeExtents(e);
    const double w = found ? e.max.x - e.min.x : 0.0, g = found ? e.max.y - e.min.y : 0.0;
    // A drawing with height but no width, such as one vertical line, keeps the aspect and takes
    // its height alone.
    if (found && w <= TQ_TOLERANCE && g > TQ_TOLERANCE) {
        m_vport.viewCentre.Set(e.min.x, (e.min.y + e.max.y) / 2, 0.0);
        m_vport.viewHeight = g;
    } else if (found && w > TQ_TOLERANCE && g <= TQ_TOLERANCE) {
        m_vport.viewCentre.Set((e.min.x + e.max.x) / 2, e.min.y, 0.0);
        if (m_vport.aspect <= TQ_TOLERANCE)
            m_vport.aspect = 1.0;
        // With no height to go by, the view height comes from the width: 20 wide at aspect 2 gives
        // 10.
        m_vport.viewHeight = w / m_vport.aspect;
    } else if (found && w > TQ_TOLERANCE && g > TQ_TOLERANCE) {
        m_vport.viewCentre.Set((e.min.x + e.max.x) / 2, (e.min.y + e.max.y) / 2, 0.0);
        m_vport.viewHeight = g;
        // The aspect follows the extent, so the window fits it exactly: 30 by 10 gives height 10
        // and aspect 3.
        m_vport.aspect = w / g;
    } else {
        // An empty drawing or a single point has no size to fit, so the default height, aspect and
        // centre are used.
        const TQ_C_VportData defaults;
        m_vport.viewHeight = defaults.viewHeight;
        m_vport.aspect = defaults.aspect;
        m_vport.viewCentre = defaults.viewCentre;
    }
    // Rebuilds the window from the new height, aspect and centre.
    Update();
}

// A factor above 1 zooms in: height 10 with factor 2 becomes 5. Factors that are zero, negative or
// tiny are ignored, and the lower bound on the height keeps the window from collapsing.
void TQ_C_RenderView::Zoom(double factor) {
    if (factor <= TQ_TOLERANCE)
        return;
    m_vport.viewHeight /= factor;
    if (m_vport.viewHeight < kMinViewHeight)
        m_vport.viewHeight = kMinViewHeight;
    Update();
}

bool TQ_C_RenderView::BeginRender() {
    // The block state starts afresh for the run, so nothing left from an earlier, interrupted run
    // affects colours, layers or positions.
    m_inBlock = 0;
    m_blockColor = 7;
    m_blockLayer = m_drawing ? m_drawing->FindLayer("0") : nullptr;
    m_blockLineType = m_drawing ? m_drawing->FindLineType("CONTINUOUS") : nullptr;
    m_insertion = TQ_C_Vec3();
    m_blockMatrix.SetIdentity();
    // With an identity block matrix the combined matrix equals the plain view matrix.
    m_combinedBlock = m_worldToEye;
    m_entityCounter = 0;
    return Call(TQ_PRIM_BEGIN, nullptr, nullptr);
}

bool TQ_C_RenderView::EndRender() {
    return Call(TQ_PRIM_END, nullptr, nullptr);
}

bool TQ_C_RenderView::Call(int code, const void* record, const TQ_C_Entity* entity) {
    if (!m_callback)
        return true;
    // The callback gets the address of the counter, not a copy, so it reads the value current at
    // the time of the call.
    return m_callback(code, record, entity, &m_entityCounter, m_context);
}

const TQ_C_TabLayer* TQ_C_RenderView::EffectiveLayer(const TQ_C_Entity& entity) const {
    // Inside a block, an entity on layer "0" takes the layer of the block; entities on other
    // layers keep their own.
    if (m_inBlock && entity.layer && std::strcmp(entity.layer->Name().c_str(), "0") == 0)
        return m_blockLayer;
    return entity.layer;
}

bool TQ_C_RenderView::IsVisible(const TQ_C_Entity& entity) const {
    if (entity.flags & (TQ_C_Entity::FLAG_INVISIBLE | TQ_C_Entity::FLAG_SUPPRESSED))
        return false;
    // An entity without a layer is not drawn, nor is one whose layer is frozen or has a colour of
    // zero or less.
    const TQ_C_TabLayer* layer = EffectiveLayer(entity);
    if (!layer || layer->IsFrozen())
        return false;
    return layer->color > 0;
}

std::int16_t TQ_C_RenderView::ResolveColor(const TQ_C_Entity& entity, std::int16_t colour) const {
    std::int16_t c = colour;
    if (c == TQ_C_Entity::COLOR_BYBLOCK) {
        c = m_inBlock ? m_blockColor : 7;
    } else if (c == TQ_C_Entity::COLOR_BYLAYER) {
        const TQ_C_TabLayer* layer = EffectiveLayer(entity);
        c = layer ? layer->color : 7;
    }
    // Whatever the source, a result outside 1 to 255 becomes 7, so the records carry a valid table
    // index.
    return (c < 1 || c > 255) ? 7 : c;
}

const TQ_C_TabLineType* TQ_C_RenderView::ResolveLineType(const TQ_C_Entity& entity) const {
    const TQ_C_TabLineType* type = entity.lineType;
    // Outside a block there is nothing to inherit, so a by-block type falls through and is
    // returned as it is.
    if (m_drawing && m_drawing->IsByBlock(type) && m_inBlock && m_blockLineType)
        return m_blockLineType;
    if (m_drawing && m_drawing->IsByLayer(type)) {
        const TQ_C_TabLayer* layer = EffectiveLayer(entity);
        // May be null, when there is no layer or it has no line type; TQ_IsPatterned takes null as
        // solid.
        return layer ? layer->lineType : nullptr;
    }
    return type;
}

const TQ_C_Matrix4& TQ_C_RenderView::CurrentMatrix() const {
    return m_inBlock ? m_combinedBlock : m_worldToEye;
}

double TQ_C_RenderView::MatrixScale() const {
    if (!m_inBlock)
        return 1.0;
    // Measures how far the block matrix stretches the diagonal from the origin to (1, 1, 1), whose
    // length is the square root of 3. A uniform scale of 2 gives 2; unequal scales give one
    // averaged figure. Subtracting the moved origin removes the translation.
    TQ_C_Vec3 a(1, 1, 1), o;
    a.Transform(m_blockMatrix);
    o.Transform(m_blockMatrix);
    return a.Distance(o) * kOneOverSqrt3;
}

short TQ_C_RenderView::ArcSegments(double radius) const {
    if (m_fixedSegmentMode)
        return m_fixedSegments;
    // The count grows with the square root of the size on screen: radius 100 with both factors at
    // 1 gives 0.4 * 100 = 40.
    const double n = 0.4 * std::sqrt(std::fabs(MatrixScale() * m_pixelFactor * radius * 100.0));
    // The negated comparison also sends NaN to the minimum, so the cast below only sees values
    // from 10 to 256.
    if (!(n >= 10.0))
        return 10;
    if (n > 256.0)
        return 256;
    return static_cast<short>(n);
}

void TQ_C_RenderView::ToEye(const TQ_C_Matrix4& m, TQ_C_Vec3& p) const {
    p.Transform(m);
    // In perspective, x and y shrink with the distance from the eye: with lens 50 and view
    // distance 100, a point at z = 0 is halved and one at z = 50 keeps its size. All points end at
    // the same z.
    if (m_vport.viewMode & 1) {
        const double lens = m_vport.lensLength, dist = m_viewDistance;
        double d = dist - p.z;
        // A point level with the eye would divide by zero; the huge divisor sends it practically
        // to the centre instead.
        if (std::fabs(d) <= TQ_TOLERANCE)
            d = kPerspectiveFar;
        p.Set(p.x * lens / d, p.y * lens / d, dist - lens);
    }
}

bool TQ_C_RenderView::EmitSegment(const TQ_C_Entity* entity, const TQ_C_Matrix4& m,
                                  const TQ_C_Vec3& start, const TQ_C_Vec3& end,
                                  std::int16_t colour) {
    if (!m_callback)
        return true;
    // The record holds copies, which the transformation and the clipping then change.
    TQ_RecSegment r{colour, start, end};
    ToEye(m, r.start);
    ToEye(m, r.end);
    // Clipping follows the transformation because the window is in eye coordinates. A segment
    // wholly outside is skipped and counts as success.
    if (m_clipMode == 1 && !TQ_ClipSegment(m_window, r.start, r.end))
        return true;
    return Call(TQ_PRIM_SEGMENT, &r, entity);
}

bool TQ_C_RenderView::DrawSegment(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                                  const TQ_C_Vec3& start, const TQ_C_Vec3& end,
                                  std::int16_t colour) {
    if (std::fabs(entity.thickness) <= TQ_TOLERANCE)
        return EmitSegment(&entity, m, start, end, colour);
    // Thickness sweeps the segment along the extrusion into a four-cornered face. The lift is
    // added before the matrix is applied, and the corners run start, end, lifted end, lifted
    // start, so that neighbours share an edge.
    TQ_C_Vec3 lift = entity.extrusion;
    lift.Scale(entity.thickness);
    TQ_C_Vec3 pts[4] = {start, end, end, start};
    pts[2].AddTo(lift);
    pts[3].AddTo(lift);
    return EmitFace(&entity, m, pts, colour, 0);
}

bool TQ_C_RenderView::DrawCurve(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                                const TQ_C_Arc& arc, std::int16_t colour) {
    // An arc with practically no radius draws nothing, and the drawing goes on.
    if (arc.radius <= TQ_TOLERANCE)
        return true;
    if (!m_callback)
        return true;
    TQ_C_PointArray points(0, 128);
    points.flag = 0;
    arc.AppendVertices(ArcSegments(arc.radius), points);
    // The vertices are put on the level of the centre before the matrix is applied.
    for (std::uint32_t i = 0; i < points.count; ++i)
        points.data[i].z = arc.centre.z;
    // Joins each vertex to the one before it, so n vertices give n - 1 segments and no closing
    // one. With thickness, each segment becomes a face of its own.
    for (std::uint32_t i = 1; i < points.count; ++i)
        if (!DrawSegment(entity, m, points.data[i - 1], points.data[i], colour))
            return false;
    return true;
}

bool TQ_C_RenderView::EmitFace(const TQ_C_Entity* entity, const TQ_C_Matrix4& m,
                               const TQ_C_Vec3 points[4], std::int16_t colour,
                               std::int16_t edgeFlags) {
    if (!m_callback)
        return true;
    if (m_clipMode == 1) {
        // Faces are emitted as edges in clip mode 1. If two opposite sides have no length, the
        // face is really a line, and one segment is enough; the loop below would draw it twice.
        auto same = [](const TQ_C_Vec3& a, const TQ_C_Vec3& b) {
            return a.Distance(b) <= TQ_TOLERANCE;
        };
        if (same(points[0], points[3]) && same(points[1], points[2]))
            return EmitSegment(entity, m, points[0], points[1], colour);
        if (same(points[0], points[1]) && same(points[3], points[2]))
            return EmitSegment(entity, m, points[1], points[2], colour);
        const bool showHidden = m_drawing && m_drawing->Header().showInvisibleEdges != 0;
        bool result = true;
        for (int i = 0; i < 4; ++i) {
            // Bit i belongs to the edge from corner i to the next, with corner 0 following corner
            // 3: flags of 2 hide the edge from corner 1 to corner 2, unless the drawing's header
            // asks for hidden edges.
            if ((edgeFlags & (1 << i)) && !showHidden)
                continue;
            result = EmitSegment(entity, m, points[i], points[(i + 1) % 4], colour);
            if (!result)
                return false;
        }
        return result;
    }
    // Without clipping the face stays whole, and the receiver gets the edge flags to deal with
    // hidden edges itself.
    TQ_RecFace r{};
    r.color = colour;
    r.edgeFlags = edgeFlags;
    for (int i = 0; i < 4; ++i) {
        r.vertices[i].color = colour;
        r.vertices[i].point = points[i];
        ToEye(m, r.vertices[i].point);
    }
    return Call(TQ_PRIM_FACE, &r, entity);
}

bool TQ_C_RenderView::FillPolygons(const TQ_C_Entity& entity, const TQ_C_Matrix4& m,
                                   const TQ_C_PolygonSet& polygons, std::int16_t colour,
                                   std::int32_t value) {
    if (!m_callback)
        return true;
    TQ_C_PolygonSet set;
    set.reserve(polygons.size());
    for (const TQ_C_PointArray& poly : polygons) {
        // Works on a copy, since the transformation and the clipping change the points in place.
        TQ_C_PointArray copy(0, 128);
        copy.TQ_PointArray_Copy(poly);
        for (std::uint32_t i = 0; i < copy.count; ++i)
            ToEye(m, copy.data[i]);
        if (m_clipMode == 1)
            TQ_ClipPolygon(m_window, copy);
        // A polygon clipped away entirely is left out, and if none remains no record is sent.
        if (copy.count > 0)
            set.push_back(copy);
    }
    if (set.empty())
        return true;
    // The record points to the local set, so it is valid only during the callback.
    TQ_RecPolygonSet r{colour, value, &set};
    return Call(TQ_PRIM_POLYGONSET, &r, &entity);
}

void TQ_C_RenderView::SetBackground(int index) {
    if (index < 1 || index > 255)
        return;
    // The whole table is rebuilt, which undoes the exchange made for an earlier background.
    for (int i = 1; i < 256; ++i)
        m_colors[i] = TQ_IndexColor(i);
    // Entry 0 holds the background itself.
    m_colors[0] = TQ_IndexColor(index);
    // Entities in the background's own colour would vanish, so that entry gets a contrasting one.
    // On white 255 it becomes the black of index 7, on black 7 it becomes white; the greys 8 and
    // 251 are equal and change together, as do 9 and 253.
    if (index == 255)
        m_colors[255] = TQ_IndexColor(7);
    else if (index == 7)
        m_colors[7] = TQ_IndexColor(255);
    else if (index == 8 || index == 251)
        m_colors[8] = m_colors[251] = TQ_IndexColor(7);
    else if (index == 9 || index == 253)
        m_colors[9] = m_colors[253] = TQ_IndexColor(7);
}

std::uint32_t TQ_C_RenderView::GetColor(int index) const {
    // Index 0 is refused as well, so the background entry cannot be read through this method.
    return (index >= 1 && index <= 255) ? m_colors[index] : 0;
}

// Puts the view into draw mode 2 for a highlighted entity and remembers the mode it replaced; for
// others it changes nothing.
TQ_RenderModeScope::TQ_RenderModeScope(TQ_C_RenderView& view, bool highlighted)
    : m_view(view), m_switched(highlighted) {
    if (m_switched)
        m_old = m_view.SetDrawMode(2);
}

// Restores the mode only if the constructor switched it, as m_old is set in no other case.
TQ_RenderModeScope::~TQ_RenderModeScope() {
    if (m_switched)
        m_view.SetDrawMode(m_old);
}

bool TQ_IsPatterned(const TQ_C_TabLineType* type) {
    // A pattern needs at least two elements and a length to repeat over; otherwise, or without a
    // type, the line is drawn solid.
    return type && type->dashes.count >= 2 && std::fabs(type->patternLength) > TQ_TOLERANCE;
}
