/*
 * Maps the Windows button calls onto the Qt widget attached to the object. Each method casts that
 * widget to the Qt class it needs, so a call that does not fit the kind of button changes nothing
 * and returns a neutral value. The style word is kept beside the widget and has to be updated
 * together with it.
 */
#include "platform/ui/Button.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

using namespace kvui;

BOOL CButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_BUTTON, style, rect, parent, id, text);
}

// Push buttons and group boxes match neither cast and count as unchecked.
int CButton::GetCheck() const {
    if (auto* c = As<QCheckBox>(this))
        return c->checkState() == Qt::Checked            ? BST_CHECKED
               : c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                         : BST_UNCHECKED;
    if (auto* r = As<QRadioButton>(this))
        return r->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    if (auto* c = As<QCheckBox>(this)) {
        c->setCheckState(check == BST_CHECKED         ? Qt::Checked
                         : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
    } else if (auto* r = As<QRadioButton>(this)) {
        r->setChecked(check == BST_CHECKED);
    }
}

UINT CButton::GetState() const {
    UINT s = UINT(GetCheck());
    if (auto* b = As<QAbstractButton>(this)) {
        if (b->isDown())
            s |= BST_PUSHED;
        if (b->hasFocus())
            s |= BST_FOCUS;
    }
    return s;
}

void CButton::SetState(BOOL highlight) {
    if (auto* b = As<QAbstractButton>(this))
        b->setDown(highlight);
}

UINT CButton::GetButtonStyle() const {
    return UINT(ControlStyleOf(WidgetOf(this)) & 0xFFFF);
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return;
    // Only the low 16 bits belong to the button: 0x50010000 with the new style 0x0001 becomes
    // 0x50010001. The widget itself is not exchanged, so of the type only the default state of a
    // push button takes effect.
    SetControlStyle(w, (ControlStyleOf(w) & ~0xFFFFu) | (style & 0xFFFF));
    if (auto* p = dynamic_cast<PushButton*>(w))
        p->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    if (redraw)
        w->update();
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    auto* b = As<QAbstractButton>(this);
    if (!b)
        return nullptr;
    // The handle is kept as a property because the icon holds just a copy of the pixels and could
    // not give the old handle back. A button without a bitmap yields null.
    HBITMAP old = reinterpret_cast<HBITMAP>(b->property("kvbitmap").value<quintptr>());
    b->setProperty("kvbitmap", QVariant::fromValue(quintptr(bitmap)));
    QImage* img = BitmapImage(bitmap);
    b->setIcon(img ? QIcon(QPixmap::fromImage(*img)) : QIcon());
    if (img)
        b->setIconSize(img->size());
    return old;
}

void CButton::Click() {
    if (auto* b = As<QAbstractButton>(this))
        b->click();
}
