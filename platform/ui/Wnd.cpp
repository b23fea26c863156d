/*
 * Ties CWnd objects to Qt widgets and carries messages between them. Two tables keyed by widget
 * decide which CWnd speaks for it: one that was attached to it, or a wrapper made on demand that
 * dies with the widget. Widgets must be hooked before they enter a table, because the destroyed
 * signal is what removes their entries. Control events travel to the nearest dialog or window,
 * which offers them back to the control, then looks in its own handler maps and may pass commands
 * on to its owner. Modal loops are nested Qt event loops, recorded on a shared stack.
 */
#include "platform/ui/Wnd.h"

#include "platform/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UserInterface.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <tuple>

namespace kvui {

namespace {

// The owned flag decides what happens to the widget when its CWnd is destroyed: an owned widget is
// deleted, a subclassed one stays with its Qt parent.
struct Binding {
    CWnd* wnd = nullptr;
    bool owned = false;
};

QHash<QObject*, Binding>& Permanent() {
    static auto* map = new QHash<QObject*, Binding>; // outlives every window, even static ones
    return *map;
}

// Wrappers made by WndFor for widgets nobody attached. This table owns them, and WidgetGone
// deletes them, so callers must not.
QHash<QObject*, CWnd*>& Temporary() {
    static auto* map = new QHash<QObject*, CWnd*>; // outlives every window, even static ones
    return *map;
}

// Kind, id and style of every control, read far more often than Qt's named properties allow.
struct ControlInfo {
    int kind = kKindNone;
    int id = 0;
    DWORD style = 0;
};

QHash<const QObject*, ControlInfo>& ControlInfos() {
    static auto* map = new QHash<const QObject*, ControlInfo>; // outlives every window
    return *map;
}

// Widgets whose destroyed signal is already connected, so that repeated calls of Hook do not make
// WidgetGone run several times for one widget.
QSet<const QObject*>& Hooked() {
    static auto* set = new QSet<const QObject*>; // outlives every window
    return *set;
}

// The controls of a window in the order they were added. GetDlgItem searches in this order and the
// tab order follows it.
QHash<QObject*, std::vector<QWidget*>>& ControlLists() {
    static auto* map =
        new QHash<QObject*, std::vector<QWidget*>>; // outlives every window, even static ones
    return *map;
}

// Runs from the destroyed signal, when the QWidget part of the object is already gone, so the
// pointer serves as a key and for comparison but is never dereferenced. An attached CWnd survives
// with a null handle; a temporary wrapper is deleted.
void WidgetGone(QObject* o) {
    auto& perm = Permanent();
    auto it = perm.find(o);
    if (it != perm.end()) {
        it->wnd->m_hWnd = nullptr;
        perm.erase(it);
    }
    auto& temp = Temporary();
    auto jt = temp.find(o);
    if (jt != temp.end()) {
        CWnd* w = jt.value();
        temp.erase(jt);
        // The handle is cleared before the delete so that the destructor of CWnd does not look up
        // the dying widget.
        w->m_hWnd = nullptr;
        delete w;
    }
    ControlInfos().remove(o);
    Hooked().remove(o);
    ControlLists().remove(o);
    // The dying widget may itself be a control in another window's list, where a stale pointer
    // would be read by the next GetDlgItem.
    for (auto& list : ControlLists()) {
        auto pos = std::find(list.begin(), list.end(), static_cast<QWidget*>(o));
        if (pos != list.end())
            list.erase(pos);
    }
}

void Hook(QWidget* w) {
    if (Hooked().contains(w))
        return;
    Hooked().insert(w);
    QObject::connect(w, &QObject::destroyed, [](QObject* o) { WidgetGone(o); });
}

// The class chosen here is what later casts rely on: CheckDlgButton, for example, works on an
// unattached check box because its wrapper is a CButton. An unregistered widget has kind kKindNone
// and gets a plain CWnd.
CWnd* MakeWrapper(QWidget* w) {
    switch (ControlKindOf(w)) {
    case kKindStatic:
        return new CStatic;
    case kKindEdit:
        return new CEdit;
    case kKindPushButton:
    case kKindCheckBox:
    case kKindRadioButton:
    case kKindGroupBox:
        return new CButton;
    case kKindComboBox:
        return new CComboBox;
    case kKindListBox:
        return new CListBox;
    case kKindListView:
        return new CListCtrl;
    case kKindTreeView:
        return new CTreeCtrl;
    case kKindSpin:
        return new CSpinButtonCtrl;
    default:
        return new CWnd;
    }
}

} // namespace

// Replaces kind, id and style together. The hook comes first because Qt may reuse the address of a
// deleted widget, and a leftover entry would then describe the wrong one.
void SetControlInfo(QWidget* w, int kind, int id, DWORD style) {
    Hook(w);
    ControlInfos().insert(w, ControlInfo{kind, id, style});
}

int ControlKindOf(const QWidget* w) {
    auto it = ControlInfos().constFind(w);
    return it == ControlInfos().cend() ? kKindNone : it->kind;
}
int ControlIdOf(const QWidget* w) {
    auto it = ControlInfos().constFind(w);
    return it == ControlInfos().cend() ? 0 : it->id;
}
DWORD ControlStyleOf(const QWidget* w) {
    auto it = ControlInfos().constFind(w);
    return it == ControlInfos().cend() ? 0 : it->style;
}
// For a widget that was not registered this creates an entry with kind kKindNone and id 0.
void SetControlStyle(QWidget* w, DWORD style) {
    Hook(w);
    ControlInfos()[w].style = style;
}

// Finds the control that an inner widget belongs to, such as the line edit inside a combo box. The
// search begins with the widget itself and stops at the window's edge; the kind is tested first,
// so a registered top-level window is still returned.
QWidget* ControlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (ControlKindOf(w) != kKindNone)
            return w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

QWidget* WidgetOf(const CWnd* wnd) {
    return wnd ? FromHwnd(wnd->m_hWnd) : nullptr;
}

// Replaces an earlier binding of the widget. A temporary wrapper may still exist for it, but
// WndFor asks the permanent table first and returns the attached object from now on.
void AttachWidget(CWnd* wnd, QWidget* w, bool owned) {
    Hook(w);
    Permanent()[w] = Binding{wnd, owned};
    wnd->m_hWnd = ToHwnd(w);
}

// The binding is removed only if it belongs to this CWnd; a temporary wrapper that is detached
// leaves the binding of another object alone. The handle is cleared in either case.
void DetachWidget(CWnd* wnd) {
    QWidget* w = WidgetOf(wnd);
    if (w) {
        auto& perm = Permanent();
        auto it = perm.find(w);
        if (it != perm.end() && it->wnd == wnd)
            perm.erase(it);
    }
    wnd->m_hWnd = nullptr;
}

CWnd* PermanentWnd(QWidget* w) {
    auto& perm = Permanent();
    auto it = perm.find(w);
    return it == perm.end() ? nullptr : it->wnd;
}

static bool OwnsWidget(const CWnd* wnd) {
    QWidget* w = WidgetOf(wnd);
    auto& perm = Permanent();
    auto it = perm.find(w);
    return it != perm.end() && it->wnd == wnd && it->owned;
}

// Gives the same pointer for the same widget as long as neither its binding nor the widget
// changes: the attached object, else the known wrapper, else a new one. Do not keep a wrapper
// beyond the life of its widget.
CWnd* WndFor(QWidget* w) {
    if (!w)
        return nullptr;
    if (CWnd* p = PermanentWnd(w))
        return p;
    auto& temp = Temporary();
    auto it = temp.find(w);
    if (it != temp.end())
        return it.value();
    // Without the hook the new wrapper would stay in the table after its widget is gone.
    Hook(w);
    CWnd* wrapper = MakeWrapper(w);
    wrapper->m_hWnd = ToHwnd(w);
    temp.insert(w, wrapper);
    return wrapper;
}

// Starts at the parent, so a dialog never finds itself. Plain containers between a control and its
// dialog are skipped, since their kind is neither dialog nor window.
QWidget* DialogWidgetOf(QWidget* w) {
    for (w = w ? w->parentWidget() : nullptr; w; w = w->parentWidget()) {
        int k = ControlKindOf(w);
        if (k == kKindDialog || k == kKindWindow)
            return w;
    }
    return nullptr;
}

CWnd* ParentWndOf(QWidget* w) {
    return WndFor(DialogWidgetOf(w));
}

// Creates an empty list for a window that has none. Do not hold the reference while lists of other
// windows are added, as the table may move its entries.
std::vector<QWidget*>& ControlsOf(QWidget* window) {
    return ControlLists()[window];
}

// Both are hooked: the end of the window drops its list, the end of the control takes it out of
// the list.
void AddControl(QWidget* window, QWidget* control) {
    Hook(window);
    Hook(control);
    ControlLists()[window].push_back(control);
}

// Calls the parent at once and packs the values as WM_COMMAND does: id 5 with code 2 becomes
// 0x00020005. It goes straight to OnCommand, so a handler mapped for WM_COMMAND with MapMessage is
// not asked.
void NotifyCommand(QWidget* control, UINT code) {
    CWnd* parent = ParentWndOf(control);
    if (!parent)
        return;
    parent->OnCommand(MAKEWPARAM(unsigned(ControlIdOf(control)), code),
                      reinterpret_cast<LPARAM>(ToHwnd(control)));
}

// The caller fills in the code and any data after the header; sender and id are overwritten here.
// The result stays 0 when no handler sets it.
LRESULT NotifyParent(QWidget* control, NMHDR* hdr) {
    hdr->hwndFrom = ToHwnd(control);
    hdr->idFrom = UINT_PTR(ControlIdOf(control));
    CWnd* parent = ParentWndOf(control);
    LRESULT result = 0;
    if (!parent) {
        // A control outside any window of ours still reflects to itself.
        if (CWnd* self = PermanentWnd(control))
            self->OnChildNotify(hdr->code, hdr, &result);
        return result;
    }
    parent->OnNotify(hdr->idFrom, reinterpret_cast<LPARAM>(hdr), &result);
    return result;
}

// Delivers the command from the event queue, after the current handler has returned. The guarded
// pointer drops it if the control is deleted in the meantime.
void PostCommand(QWidget* control, UINT code) {
    QPointer<QWidget> c(control);
    MarkActivity();
    QMetaObject::invokeMethod(
        qApp,
        [c, code] {
            if (c)
                NotifyCommand(c, code);
        },
        Qt::QueuedConnection);
}

// Qt reports the innermost widget with the focus; callers want the control around it. A widget
// outside any control is returned as it is.
QWidget* FocusControl() {
    QWidget* f = QApplication::focusWidget();
    if (!f)
        return nullptr;
    QWidget* c = ControlOf(f);
    return c ? c : f;
}

// Moves the focus the way the Tab key does and selects the text, so that typing replaces it. A
// combo box has a line edit only when it is editable, hence the extra test.
void DialogSetFocus(QWidget* control) {
    if (!control)
        return;
    control->setFocus(Qt::TabFocusReason);
    if (auto* e = dynamic_cast<QLineEdit*>(control))
        e->selectAll();
    else if (auto* t = dynamic_cast<QPlainTextEdit*>(control))
        t->selectAll();
    else if (auto* c = dynamic_cast<QComboBox*>(control); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

} // namespace kvui

using namespace kvui;

// The handler maps of one window. Pair keys are ordered notification code first, then control id;
// ranges are kept in the order they were added and the first match wins.
struct CWnd::Handlers {
    std::map<std::pair<UINT, UINT>, std::function<void()>> control;
    std::vector<std::tuple<UINT, UINT, std::function<void(UINT)>>> ranges;
    std::map<std::pair<UINT, UINT>, std::function<void(NMHDR*, LRESULT*)>> notify;
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages;
    std::map<UINT, std::function<BOOL()>> reflect;
    std::map<UINT, std::function<BOOL(NMHDR*, LRESULT*)>> notifyReflect;
    // Guarded pointers, because the timers are children of the widget and may be deleted with it
    // before KillTimer is called.
    std::map<UINT_PTR, QPointer<QTimer>> timers;
    std::unique_ptr<CFont> font;
    // An exchange from the controls runs; its message box runs a nested loop.
    bool saving = false;
};

// The loop pointer refers to a local object of RunModalLoop and is set only while that function
// runs; the result outlives the loop.
struct CWnd::ModalState {
    QEventLoop* loop = nullptr;
    int result = 0;
    bool ended = false;
};

namespace {
CWnd* g_mainWnd = nullptr;
// Windows with a running modal loop, outermost first; a newly started one is added at the end.
std::vector<CWnd*> g_modalStack;
} // namespace

namespace kvui {
// Modal windows that are not a CDialog are left out; the order stays outermost first.
std::vector<CDialog*> ModalDialogs() {
    std::vector<CDialog*> out;
    for (CWnd* w : g_modalStack)
        if (auto* d = dynamic_cast<CDialog*>(w))
            out.push_back(d);
    return out;
}
std::vector<CWnd*>& ModalStack() {
    return g_modalStack;
}
} // namespace kvui

CWnd* AfxGetMainWnd() {
    return g_mainWnd;
}
void AfxSetMainWnd(CWnd* wnd) {
    g_mainWnd = wnd;
}

CWnd::CWnd() : m_handlers(std::make_unique<Handlers>()) {}

// Touches the widget only if this object is the one attached to it, so deleting a temporary
// wrapper leaves the widget alone.
CWnd::~CWnd() {
    QWidget* w = WidgetOf(this);
    if (w && PermanentWnd(w) == this) {
        // Ownership must be read before DetachWidget, which erases the binding that holds it.
        bool owned = OwnsWidget(this);
        DetachWidget(this);
        if (owned) {
            w->hide();
            // Deleted later, because this destructor may run inside an event handler of that very
            // widget.
            w->deleteLater();
        }
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND h) {
    return WndFor(FromHwnd(h));
}
CWnd* CWnd::FromHandlePermanent(HWND h) {
    return PermanentWnd(FromHwnd(h));
}

// Fails if the object already has a window. The kind kKindWindow lets DialogWidgetOf find this
// window as the parent of the controls placed in it.
BOOL CWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (m_hWnd)
        return FALSE;
    QWidget* pw = WidgetOf(parent);
    QWidget* w = CreatePlainWindow(pw, style);
    SetControlInfo(w, kKindWindow, int(id), style);
    if (pw) {
        w->setGeometry(ToQRect(rect));
        AddControl(pw, w);
    } else {
        w->setGeometry(ToQRect(rect));
    }
    // Attached before it is shown, so that events caused by showing it find this CWnd.
    AttachWidget(this, w, true);
    if (style & WS_VISIBLE)
        w->show();
    return TRUE;
}

// OnDestroy runs first, while the handle and the controls can still be used. A subclassed widget
// is only hidden and detached; an owned one is deleted from the event queue.
BOOL CWnd::DestroyWindow() {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    OnDestroy();
    bool owned = OwnsWidget(this);
    DetachWidget(this);
    w->hide();
    if (owned)
        w->deleteLater();
    return TRUE;
}

// The handle may come from a temporary wrapper that GetDlgItem makes on the spot. It fails if the
// id is unknown or another CWnd is already attached to the control.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent)
        return FALSE;
    CWnd* item = parent->GetDlgItem(int(id));
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

// One CWnd has one widget and the reverse: refused when this object already has a handle or
// another object is attached. The widget is not owned, so it outlives this CWnd.
BOOL CWnd::SubclassWindow(HWND h) {
    QWidget* w = FromHwnd(h);
    if (!w || m_hWnd)
        return FALSE;
    if (CWnd* other = PermanentWnd(w); other && other != this)
        return FALSE;
    AttachWidget(this, w, false);
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    HWND h = m_hWnd;
    DetachWidget(this);
    return h;
}

BOOL CWnd::Attach(HWND h) {
    return SubclassWindow(h);
}
HWND CWnd::Detach() {
    return UnsubclassWindow();
}

// Looks through the window's own controls, not those of child dialogs, and returns the first with
// the id. The result may be a temporary wrapper.
CWnd* CWnd::GetDlgItem(int id) const {
    QWidget* w = WidgetOf(this);
    if (!w)
        return nullptr;
    for (QWidget* c : ControlsOf(w))
        if (ControlIdOf(c) == id)
            return WndFor(c);
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return ControlIdOf(WidgetOf(this));
}

// A child's parent is the nearest dialog or window above it. A top-level window reports the owner
// set with SetOwner, else the window of its Qt parent.
CWnd* CWnd::GetParent() const {
    QWidget* w = WidgetOf(this);
    if (!w)
        return nullptr;
    if (!w->isWindow())
        return WndFor(DialogWidgetOf(w));
    return m_pOwner ? m_pOwner : WndFor(w->parentWidget() ? w->parentWidget()->window() : nullptr);
}

CWnd* CWnd::GetOwner() const {
    return m_pOwner ? m_pOwner : GetParent();
}
void CWnd::SetOwner(CWnd* owner) {
    m_pOwner = owner;
}

CWnd* CWnd::GetTopLevelParent() const {
    QWidget* w = WidgetOf(this);
    return w ? WndFor(w->window()) : nullptr;
}

// A window is not its own child.
BOOL CWnd::IsChild(const CWnd* wnd) const {
    QWidget* me = WidgetOf(this);
    QWidget* w = WidgetOf(wnd);
    return me && w && w != me && me->isAncestorOf(w);
}

// The stored style may be out of date for these two bits, so they are taken from the widget.
// isHidden is used because a control in a dialog that is not shown yet counts as visible unless it
// was hidden itself.
DWORD CWnd::GetStyle() const {
    QWidget* w = WidgetOf(this);
    if (!w)
        return 0;
    DWORD s = ControlStyleOf(w) & ~(WS_VISIBLE | WS_DISABLED);
    if (!w->isHidden())
        s |= WS_VISIBLE;
    if (!w->isEnabled())
        s |= WS_DISABLED;
    return s;
}

CWnd* CWnd::GetFocus() {
    return WndFor(FocusControl());
}

CWnd* CWnd::SetFocus() {
    CWnd* old = GetFocus();
    if (QWidget* w = WidgetOf(this))
        w->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetCapture() {
    return WndFor(QWidget::mouseGrabber());
}

namespace {

// A window system grabs the pointer only for a window it shows: the grab of a window that
// is not shown yet is taken again once it is, for as long as the widget keeps the capture.
void GrabOnceShown(QPointer<QWidget> w, int tries) {
    // Ends the retries once the capture was released or went to another widget.
    if (!w || QWidget::mouseGrabber() != w)
        return;
    QWindow* handle = w->window()->windowHandle();
    // The grab needs a native window that is really on the screen; visible alone is not enough, so
    // exposure is tested as well.
    if (w->window()->isVisible() && handle && handle->isExposed() &&
        handle->setMouseGrabEnabled(true))
        return;
    if (tries > 0)
        QTimer::singleShot(10, w, [w, tries] { GrabOnceShown(w, tries - 1); });
}

} // namespace

CWnd* CWnd::SetCapture() {
    CWnd* old = GetCapture();
    if (QWidget* w = WidgetOf(this)) {
        w->grabMouse();
        // 200 tries, 10 ms apart, wait about two seconds for the window to appear.
        if (!w->window()->isVisible())
            GrabOnceShown(w, 200);
    }
    return old;
}

BOOL ReleaseCapture() {
    if (QWidget* g = QWidget::mouseGrabber()) {
        g->releaseMouse();
        return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::GetActiveWindow() {
    return WndFor(QApplication::activeWindow());
}

// Controls that keep text of their own implement TextHolder; for other widgets the text is the
// window title. GetWindowText makes the same choice.
void CWnd::SetWindowText(const wchar_t* text) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return;
    if (auto* t = dynamic_cast<TextHolder*>(w))
        t->kvSetText(ToQ(text));
    else
        w->setWindowTitle(ToQ(text));
}

void CWnd::GetWindowText(CString& text) const {
    QWidget* w = WidgetOf(this);
    if (!w) {
        text.Empty();
        return;
    }
    if (auto* t = dynamic_cast<TextHolder*>(w))
        text = FromQ(t->kvText());
    else
        text = FromQ(w->windowTitle());
}

// The size includes the terminating zero: with max 5, "Hello" is cut to "Hell" and 4 is returned.
// A null buffer or a size below 1 writes nothing.
int CWnd::GetWindowText(wchar_t* buf, int max) const {
    if (!buf || max <= 0)
        return 0;
    CString s;
    GetWindowText(s);
    int n = s.GetLength() < max - 1 ? s.GetLength() : max - 1;
    for (int i = 0; i < n; ++i)
        buf[i] = s[i];
    buf[n] = L'\0';
    return n;
}

int CWnd::GetWindowTextLength() const {
    CString s;
    GetWindowText(s);
    return s.GetLength();
}

// Returns the earlier state, TRUE if the window was disabled. Qt also reports a control as
// disabled when its parent is.
BOOL CWnd::EnableWindow(BOOL enable) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    BOOL wasDisabled = !w->isEnabled();
    w->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* w = WidgetOf(this);
    return w && w->isEnabled();
}

BOOL CWnd::ShowWindow(int cmd) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    // Tests the widget's own flag, while IsWindowVisible also needs its parents to be shown.
    BOOL wasVisible = !w->isHidden();
    w->setVisible(cmd != SW_HIDE);
    // Showing a window normally also activates it (it takes the keyboard, its accelerators
    // work), also where no window manager does so.
    if (w->isWindow() && (cmd == SW_SHOWNORMAL || cmd == SW_SHOW))
        w->activateWindow();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* w = WidgetOf(this);
    return w && w->isVisible();
}

namespace {

// Qt has no flag for a fixed size; setFixedSize makes both limits equal, and that is what is
// tested.
bool IsFixedSizeWindow(const QWidget* w) {
    return w->isWindow() && w->minimumSize() == w->maximumSize();
}

// A window of fixed size (a dialog under a window manager) keeps it fixed at its new size.
void ResizeWindow(QWidget* w, int cx, int cy) {
    if (IsFixedSizeWindow(w))
        w->setFixedSize(cx, cy);
    else
        w->resize(cx, cy);
}

} // namespace

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL repaint) {
    QWidget* wd = WidgetOf(this);
    if (!wd)
        return;
    // The limits must change first, since setGeometry would otherwise be held to the old fixed
    // size.
    if (IsFixedSizeWindow(wd))
        wd->setFixedSize(w, h);
    wd->setGeometry(x, y, w, h);
    if (repaint)
        wd->update();
}

void CWnd::MoveWindow(LPCRECT r, BOOL repaint) {
    MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}

// Each part is skipped by its SWP_NO flag. With both the show and the hide flag set, hiding comes
// last and wins.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    if (!(flags & SWP_NOMOVE))
        w->move(x, y);
    if (!(flags & SWP_NOSIZE))
        ResizeWindow(w, cx, cy);
    if (!(flags & SWP_NOZORDER) && insertAfter) {
        // stackUnder orders widgets that share a parent, so both windows should be siblings.
        if (QWidget* a = WidgetOf(insertAfter))
            w->stackUnder(a);
    }
    if (flags & SWP_SHOWWINDOW)
        w->show();
    if (flags & SWP_HIDEWINDOW)
        w->hide();
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT r) const {
    QWidget* w = WidgetOf(this);
    if (!w) {
        *r = RECT{0, 0, 0, 0};
        return;
    }
    // Screen coordinates. A top-level window counts its frame; a child has none, so its origin is
    // mapped instead.
    QRect g = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *r = FromQRect(g);
}

