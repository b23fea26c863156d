/*
 * Forwards spin control calls to the SpinWidget behind the window, which holds the range and
 * position; without such a widget, setters do nothing and getters give 0.
 */
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

using namespace kvui;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_UPDOWN, style, rect, parent, id, L"");
}

// The bounds are kept in the order given, so lower may exceed upper, and the position is not
// adjusted.
void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (auto* s = As<SpinWidget>(this)) {
        s->lower = lower;
        s->upper = upper;
    }
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    auto* s = As<SpinWidget>(this);
    lower = s ? s->lower : 0;
    upper = s ? s->upper : 0;
}

// Returns the previous position; pos is not checked against the range here.
int CSpinButtonCtrl::SetPos(int pos) {
    auto* s = As<SpinWidget>(this);
    if (!s)
        return 0;
    int old = s->pos;
    s->pos = pos;
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    auto* s = As<SpinWidget>(this);
    return s ? s->pos : 0;
}

void CSpinButtonCtrl::Step(bool up) {
    if (auto* s = As<SpinWidget>(this))
        s->Step(up);
}
