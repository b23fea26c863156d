#pragma once
// Buttons: push buttons, check boxes, radio buttons and group boxes.
#include "platform/ui/Wnd.h"

// A push button, check box, radio button or group box.
class CButton : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    // Clicks the button as the user would.
    void Click();
};