void CWnd::GetClientRect(LPRECT r) const {
    QWidget* w = WidgetOf(this);
    *r = w ? RECT{0, 0, w->width(), w->height()} : RECT{0, 0, 0, 0};
}

// Leaves the point unchanged when there is no widget.
void CWnd::ScreenToClient(LPPOINT p) const {
    if (QWidget* w = WidgetOf(this)) {
        QPoint q = w->mapFromGlobal(QPoint(p->x, p->y));
        p->x = q.x();
        p->y = q.y();
    }
}

void CWnd::ScreenToClient(LPRECT r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPPOINT p) const {
    if (QWidget* w = WidgetOf(this)) {
        QPoint q = w->mapToGlobal(QPoint(p->x, p->y));
        p->x = q.x();
        p->y = q.y();
    }
}

void CWnd::ClientToScreen(LPRECT r) const {
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

// Centres a top-level window on its visible owner, else on the free area of the primary screen. A
// child is centred in its parent, whatever owner is given.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return;
    QWidget* owner = WidgetOf(alternateOwner);
    if (!owner && w->parentWidget())
        owner = w->parentWidget()->window();
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (w->isWindow()) {
        // Centred with its frame, and never beyond the area's top left or bottom right.
        const QSize outer = w->frameGeometry().size().expandedTo(w->size());
        QPoint at = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
        if (area.isValid()) {
            // QRect's right() is the last pixel inside, hence the + 1. In an area from 0 to 1919 a
            // window 800 wide goes to 959 - 400 = 559. One 2000 wide would get -80 from the inner
            // limit, and the outer one lifts it to 0, so its left edge stays in view.
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
        }
        w->move(at);
    } else
        w->move((w->parentWidget()->width() - w->width()) / 2,
                (w->parentWidget()->height() - w->height()) / 2);
}

