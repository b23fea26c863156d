#pragma once
// Up-down (spin) controls.
#include "platform/ui/Wnd.h"

// A pair of arrow buttons; each press sends UDN_DELTAPOS with the step. With the default
// range (100 down to 0) the up or right arrow steps by -1.
class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    // Presses the up (or right) arrow, or the other one.
    void Step(bool up);
};
