/*
 * Draws the primitives of a render view into a GDI device context. The constructor hooks
 * OnPrimitive into the view; RenderToDC then sets the pixel mapping, selects a first pen and
 * brush, runs the drawing through the view and puts the old GDI objects back. During that run the
 * primitives arrive in Primitive, which maps their points and draws them. RenderToDib does the
 * same on a memory bitmap and reads the result into a DIB. The target context is held only while
 * RenderToDC runs, and primitives arriving at other times are ignored.
 */
#include "KERN/render/TQ_GdiDevice.h"

#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/render/TQ_Dib.h"
#include "KERN/render/TQ_RenderView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint16_t kNullPen = 65535;
constexpr std::uint16_t kDefaultColor = 7;
constexpr int kMaxSide = 32768;
// Pixel coordinates are kept far inside the range of int.
constexpr double kPixelLimit = 1e8;

// Limits the value before the cast, as converting a double outside the range of int is undefined.
// The negated comparisons also catch NaN, which becomes the lower limit.
int ToInt(double v) {
    if (!(v > -kPixelLimit))
        return static_cast<int>(-kPixelLimit);
    if (!(v < kPixelLimit))
        return static_cast<int>(kPixelLimit);
    return static_cast<int>(std::trunc(v));
}

} // namespace

TQ_C_GdiDevice::TQ_C_GdiDevice(TQ_C_Drawing* drawing, TQ_C_RenderView* view)
    : m_drawing(drawing), m_view(view) {
    if (m_view)
        m_view->SetCallback(&TQ_C_GdiDevice::OnPrimitive, this, &m_oldCallback, &m_oldContext);
}

TQ_C_GdiDevice::~TQ_C_GdiDevice() {
    // The old callback is put back only while this device is still the one hooked in; otherwise a
    // callback set later would be thrown out.
    if (m_view && m_view->Callback() == &TQ_C_GdiDevice::OnPrimitive &&
        m_view->CallbackContext() == this)
        m_view->SetCallback(m_oldCallback, m_oldContext, nullptr, nullptr);
}

std::int16_t TQ_C_GdiDevice::SetPenWidth(std::int16_t width) {
    const std::int16_t old = m_penWidthSetting;
    m_penWidthSetting = static_cast<std::int16_t>(std::abs(static_cast<int>(width)));
    return old;
}

bool TQ_C_GdiDevice::RenderToDib(TQ_C_Dib& dib, int width, int height,
                                 std::optional<COLORREF> background) {
    // Emptied before the checks, so that a refused size does not leave an old picture behind.
    dib.Free();
    if (!m_view || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return false;
    const COLORREF bg = background ? *background : COLORREF(m_view->GetBackground());
    CBitmap bitmap;
    bool ok = false;
    if (bitmap.CreateCompatibleBitmap(nullptr, width, height)) {
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, width, height, bg);
        const bool drawn = RenderToDC(&memory, width, height);
        // Deselecting finishes the painting before the pixels are read.
        memory.SelectObject(old);
        if (drawn)
            ok = dib.FromBitmap(&bitmap, nullptr, BI_RGB, 0) && dib.IsValid();
        bitmap.DeleteObject();
    }
    memory.DeleteDC();
    return ok;
}

bool TQ_C_GdiDevice::RenderToDC(CDC* dc, int width, int height) {
    if (!dc || width < 1 || height < 1 || !m_view || !m_drawing)
        return false;
    m_dc = dc;
    SetMapping(width, height);
    Prepare();
    // In clip mode 1 the view trims to its window, and EmitFace breaks faces into edge segments,
    // which is why Primitive needs no face case.
    const std::int32_t oldClip = m_view->SetClipMode(1);
    // The answer is not passed on: RenderToDC returns true once the run took place, even if an
    // entity ended it early.
    m_drawing->Render(*m_view);
    m_view->SetClipMode(oldClip);
    Release();
    m_dc = nullptr;
    return true;
}