// Converts dialog units, a quarter of the base width and an eighth of the base height, to pixels.
// The nearest ancestor with DialogMetrics supplies the base, the widget itself included; without
// one 6 by 13 is used.
void CWnd::MapDialogRect(LPRECT r) const {
    QWidget* w = WidgetOf(this);
    const DialogMetrics* d = nullptr;
    for (; w && !d; w = w->parentWidget())
        d = dynamic_cast<const DialogMetrics*>(w);
    int bx = d ? d->baseX : 6, by = d ? d->baseY : 13;
    // Rounds to the nearest pixel, halves away from zero: with base 6, 50 units give 302 / 4 = 75,
    // 1 unit gives 8 / 4 = 2 and -1 gives -2.
    auto mx = [bx](LONG v) { return LONG((v * bx + (v >= 0 ? 2 : -2)) / 4); };
    auto my = [by](LONG v) { return LONG((v * by + (v >= 0 ? 4 : -4)) / 8); };
    *r = RECT{mx(r->left), my(r->top), mx(r->right), my(r->bottom)};
}

void CWnd::Invalidate(BOOL) {
    if (QWidget* w = WidgetOf(this))
        w->update();
}

void CWnd::InvalidateRect(LPCRECT r, BOOL) {
    if (QWidget* w = WidgetOf(this)) {
        if (r)
            w->update(ToQRect(*r));
        else
            w->update();
    }
}

