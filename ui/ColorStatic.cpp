#include "ui/ColorStatic.h"

#include "platform/ui/UserInterface.h"

// The face colour is the one of the running interface, so it is started first.
static COLORREF FaceColor() {
    InitUserInterface();
    return GetSysColor(COLOR_BTNFACE);
}

CColorStatic::CColorStatic() : m_crBkColor(FaceColor()), m_crTextColor(RGB(0, 0, 0)) {
    m_brush.CreateSolidBrush(m_crBkColor);
}

CColorStatic::~CColorStatic() {
    m_brush.DeleteObject();
}

void CColorStatic::SetColor(COLORREF textColor) {
    m_crTextColor = textColor;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH CColorStatic::CtlColor(CDC* dc, UINT) {
    dc->SetBkColor(m_crBkColor);
    dc->SetTextColor(m_crTextColor);
    return m_brush;
}