void TQ_C_GdiDevice::SetMapping(int width, int height) {
    const TQ_C_Extent& window = m_view->Window();
    m_min = window.min;
    m_max = window.max;
    m_height = m_view->Vport().viewHeight;
    m_aspect = m_view->Vport().aspect;
    // A height near zero would make the divisions below fail.
    if (std::fabs(m_height) <= 1e-6)
        m_height = 2e-5;
    m_width = width;
    m_pixelHeight = height;
    // The smaller scale lets the whole window fit: with aspect 2, height 10 and 400 x 400 pixels
    // the candidates are 20 and 40, and 20 is used.
    m_scale = std::min(width / (m_aspect * m_height), height / m_height);
    // The negated test also replaces a NaN or negative scale.
    if (!(m_scale >= 1e-38))
        m_scale = 1e-38;
}

POINT TQ_C_GdiDevice::ToPixel(const TQ_C_Vec3& p) const {
    POINT pt;
    // Adding 0.5 rounds to the nearest pixel, and y is turned over because pixel rows count
    // downwards. At scale 20 and height 400, a point 5 units right of and above the window's
    // minimum lands on (100, 299).
    pt.x = ToInt((p.x - m_min.x) * m_scale + 0.5);
    pt.y = ToInt(m_pixelHeight - ((p.y - m_min.y) * m_scale + 0.5));
    return pt;
}

COLORREF TQ_C_GdiDevice::ColorOf(std::uint16_t index) const {
    return COLORREF(m_view->GetColor(index));
}

void TQ_C_GdiDevice::Prepare() {
    // These remembered values must describe the pen and brush selected below, since SelectPen and
    // SelectBrush skip the change when they match.
    m_penColor = kDefaultColor;
    m_brushColor = kDefaultColor;
    m_penMode = m_view->DrawMode();
    m_penWidth = m_penWidthSetting;
    // GDI draws dotted pens only at widths up to one pixel, so mode 2 ignores the width setting.
    if (m_penMode == 2)
        m_pen = std::make_unique<CPen>(PS_DOT, 0, ColorOf(kDefaultColor));
    else
        m_pen = std::make_unique<CPen>(PS_SOLID, m_penWidthSetting, ColorOf(kDefaultColor));
    m_brush = std::make_unique<CBrush>(ColorOf(kDefaultColor));
    m_oldPen = m_dc->SelectObject(m_pen.get());
    m_oldBrush = m_dc->SelectObject(m_brush.get());
}

void TQ_C_GdiDevice::Release() {
    // The old objects are selected again before ours are destroyed, because GDI does not delete an
    // object that is still selected.
    m_dc->SelectObject(m_oldPen);
    m_dc->SelectObject(m_oldBrush);
    m_pen.reset();
    m_brush.reset();
    m_oldPen = nullptr;
    m_oldBrush = nullptr;
}

void TQ_C_GdiDevice::SelectPen(std::uint16_t colour, std::int16_t width) {
    const std::int32_t mode = m_view->DrawMode();
    // Mode 2 overrides the colour, including the null pen, so the polygons of a set get a dotted
    // outline in that mode.
    if (mode == 2)
        colour = kDefaultColor;
    // The mode is compared too, as a highlighted entity changes it between primitives without the
    // colour or width having to differ.
    if (m_pen && colour == m_penColor && width == m_penWidth && mode == m_penMode)
        return;
    std::unique_ptr<CPen> pen;
    if (mode == 2)
        pen = std::make_unique<CPen>(PS_DOT, 0, ColorOf(kDefaultColor));
    else if (colour < kNullPen)
        pen = std::make_unique<CPen>(PS_SOLID, width, ColorOf(colour));
    else
        pen = std::make_unique<CPen>(PS_NULL, 0, 0);
    // The new pen is selected before the move assignment destroys the old one, which must not be
    // in the context at that moment.
    m_dc->SelectObject(pen.get());
    m_pen = std::move(pen);
    m_penColor = colour;
    m_penWidth = width;
    m_penMode = mode;
}

void TQ_C_GdiDevice::SelectBrush(std::uint16_t colour) {
    if (m_view->DrawMode() == 2)
        colour = kDefaultColor;
    // The mode needs no comparison here, since it affects a brush only through the colour.
    if (m_brush && colour == m_brushColor)
        return;
    auto brush = std::make_unique<CBrush>(ColorOf(colour));
    m_dc->SelectObject(brush.get());
    m_brush = std::move(brush);
    m_brushColor = colour;
}