// repaint draws before it returns, whereas Invalidate only queues an update.
void CWnd::UpdateWindow() {
    if (QWidget* w = WidgetOf(this))
        if (w->isVisible())
            w->repaint();
}

// Children, at any depth, are queued for painting even when the window itself is painted at once.
BOOL CWnd::RedrawWindow(LPCRECT r, void*, UINT flags) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    QRect area = r ? ToQRect(*r) : w->rect();
    if (flags & RDW_ALLCHILDREN)
        for (QWidget* c : w->findChildren<QWidget*>())
            c->update();
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) && w->isVisible())
        w->repaint(area);
    else
        w->update(area);
    return TRUE;
}

// The caller must hand the result to ReleaseDC, which deletes it; do not pass a DC that lives on
// the stack there.
CDC* CWnd::GetDC() {
    return new CClientDC(this);
}
int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

// Keeps the pointer, not a copy, and GetFont hands it out again, so the font object must live as
// long as it is set here. A font that is not created leaves the widget as it was.
void CWnd::SetFont(CFont* font, BOOL redraw) {
    m_pFont = font;
    QWidget* w = WidgetOf(this);
    if (w && font && font->IsCreated()) {
        w->setFont(FontFromLogFont(font->m_lf, nullptr));
        if (redraw)
            w->update();
    }
}

