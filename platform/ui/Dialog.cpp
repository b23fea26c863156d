/*
 * Builds dialog windows from templates as Qt widgets and runs them modally or modelessly. DoModal
 * and Create share CreateFromTemplate, then call OnInitDialog, which loads the controls, and set
 * the first focus. Keyboard and close requests are turned into the same commands a button sends,
 * which lead to OnOK or OnCancel and from there to EndDialog. EndDialog only records the result,
 * stops the loop and hides the window; DoModal destroys the window afterwards, while a modeless
 * one lasts until DestroyDialogWindow or the destructor.
 */
#include "platform/ui/Dialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserInterface.h"

#include <QApplication>
#include <QScreen>

using namespace kvui;

namespace {

// Searches depth first: a nested dialog is never the answer itself, but its controls are tried at
// its place in the order. isHidden is used because children of a window not yet shown are not
// visible, though not hidden either, and this runs before show.
QWidget* FirstTabStop(QWidget* window) {
    for (QWidget* c : ControlsOf(window)) {
        if (c->isHidden() || !c->isEnabled())
            continue;
        if (ControlKindOf(c) == kKindDialog) {
            if (QWidget* inner = FirstTabStop(c))
                return inner;
            continue;
        }
        if (ControlStyleOf(c) & WS_TABSTOP)
            return c;
    }
    return nullptr;
}

// Tries the given parent, then Qt's active modal widget, the last entry of the modal dialogs and
// the main window. The result is a top-level window, or null when none of them has a widget.
QWidget* ModalParentWidget(CWnd* parent) {
    if (QWidget* w = WidgetOf(parent))
        return w->window();
    if (QWidget* m = QApplication::activeModalWidget())
        return m;
    auto modal = ModalDialogs();
    if (!modal.empty())
        if (QWidget* w = WidgetOf(modal.back()))
            return w->window();
    if (QWidget* w = WidgetOf(AfxGetMainWnd()))
        return w->window();
    return nullptr;
}

} // namespace

// No window exists yet; the template and parent are only remembered for DoModal.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {
    MapCommand(IDOK, [this] { OnOK(); });
    MapCommand(IDCANCEL, [this] { OnCancel(); });
}

CDialog::~CDialog() {
    if (m_hWnd)
        DestroyDialogWindow();
}

