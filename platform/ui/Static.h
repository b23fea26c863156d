#pragma once
// Static controls: text, picture or frame.
#include "platform/ui/Wnd.h"

// A static text, picture or frame control.
class CStatic : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Shows a copy of the bitmap's pixels; returns the previous handle.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