// Without a font from SetFont, one is built from the widget's font. It belongs to this window and
// is rebuilt by the next such call, so do not delete it.
CFont* CWnd::GetFont() const {
    if (m_pFont)
        return m_pFont;
    QWidget* w = WidgetOf(this);
    if (!w)
        return nullptr;
    QFont f = w->font();
    if (!m_handlers->font)
        m_handlers->font = std::make_unique<CFont>();
    QFontMetrics fm(f);
    // A negative height means character height without the leading: ascent 12, descent 3 and
    // leading 1 give -14.
    m_handlers->font->CreateFont(-fm.ascent() - fm.descent() + fm.leading(), 0, 0, 0, f.weight(),
                                 f.italic(), f.underline(), f.strikeOut(), DEFAULT_CHARSET, 0, 0, 0,
                                 0, f.family().toStdWString().c_str());
    return m_handlers->font.get();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return 0;
    // Setting a timer with an id in use replaces the old one.
    KillTimer(id);
    auto* t = new QTimer(w);
    // Never early: a coarse timer may fire 5 % before its time.
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(int(elapse));
    t->setObjectName(QStringLiteral("kvtimer_%1").arg(qulonglong(id)));
    QPointer<QWidget> target(w);
    QObject::connect(t, &QTimer::timeout, [target, id] {
        MarkActivity();
        if (!target)
            return;
        // Looked up at each tick, so a CWnd detached in the meantime is not called. A temporary
        // wrapper gets no OnTimer.
        if (CWnd* c = PermanentWnd(target))
            c->OnTimer(id);
    });
    m_handlers->timers[id] = t;
    t->start();
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    auto it = m_handlers->timers.find(id);
    if (it == m_handlers->timers.end())
        return FALSE;
    QPointer<QTimer> t = it->second;
    m_handlers->timers.erase(it);
    if (t) {
        t->stop();
        // Deleted later because OnTimer may stop its own timer, whose signal is then still being
        // delivered.
        t->deleteLater();
    }
    return TRUE;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
        b->SetCheck(int(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
    return b ? UINT(b->GetCheck()) : 0;
}

// Goes through the ids as numbers, so the group needs consecutive ones; missing ids are skipped. A
// check outside the range clears the whole group.
void CWnd::CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
            b->SetCheck(id == check ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the lowest checked id, or 0 if none is.
int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

void CWnd::SetDlgItemText(int id, const wchar_t* text) {
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* c = GetDlgItem(id))
        c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString s;
    if (isSigned)
        s.Format(L"%d", int(value));
    else
        s.Format(L"%u", value);
    SetDlgItemText(id, s);
}

// Accepts digits with blanks around them and, if signed, a leading minus; a plus sign, empty text
// or "12a" fails. Failure returns 0, so only translated tells it from a real zero.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString s;
    GetDlgItemText(id, s);
    s.Trim();
    bool neg = false;
    int i = 0;
    if (isSigned && i < s.GetLength() && s[i] == L'-') {
        neg = true;
        ++i;
    }
    bool ok = i < s.GetLength();
    unsigned long long v = 0;
    for (; i < s.GetLength() && ok; ++i) {
        if (s[i] < L'0' || s[i] > L'9')
            ok = false;
        else
            v = v * 10 + unsigned(s[i] - L'0');
        // Tested after each digit, so a long number stops early and cannot overflow the 64-bit
        // value. The signed limit is one above the largest positive number to let -2147483648
        // through.
        if (v > (isSigned ? 0x80000000ull : 0xFFFFFFFFull))
            ok = false;
    }
    // Without a minus, 2147483648 passed the loop but does not fit a signed int.
    if (ok && isSigned && !neg && v > 0x7FFFFFFFull)
        ok = false;
    if (translated)
        *translated = ok;
    if (!ok)
        return 0;
    // A negative value comes back as its 32-bit pattern: "-5" gives 4294967291, which the caller
    // casts to int.
    return neg ? UINT(-(long long)v) : UINT(v);
}

namespace {

// Controls of a child dialog take the place of that dialog in the order. If the child dialog is
// hidden or disabled, everything in it is left out.
void CollectTabStops(QWidget* window, std::vector<QWidget*>& out) {
    for (QWidget* c : ControlsOf(window)) {
        if (c->isHidden() || !c->isEnabled())
            continue;
        if (ControlKindOf(c) == kKindDialog) {
            CollectTabStops(c, out);
            continue;
        }
        if (ControlStyleOf(c) & WS_TABSTOP)
            out.push_back(c);
    }
}

} // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    QWidget* w = WidgetOf(this);
    if (!w)
        return nullptr;
    std::vector<QWidget*> stops;
    CollectTabStops(w, stops);
    if (stops.empty())
        return nullptr;
    QWidget* c = WidgetOf(control);
    auto it = std::find(stops.begin(), stops.end(), c);
    // A control that is null or no tab stop starts the round at the first stop, or at the last
    // when going back.
    if (it == stops.end())
        return WndFor(previous ? stops.back() : stops.front());
    size_t i = size_t(it - stops.begin());
    size_t n = stops.size();
    // Wraps at both ends. Adding n before subtracting keeps the unsigned index from going below
    // zero: with 3 stops, back from 0 gives 2.
    return WndFor(stops[previous ? (i + n - 1) % n : (i + 1) % n]);
}

