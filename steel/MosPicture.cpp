/*
 * Turns a steel section into a bitmap picture by way of a temporary drawing. RenderMosPicture asks
 * the item for its plates, adds the outline curves and one hatch per plate, and renders the
 * drawing into a DIB. That DIB passes through a GDI bitmap into a second DIB, whose bytes fill the
 * returned picture. A failed conversion step leads to a null result, and the temporary objects are
 * released either way.
 */
#include "steel/MosPicture.h"

#include "core/WinBmpEx.h"
#include "steel/Item.h"

#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_EntArc.h"
#include "KERN/drawing/TQ_EntLine.h"
#include "KERN/drawing/TQ_XDataList.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/hatch/TQ_EntHatch.h"
#include "KERN/hatch/TQ_HArcPath.h"
#include "KERN/hatch/TQ_HLinePath.h"
#include "KERN/render/TQ_Dib.h"
#include "KERN/render/TQ_GdiDevice.h"
#include "KERN/render/TQ_RenderView.h"

#include <vector>

namespace {

constexpr std::int16_t kColour = 7;
const TQ_C_Vec3 kExtrusion(0.0, 0.0, 1.0);

} // namespace

// The entity is built locally and handed to AddEntity, whose pointer is returned. A curve that is
// neither line nor arc adds nothing and gives null.
TQ_C_Entity* AddContourCurveEntity(TQ_C_Drawing& drawing, TQ_C_TabLayer* layer, std::int16_t colour,
                                   TQ_C_TabLineType* lineType, const TQ_C_Curve& curve) {
    switch (curve.GetType()) {
    case TQ_C_Curve::TYPE_LINE: {
        TQ_C_EntLine line(layer, lineType, drawing.NextHandle(), TQ_C_XDataList(), kExtrusion,
                          colour, 0.0, 1.0, true, false, false, false);
        line.SetPoints(curve.GetStartPoint(), curve.GetEndPoint());
        return drawing.AddEntity(line);
    }
    case TQ_C_Curve::TYPE_ARC: {
        const auto& a = static_cast<const TQ_C_Arc&>(curve);
        TQ_C_EntArc arc(layer, lineType, drawing.NextHandle(), TQ_C_XDataList(), kExtrusion, colour,
                        0.0, 1.0, true, false, false, false);
        arc.SetArc(a.centre, a.radius, a.GetStartAngle(), a.GetEndAngle());
        return drawing.AddEntity(arc);
    }
    default:
        return nullptr;
    }
}

TQ_C_Entity* AddContourHatch(TQ_C_Drawing& drawing, const TQ_C_PolyCurve& outline) {
    TQ_C_EntHatch hatch(drawing.FindLayer("0"), drawing.FindLineType("CONTINUOUS"),
                        drawing.NextHandle(), TQ_C_XDataList(), kExtrusion, kColour, 0.0, 1.0, true,
                        false, false, false);
    TQ_C_HatchLoop loop;
    // Edges join the loop in outline order; null elements and other curve types contribute no
    // path.
    for (unsigned i = 0; i < outline.GetElementCount(); ++i) {
        const TQ_C_Curve* e = outline.GetElement(i);
        if (!e)
            continue;
        if (e->GetType() == TQ_C_Curve::TYPE_LINE) {
            loop.AddPath(TQ_C_HLinePath(e->GetStartPoint(), e->GetEndPoint()));
        } else if (e->GetType() == TQ_C_Curve::TYPE_ARC) {
            const auto& a = static_cast<const TQ_C_Arc&>(*e);
            loop.AddPath(TQ_C_HArcPath(a.centre, a.GetStartAngle(), a.GetEndAngle(), a.radius, 0));
        }
    }
    TQ_C_HatchLoopArray loops;
    // One outline makes one loop, so a TR section with its three plates gets three separate
    // hatches.
    loops.SetSize(1);
    loops.SetAt(0, loop);
    hatch.SetHatch(TQ_C_Vec3(0.0, 0.0, 0.0), "", 0, 1, 0, 0.0, 1.0, 0, 1.0, 0,
                   std::vector<TQ_HATCH::TQ_C_HatchSegment>(), std::vector<TQ_C_Vec3>(), loops);
    return drawing.AddEntity(hatch);
}

CWinBmpEx* RenderMosPicture(const mos::IItem& item, int width, int height) {
    TQ_C_Dib dib;
    TQ_C_Drawing drawing(nullptr, nullptr);
    mos::ContourList contour = item.BuildContour();
    TQ_C_TabLayer* layer = drawing.FindLayer("0");
    TQ_C_TabLineType* lineType = drawing.FindLineType("CONTINUOUS");
    for (const TQ_C_PolyCurve& pc : contour) {
        for (unsigned i = 0; i < pc.GetElementCount(); ++i)
            if (const TQ_C_Curve* e = pc.GetElement(i))
                AddContourCurveEntity(drawing, layer, kColour, lineType, *e);
        AddContourHatch(drawing, pc);
    }
    CWinBmpEx* result = nullptr;
    {
        // The inner block ends the device and then the view, both of which were given pointers to
        // the drawing, before the DIB is read.
        TQ_C_RenderView view(&drawing, 0);
        TQ_C_GdiDevice device(&drawing, &view);
        device.SetPenWidth(2);
        // Must follow the adding of the entities, whose extents it fits; the factor 0.9 is then
        // applied to the fitted view.
        view.ZoomExtents();
        view.Zoom(0.9);
        device.RenderToDib(dib, width, height);
    }
    CBitmap bitmap;
    CPalette palette;
    if (dib.IsValid() && dib.CreateBitmap(bitmap, palette)) {
        // The picture takes a copy of the bitmap's pixels.
        TQ_C_Dib copy;
        // The palette is passed on only if CreateBitmap made one.
        if (copy.FromBitmap(&bitmap, palette.IsCreated() ? &palette : nullptr, BI_RGB, 0)) {
            auto* bmp = new CWinBmpEx;
            // The vector holds its own copy of the bytes, so the picture doesn't depend on the
            // local DIB. If they are refused, the new object is deleted and the result stays null.
            if (bmp->SetPackedDIB(std::vector<uint8_t>(copy.Data(), copy.Data() + copy.Size())))
                result = bmp;
            else
                delete bmp;
        }
    }
    // Reached on success and on failed conversions alike, as no branch above returns early.
    bitmap.DeleteObject();
    palette.DeleteObject();
    dib.Free();
    return result;
}
