/*
 * Shows bitmaps and icons in a static control by storing both the caller's handle and a separate
 * copy of its pixels in the StaticWidget. The getters return the stored handle, while the image is
 * what the setters replace.
 */
#include "platform/ui/Static.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

using namespace kvui;

BOOL CStatic::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_STATIC, style, rect, parent, id, text);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    auto* s = As<StaticWidget>(this);
    if (!s)
        return nullptr;
    HBITMAP old = s->bitmapHandle;
    s->bitmapHandle = bitmap;
    QImage* img = BitmapImage(bitmap);
    // The deep copy keeps the picture independent of later changes to the bitmap; an unresolved
    // handle leaves an empty image.
    s->image = img ? img->copy() : QImage();
    // Only the type bits change; the other style bits survive.
    SetControlStyle(s, (ControlStyleOf(s) & ~SS_TYPEMASK) | SS_BITMAP);
    s->update();
    return old;
}

HBITMAP CStatic::GetBitmap() const {
    auto* s = As<StaticWidget>(this);
    return s ? s->bitmapHandle : nullptr;
}

HICON CStatic::SetIcon(HICON icon) {
    auto* s = As<StaticWidget>(this);
    if (!s)
        return nullptr;
    HICON old = s->iconHandle;
    s->iconHandle = icon;
    // Icon and bitmap handles have the same data behind them, hence the cast.
    QImage* img = BitmapImage(reinterpret_cast<HBITMAP>(icon));
    s->image = img ? img->copy() : QImage();
    SetControlStyle(s, (ControlStyleOf(s) & ~SS_TYPEMASK) | SS_ICON);
    s->update();
    return old;
}

HICON CStatic::GetIcon() const {
    auto* s = As<StaticWidget>(this);
    return s ? s->iconHandle : nullptr;
}