// Runs the handler directly and returns its result; nothing is queued.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// The parameters are kept as plain numbers, so anything lParam points to must live until the event
// loop delivers the message. If the widget is gone by then, the message is dropped although TRUE
// was returned.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* w = WidgetOf(this);
    if (!w)
        return FALSE;
    QPointer<QWidget> target(w);
    MarkActivity();
    QMetaObject::invokeMethod(
        qApp,
        [target, message, wParam, lParam] {
            if (!target)
                return;
            if (CWnd* c = WndFor(target))
                c->SendMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return TRUE;
}

bool CWnd::CallMappedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    auto it = m_handlers->messages.find(message);
    if (it == m_handlers->messages.end())
        return false;
    // Copied so that the handler may replace its own mapping while it runs.
    auto fn = it->second;
    result = fn(wParam, lParam);
    return true;
}

// A mapped handler comes first and replaces the built-in treatment, even of WM_CLOSE. Unknown
// messages return 0.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT mapped = 0;
    if (CallMappedMessage(message, wParam, lParam, mapped))
        return mapped;
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return 0;
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const wchar_t*>(lParam));
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        return 0;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // While the message of a refused field is open, the focus leaves another field: its
    // focus-lost handler must not take the same field again and repeat the message.
    if (saveAndValidate && m_handlers->saving)
        return FALSE;
    // Puts the flag back on every way out, also when an exception leaves the function. It restores
    // the earlier value rather than false, so loading the controls during a save does not end the
    // protection.
    struct Saving {
        bool& flag;
        bool was;
        ~Saving() { flag = was; }
    } saving{m_handlers->saving, m_handlers->saving};
    if (saveAndValidate)
        m_handlers->saving = true;
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // CUserException is how an exchange refuses a field. Other exceptions pass on to the
        // caller.
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// A null header marks a plain command, otherwise it is a notification. TRUE means the control has
// dealt with it and the parent's handlers are not asked.
BOOL CWnd::OnChildNotify(UINT code, NMHDR* hdr, LRESULT* result) {
    if (!hdr) {
        auto it = m_handlers->reflect.find(code);
        return it != m_handlers->reflect.end() && it->second();
    }
    auto it = m_handlers->notifyReflect.find(code);
    LRESULT dummy = 0;
    return it != m_handlers->notifyReflect.end() && it->second(hdr, result ? result : &dummy);
}