// Returns false before creating a window when the template is unknown or a child dialog has no
// parent widget. WS_CHILD counts only for modeless dialogs; a modal one always becomes a top-level
// window.
bool CDialog::CreateFromTemplate(UINT templateId, CWnd* parent, bool modal) {
    InitUserInterface();
    const KvDlgTemplate* t = FindDialogTemplate(templateId);
    if (!t || !t->header)
        return false;
    const KvDlgItem& h = *t->header;
    bool child = !modal && (h.style & WS_CHILD);
    QWidget* pw = child ? WidgetOf(parent) : ModalParentWidget(parent);
    if (child && !pw)
        return false;
    Qt::WindowFlags flags;
    if (child) {
        flags = Qt::Widget;
    } else if (h.style & WS_CAPTION) {
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::MSWindowsFixedSizeDialogHint;
        if (h.style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    } else {
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    }
    QWidget* w = nullptr;
    DialogMetrics* metrics = nullptr;
    if (child) {
        auto* cw = new ChildDialogWindow(pw);
        w = cw;
        metrics = cw;
    } else {
        auto* dw = new DialogWindow(pw, flags);
        w = dw;
        metrics = dw;
    }
    QFont font = DialogFont(ToQ(h.font ? h.font : L"MS Sans Serif"), h.pointSize);
    w->setFont(font);
    metrics->dialogFont = font;
    QFontMetrics fm(font);
    int avg = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width, rounded to nearest: 338 pixels for the 52 letters give 338 / 26 = 13,
    // then (13 + 1) / 2 = 7.
    metrics->baseX = (avg / 26 + 1) / 2;
    metrics->baseY = fm.height();
    SetControlInfo(w, kKindDialog, 0, h.style);
    w->setProperty("kvtemplate", uint(templateId));
    w->setWindowTitle(ToQ(DialogItemText(templateId, h)));
    // Dialog units are quarters of baseX across and eighths of baseY down, rounded to nearest.
    // With baseX 6, 50 units are (300 + 2) / 4 = 75 pixels.
    auto mx = [metrics](int v) { return (v * metrics->baseX + 2) / 4; };
    auto my = [metrics](int v) { return (v * metrics->baseY + 4) / 8; };
    // The window system keeps a fixed size; the test platforms have no window manager.
    static const bool managed = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    if (child || !managed)
        w->resize(mx(h.cx), my(h.cy));
    else
        w->setFixedSize(mx(h.cx), my(h.cy));
    // Cleared because the same object may create a window again; afterwards the first default push
    // button in the template wins.
    m_nDefId = 0;
    for (const KvDlgItem* c : t->controls) {
        // Sizes are differences of converted edges so that adjoining controls meet exactly. With
        // baseX 6, a control at 5 of width 5 runs from 8 to 15 and is 7 wide; converting the width
        // alone would give 8 and overlap its neighbour at 10 by a pixel.
        QRect r(mx(c->x), my(c->y), mx(c->x + c->cx) - mx(c->x), my(c->y + c->cy) - my(c->y));
        QWidget* cw = CreateControlWidget(c->kind, c->id, c->style,
                                          ToQ(DialogItemText(templateId, *c)), c->image, r, w);
        if (!cw)
            continue;
        if (c->kind == KC_BUTTON && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !m_nDefId)
            m_nDefId = UINT(c->id);
    }
    // Frames and group boxes stay behind the controls they surround.
    for (QWidget* c : ControlsOf(w))
        if (ControlKindOf(c) == kKindGroupBox || ControlKindOf(c) == kKindStatic)
            c->lower();
    AttachWidget(this, w, true);
    if (child)
        AddControl(pw, w);
    else if (modal)
        w->setWindowModality(Qt::ApplicationModal);
    // Centred on the visible parent, otherwise on the primary screen. This needs the final size,
    // so it follows the resize.
    if (!child) {
        QRect area;
        if (pw && pw->isVisible())
            area = pw->frameGeometry();
        else if (QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    return true;
}

void CDialog::DestroyDialogWindow() {
    QWidget* w = WidgetOf(this);
    if (!w)
        return;
    // The widgets are collected before any handler runs, in guarded pointers, because an OnDestroy
    // handler may delete widgets; those entries then read as null and are skipped.
    std::vector<QPointer<QWidget>> tree;
    tree.emplace_back(w);
    for (QWidget* c : w->findChildren<QWidget*>())
        tree.emplace_back(c);
    for (auto& p : tree)
        if (p)
            if (CWnd* c = PermanentWnd(p))
                c->OnDestroy();
    // Detached before the delete, so that the object does not stay bound to a deleted widget.
    DetachWidget(this);
    w->hide();
    delete w;
}

// Returns -1 when the object already has a window or none can be created; otherwise the value
// given to EndDialog.
INT_PTR CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    if (!CreateFromTemplate(m_nIDTemplate, m_pParentWnd, true))
        return -1;
    m_bModal = true;
    m_nModalResult = -1;
    m_bEndRequested = false;
    QWidget* w = WidgetOf(this);
    BOOL setFocus = OnInitDialog();
    // OnInitDialog may have destroyed the window or called EndDialog, so the widget is looked up
    // again and the dialog is not shown in either case.
    w = WidgetOf(this);
    if (w && !m_bEndRequested) {
        if (setFocus)
            DialogSetFocus(FirstTabStop(w));
        w->show();
        w->activateWindow();
        // Showing and activating can run handlers that end the dialog. EndDialog has no loop to
        // stop at that point, so only the flag prevents one from starting.
        if (!m_bEndRequested)
            RunModalLoop();
    }
    // The result and the owner are taken before the window is destroyed; the owner is held by a
    // guarded pointer because it may disappear meanwhile.
    int result = m_nModalResult;
    QPointer<QWidget> owner = w && w->parentWidget() ? w->parentWidget()->window() : nullptr;
    DestroyDialogWindow();
    m_bModal = false;
    // As on the original, the owner is active again when the dialog is gone.
    if (owner && owner->isVisible())
        owner->activateWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    if (!CreateFromTemplate(templateId, parent, false))
        return FALSE;
    m_bModal = false;
    m_bEndRequested = false;
    QWidget* w = WidgetOf(this);
    BOOL setFocus = OnInitDialog();
    w = WidgetOf(this);
    // Reports failure when OnInitDialog has destroyed the window.
    if (!w)
        return FALSE;
    if (setFocus)
        DialogSetFocus(FirstTabStop(w));
    // Not checked for null, since CreateFromTemplate has already found this template and its
    // header. Without WS_VISIBLE the dialog stays hidden until it is shown elsewhere.
    const KvDlgTemplate* t = FindDialogTemplate(templateId);
    if (t->header->style & WS_VISIBLE)
        w->show();
    return TRUE;
}

// The result is stored before the loop is stopped, because DoModal reads it once the loop returns.
void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEndRequested = true;
    if (IsInModalLoop())
        EndModalLoop(result);
    if (QWidget* w = WidgetOf(this))
        w->hide();
}

// Returning TRUE lets the caller focus the first tab stop; an override that sets the focus itself
// returns FALSE.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Refused input keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

// Skips UpdateData, so the fields keep the values they had.
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::OnKickIdle(WPARAM, LPARAM) {
    return 0;
}

void CDialog::NextDlgCtrl() const {
    const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const {
    const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 1, 0);
}

// The nonzero lParam marks wParam as a window handle; with 0, as in NextDlgCtrl and PrevDlgCtrl,
// wParam is the direction.
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}