bool TQ_C_GdiDevice::OnPrimitive(int code, const void* record, const TQ_C_Entity*,
                                 const std::int32_t*, void* context) {
    auto* device = static_cast<TQ_C_GdiDevice*>(context);
    if (device)
        device->Primitive(code, record);
    // The device does not stop a drawing; whatever Primitive answers, the view is told to go on.
    return true;
}

bool TQ_C_GdiDevice::Primitive(int code, const void* record) {
    // The begin and end codes, 6 and 7, lie above the last drawable code and are dropped here
    // along with calls outside a run.
    if (!m_dc || !record || code < 0 || code > TQ_PRIM_POLYGONSET)
        return true;
    switch (code) {
    case TQ_PRIM_POINT: {
        auto* r = static_cast<const TQ_RecPoint*>(record);
        const POINT p = ToPixel(r->point);
        SelectPen(static_cast<std::uint16_t>(r->color), m_penWidthSetting);
        m_dc->MoveTo(p.x, p.y);
        // LineTo leaves out its end pixel, so a line to x + 1 sets the point's own pixel.
        m_dc->LineTo(p.x + 1, p.y);
        break;
    }
    case TQ_PRIM_SEGMENT: {
        auto* r = static_cast<const TQ_RecSegment*>(record);
        const POINT a = ToPixel(r->start);
        POINT b = ToPixel(r->end);
        // A segment that shrinks to one pixel would draw nothing, as LineTo omits the end, so it
        // is made one pixel longer.
        if (a.x == b.x && a.y == b.y)
            b.x += 1;
        SelectPen(static_cast<std::uint16_t>(r->color), m_penWidthSetting);
        m_dc->MoveTo(a.x, a.y);
        m_dc->LineTo(b.x, b.y);
        break;
    }
    case TQ_PRIM_POINTLIST: {
        auto* r = static_cast<const TQ_RecPointList*>(record);
        if (!r->points || r->points->count < 2)
            break;
        std::vector<POINT> pts;
        pts.reserve(r->points->count + 1);
        for (std::uint32_t i = 0; i < r->points->count; ++i)
            pts.push_back(ToPixel(r->points->data[i]));
        // Repeating the first point closes the outline, which Polyline does not do by itself.
        pts.push_back(pts.front());
        const auto colour = static_cast<std::uint16_t>(r->color);
        if (r->closed == 1) {
            SelectPen(colour, m_penWidthSetting);
            m_dc->Polyline(pts.data(), static_cast<int>(pts.size()));
        } else {
            SelectBrush(colour);
            SelectPen(colour, m_penWidthSetting);
            const int oldFill = m_dc->SetPolyFillMode(ALTERNATE);
            m_dc->Polygon(pts.data(), static_cast<int>(pts.size()));
            m_dc->SetPolyFillMode(oldFill);
        }
        break;
    }
    case TQ_PRIM_POLYGONSET: {
        auto* r = static_cast<const TQ_RecPolygonSet*>(record);
        if (!r->polygons)
            break;
        std::vector<POINT> pts;
        std::vector<int> counts;
        // The points of all polygons go into one list and counts tells them apart; empty polygons
        // are left out of both, so the two stay in step.
        for (const TQ_C_PointArray& poly : *r->polygons) {
            if (poly.count == 0)
                continue;
            for (std::uint32_t i = 0; i < poly.count; ++i)
                pts.push_back(ToPixel(poly.data[i]));
            counts.push_back(static_cast<int>(poly.count));
        }
        if (pts.empty())
            break;
        SelectBrush(static_cast<std::uint16_t>(r->color));
        // The null pen keeps the outline from widening the filled area.
        SelectPen(kNullPen, m_penWidthSetting);
        const int oldFill = m_dc->SetPolyFillMode(ALTERNATE);
        // One call fills all the polygons together, so under the alternate rule a polygon inside
        // another cuts a hole.
        m_dc->PolyPolygon(pts.data(), counts.data(), static_cast<int>(counts.size()));
        m_dc->SetPolyFillMode(oldFill);
        break;
    }
    default:
        break;
    }
    return true;
}