// Commands from a control carry its handle in lParam, and that control is asked first. With no
// handle the lookup goes straight to this window's maps.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (lParam) {
        CWnd* child = PermanentWnd(FromHwnd(reinterpret_cast<HWND>(lParam)));
        if (child && child != this && child->OnChildNotify(code, nullptr, nullptr))
            return TRUE;
    }
    return OnCmdMsg(id, code);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    CWnd* child = PermanentWnd(FromHwnd(hdr->hwndFrom));
    if (child && child != this && child->OnChildNotify(hdr->code, hdr, result))
        return TRUE;
    // Map keys hold ids of 16 bits, so the id is cut to match. It is taken from the header, not
    // from wParam.
    auto it = m_handlers->notify.find({hdr->code, UINT(hdr->idFrom & 0xFFFF)});
    if (it == m_handlers->notify.end())
        return FALSE;
    LRESULT dummy = 0;
    it->second(hdr, result ? result : &dummy);
    return TRUE;
}

// Tries the exact entry, then the ranges for clicks, then the owner. FALSE means nobody handled
// the command.
BOOL CWnd::OnCmdMsg(UINT id, UINT code) {
    auto it = m_handlers->control.find({code, id});
    if (it != m_handlers->control.end()) {
        // Copy: the handler may replace its own entry.
        auto fn = it->second;
        fn();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        for (auto& [first, last, fn] : m_handlers->ranges) {
            if (id >= first && id <= last) {
                auto f = fn;
                f(id);
                return TRUE;
            }
        }
        // Ids from 0x8000 up are menu and toolbar commands by convention and climb from owner to
        // owner until one handles them. Lower ids belong to controls and mean something only in
        // their own window.
        if (id >= 0x8000) {
            CWnd* owner = GetOwner();
            if (owner && owner != this)
                return owner->OnCmdMsg(id, code);
        }
    }
    return FALSE;
}

