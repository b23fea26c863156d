#pragma once
// A static text control with its own background and text colours.
#include "platform/ui/DC.h"
#include "platform/ui/Static.h"

// A static text that answers its parent's colour request with its own colours; the result
// page colours its check results with it.
class CColorStatic : public CStatic {
public:
    CColorStatic();
    ~CColorStatic() override;

    // Sets the text colour and redraws the control at once.
    void SetColor(COLORREF textColor);
    COLORREF GetTextColor() const { return m_crTextColor; }
    COLORREF GetBkColor() const { return m_crBkColor; }

    // The reflected colour request: the context gets the control's colours, the parent its
    // background brush.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

private:
    CBrush m_brush;
    COLORREF m_crBkColor;
    COLORREF m_crTextColor;
};
