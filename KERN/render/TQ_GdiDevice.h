#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/render/TQ_Primitives.h"
#include "platform/ui/DC.h"

#include <cstdint>
#include <memory>
#include <optional>

class TQ_C_Dib;
class TQ_C_Drawing;
class TQ_C_RenderView;

// The output device of a render view: maps eye coordinates to pixels and draws the
// primitives into a device context, without antialiasing and with even-odd fills, so the
// same drawing always gives the same pixels. The view must outlive the device; destroying the
// device gives the view back the callback it had before.
class TQ_C_GdiDevice {
public:
    TQ_C_GdiDevice(TQ_C_Drawing* drawing, TQ_C_RenderView* view);
    ~TQ_C_GdiDevice();
    TQ_C_GdiDevice(const TQ_C_GdiDevice&) = delete;
    TQ_C_GdiDevice& operator=(const TQ_C_GdiDevice&) = delete;

    // Stores the absolute value; answers the old setting.
    std::int16_t SetPenWidth(std::int16_t width);
    // Renders the drawing into a new width x height bitmap on the background colour (the
    // view's background when none is given); true when the DIB holds the picture.
    bool RenderToDib(TQ_C_Dib& dib, int width, int height,
                     std::optional<COLORREF> background = std::nullopt);
    bool RenderToDC(CDC* dc, int width, int height);

    static bool OnPrimitive(int code, const void* record, const TQ_C_Entity* entity,
                            const std::int32_t* counter, void* context);

    // The pixel of an eye point under the current mapping.
    POINT ToPixel(const TQ_C_Vec3& p) const;
    double Scale() const { return m_scale; }

private:
    void SetMapping(int width, int height);
    void Prepare();
    void Release();
    void SelectPen(std::uint16_t colour, std::int16_t width);
    void SelectBrush(std::uint16_t colour);
    COLORREF ColorOf(std::uint16_t index) const;
    bool Primitive(int code, const void* record);

    TQ_C_Drawing* m_drawing;
    TQ_C_RenderView* m_view;
    TQ_RenderCallback m_oldCallback = nullptr;
    void* m_oldContext = nullptr;
    CDC* m_dc = nullptr;

    std::uint16_t m_penColor = 7;
    std::int16_t m_penWidth = 0;
    std::int32_t m_penMode = 0;
    std::unique_ptr<CPen> m_pen;
    CPen* m_oldPen = nullptr;
    std::uint16_t m_brushColor = 7;
    std::unique_ptr<CBrush> m_brush;
    CBrush* m_oldBrush = nullptr;
    std::int16_t m_penWidthSetting = 0;

    TQ_C_Vec3 m_min;
    TQ_C_Vec3 m_max;
    double m_height = 0.0;
    double m_aspect = 1.0;
    int m_width = 0;
    int m_pixelHeight = 0;
    double m_scale = 1.0;
};