void CWnd::OnPaint() {
    CPaintDC dc(this);
}
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnDestroy() {}
// The default destroys the window; a class that must ask first, or only hide, overrides this.
void CWnd::OnClose() {
    DestroyWindow();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}

// The parent lets the control choose its own colours; with no control or no override the answer is
// null.
HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    return control ? control->CtlColor(dc, ctlColor) : nullptr;
}

HBRUSH CWnd::CtlColor(CDC*, UINT) {
    return nullptr;
}
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Shares the map with MapControl, so a later mapping of the same id for BN_CLICKED replaces this
// one.
void CWnd::MapCommand(UINT id, std::function<void()> handler) {
    m_handlers->control[{BN_CLICKED, id}] = std::move(handler);
}

// Ranges are added and never replaced; where two overlap, the one added first gets the command. An
// exact mapping beats both.
void CWnd::MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_handlers->ranges.emplace_back(first, last, std::move(handler));
}

void CWnd::MapControl(UINT code, UINT id, std::function<void()> handler) {
    m_handlers->control[{code, id}] = std::move(handler);
}

void CWnd::MapNotify(UINT code, UINT id, std::function<void(NMHDR*, LRESULT*)> handler) {
    m_handlers->notify[{code, id}] = std::move(handler);
}

void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    m_handlers->messages[message] = std::move(handler);
}

// If the handler returns FALSE, the parent's own handler for the same code still runs.
void CWnd::MapReflect(UINT code, std::function<BOOL()> handler) {
    m_handlers->reflect[code] = std::move(handler);
}

void CWnd::MapNotifyReflect(UINT code, std::function<BOOL(NMHDR*, LRESULT*)> handler) {
    m_handlers->notifyReflect[code] = std::move(handler);
}

// Blocks until EndModalLoop while events go on being handled. Without a widget it returns -1 at
// once.
int CWnd::RunModalLoop() {
    QWidget* w = WidgetOf(this);
    if (!w)
        return -1;
    if (!m_modal)
        m_modal = std::make_unique<ModalState>();
    QEventLoop loop;
    m_modal->loop = &loop;
    m_modal->ended = false;
    g_modalStack.push_back(this);
    MarkActivity();
    loop.exec(QEventLoop::DialogExec);
    g_modalStack.erase(std::find(g_modalStack.begin(), g_modalStack.end(), this));
    // The loop is a local object; a later EndModalLoop must not find a pointer to it.
    m_modal->loop = nullptr;
    return m_modal->result;
}

// Stores the result and asks the loop to stop; RunModalLoop returns once the current handler is
// done. When no loop runs, only the values are stored.
void CWnd::EndModalLoop(int result) {
    if (!m_modal)
        m_modal = std::make_unique<ModalState>();
    m_modal->result = result;
    m_modal->ended = true;
    if (m_modal->loop)
        m_modal->loop->quit();
}

bool CWnd::IsInModalLoop() const {
    return m_modal && m_modal->loop;
}