UINT CDialog::GetDefID() const {
    return m_nDefId;
}

// The old button loses its mark first, so passing the current id again still leaves it marked. The
// id is stored even if no push button has it.
void CDialog::SetDefID(UINT id) {
    if (auto* old = dynamic_cast<QPushButton*>(WidgetOf(GetDlgItem(int(m_nDefId)))))
        old->setDefault(false);
    m_nDefId = id;
    if (auto* b = dynamic_cast<QPushButton*>(WidgetOf(GetDlgItem(int(id)))))
        b->setDefault(true);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    return IsDialogMessage(msg);
}

// Handles only Enter and Escape, and only for this dialog or widgets inside it. TRUE means the key
// is used up.
BOOL CDialog::IsDialogMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    QWidget* me = WidgetOf(this);
    QWidget* target = FromHwnd(msg->hwnd);
    if (!me || !target || !(target == me || me->isAncestorOf(target)))
        return FALSE;
    if (msg->wParam == VK_RETURN) {
        QWidget* f = FocusControl();
        // A multi-line edit with ES_WANTRETURN receives Enter itself; without that style Enter
        // goes to the default button.
        if (ControlKindOf(f) == kKindEdit && (ControlStyleOf(f) & ES_MULTILINE) &&
            (ControlStyleOf(f) & ES_WANTRETURN))
            return FALSE;
        // A focused, enabled push button takes precedence over the default one.
        if (ControlKindOf(f) == kKindPushButton && f->isEnabled() && me->isAncestorOf(f)) {
            static_cast<QAbstractButton*>(f)->click();
            return TRUE;
        }
        UINT id = m_nDefId ? m_nDefId : UINT(IDOK);
        CWnd* ctl = GetDlgItem(int(id));
        // A disabled button blocks the command with a beep, but the key still counts as handled.
        // If the dialog has no such control, the command is sent anyway.
        if (ctl && !ctl->IsWindowEnabled()) {
            MessageBeep(0);
            return TRUE;
        }
        OnCommand(MAKEWPARAM(id, BN_CLICKED), ctl ? reinterpret_cast<LPARAM>(ctl->m_hWnd) : 0);
        return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
        CWnd* ctl = GetDlgItem(IDCANCEL);
        if (ctl && !ctl->IsWindowEnabled()) {
            MessageBeep(0);
            return TRUE;
        }
        OnCommand(MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  ctl ? reinterpret_cast<LPARAM>(ctl->m_hWnd) : 0);
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT mapped = 0;
    // Mapped handlers come first and can therefore replace any of the cases below.
    if (CallMappedMessage(message, wParam, lParam, mapped))
        return mapped;
    switch (message) {
    case WM_KICKIDLE:
        return OnKickIdle(wParam, lParam);
    case WM_NEXTDLGCTL: {
        QWidget* next = nullptr;
        if (lParam) {
            next = FromHwnd(reinterpret_cast<HWND>(wParam));
        } else {
            CWnd* n = GetNextDlgTabItem(WndFor(FocusControl()), wParam != 0);
            next = WidgetOf(n);
        }
        DialogSetFocus(next);
        return 0;
    }
    case DM_GETDEFID:
        // The low word holds the id and the high word DC_HASDEFID; 0 means there is no default
        // button.
        return m_nDefId ? LRESULT(MAKELPARAM(m_nDefId, unsigned(DC_HASDEFID))) : 0;
    case DM_SETDEFID:
        SetDefID(UINT(wParam));
        return TRUE;
    // Closing goes the same way as Escape, so a disabled cancel button blocks it and the window is
    // not destroyed here.
    case WM_CLOSE: {
        CWnd* ctl = GetDlgItem(IDCANCEL);
        if (ctl && !ctl->IsWindowEnabled()) {
            MessageBeep(0);
            return 0;
        }
        OnCommand(MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  ctl ? reinterpret_cast<LPARAM>(ctl->m_hWnd) : 0);
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
