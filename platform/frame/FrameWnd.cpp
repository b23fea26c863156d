/*
 * Wraps Qt menus, the main window, its tool bar and its status bar, tied together by numeric
 * command ids stored as QAction data. LoadFrame builds the window, calls OnCreate to fill it, then
 * settles size, idle message and title. Clicks on menu entries, tool buttons and accelerators are
 * queued to OnCmdMsg, which tries registered handlers, the built-in print and exit commands, then
 * the application. HasCommandHandler follows the same route without running anything and decides
 * what is greyed.
 */
#include "platform/frame/FrameWnd.h"

#include "platform/Resources.h"
#include "platform/frame/Document.h"
#include "platform/frame/MenuTables.h"
#include "platform/frame/WinApp.h"
#include "platform/ui/QtSupport.h"
#include "platform/ui/UserInterface.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>

using namespace kvui;

namespace {

UINT ActionCommand(const QAction* a) {
    return a->data().toUInt();
}

// Status-bar prompt and tooltip of a command ("prompt\ntooltip").
void CommandTexts(UINT id, QString& prompt, QString& tip) {
    const QString all = ToQ(LoadStringText(id));
    // "Opens a file\nOpen" gives the prompt "Opens a file" and the tip "Open". Without a line
    // break the whole text is the prompt and the tip stays empty.
    const int nl = all.indexOf(QLatin1Char('\n'));
    prompt = nl < 0 ? all : all.left(nl);
    tip = nl < 0 ? QString() : all.mid(nl + 1);
}

} // namespace

// ---- CMenu ----

struct CMenu::Impl {
    QPointer<QWidget> widget; // QMenuBar or QMenu
    // Set only between LoadMenu and the moment a frame takes the bar over; popup wrappers leave it
    // empty because their QMenu belongs to its parent widget.
    std::unique_ptr<QWidget> owned;
    // Wrappers handed out by GetSubMenu, one per popup, created on demand. Mutable because that
    // method is const.
    mutable std::map<QMenu*, std::unique_ptr<CMenu>> subs;

    QList<QAction*> Actions() const { return widget ? widget->actions() : QList<QAction*>(); }
    QAction* At(int pos) const {
        const auto list = Actions();
        return pos >= 0 && pos < list.size() ? list[pos] : nullptr;
    }
    // The first action of the command in this menu or its popups, with the widget holding it.
    static QAction* Find(QWidget* w, UINT id, QWidget** holder) {
        // Searches depth first. An action that opens a popup is never matched by id itself, so
        // popups can be addressed only by position. Separators are skipped, since their missing
        // data would read as command 0.
        for (QAction* a : w->actions()) {
            if (a->menu()) {
                if (QAction* f = Find(a->menu(), id, holder))
                    return f;
            } else if (!a->isSeparator() && ActionCommand(a) == id) {
                *holder = w;
                return a;
            }
        }
        return nullptr;
    }
    // By position only this menu's own entries are considered, separators included; by command the
    // nested popups are searched too. The holder is the widget that really contains the action,
    // which removal needs.
    QAction* Locate(UINT item, UINT flags, QWidget** holder) const {
        if (!widget)
            return nullptr;
        if (flags & MF_BYPOSITION) {
            *holder = widget;
            return At(static_cast<int>(item));
        }
        return Find(widget, item, holder);
    }
    void Remove(QAction* a, QWidget* holder, bool destroy) {
        holder->removeAction(a);
        if (QMenu* m = a->menu()) {
            // Destroys the cached wrapper whether or not the popup itself is deleted, so a pointer
            // obtained from GetSubMenu must not be used after its entry is removed.
            subs.erase(m);
            if (destroy)
                m->deleteLater();
        }
    }
};

CMenu::CMenu() : m_impl(std::make_unique<Impl>()) {}
CMenu::~CMenu() = default;

bool CMenu::IsLoaded() const {
    return m_impl->widget != nullptr;
}

// Builds the bar from a flat table. The stack holds the chain of open menus with the bar at the
// bottom: a popup line pushes a new menu, an end line pops it, and items and separators go to the
// menu on top. Returns FALSE, with nothing changed, when no table exists for the id.
BOOL CMenu::LoadMenu(UINT resourceId) {
    const std::vector<KvMenuLine> lines = FindMenuTable(resourceId);
    if (lines.empty())
        return FALSE;
    auto* bar = new QMenuBar();
    std::vector<QWidget*> stack{bar};
    for (const KvMenuLine& l : lines) {
        QWidget* parent = stack.back();
        switch (l.kind) {
        case kMenuPopup: {
            const wchar_t* text = FindResText(kResMenu, resourceId, l.key);
            // Each popup is a child of the menu around it, so deleting the bar frees the whole
            // tree.
            auto* menu = new QMenu(ToQ(text ? text : L""), parent);
            if (auto* b = qobject_cast<QMenuBar*>(parent))
                b->addMenu(menu);
            else
                static_cast<QMenu*>(parent)->addMenu(menu);
            stack.push_back(menu);
            break;
        }
        case kMenuItem: {
            const wchar_t* text = FindResText(kResMenu, resourceId, l.key);
            auto* a = new QAction(ToQ(text ? text : L""), parent);
            a->setData(uint(l.key));
            QString prompt, tip;
            CommandTexts(UINT(l.key), prompt, tip);
            a->setStatusTip(prompt);
            parent->addAction(a);
            break;
        }
        case kMenuSeparator: {
            auto* a = new QAction(parent);
            a->setSeparator(true);
            parent->addAction(a);
            break;
        }
        case kMenuEnd:
            // The bar itself is never popped, so a surplus end line cannot empty the stack that
            // the next line reads.
            if (stack.size() > 1)
                stack.pop_back();
            break;
        default:
            break;
        }
    }
    m_impl->owned.reset(bar);
    m_impl->widget = bar;
    return TRUE;
}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(m_impl->Actions().size());
}

// Position lookup with three special answers: 0 for a separator, and UINT(-1) both for a popup and
// for a position out of range.
UINT CMenu::GetMenuItemID(int position) const {
    QAction* a = m_impl->At(position);
    if (!a)
        return UINT(-1);
    if (a->isSeparator())
        return 0;
    if (a->menu())
        return UINT(-1);
    return ActionCommand(a);
}

CMenu* CMenu::GetSubMenu(int position) const {
    QAction* a = m_impl->At(position);
    if (!a || !a->menu())
        return nullptr;
    // Repeated calls return the same object, which stays owned by this menu; callers must not
    // delete it.
    auto& slot = m_impl->subs[a->menu()];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_impl->widget = a->menu();
    }
    return slot.get();
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    QWidget* holder = nullptr;
    QAction* a = m_impl->Locate(item, flags, &holder);
    // A popup's caption is its menu title. An item that is not found yields an empty text and
    // length 0.
    text = a ? FromQ(a->menu() ? a->menu()->title() : a->text()) : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    QWidget* holder = nullptr;
    QAction* a = m_impl->Locate(item, flags, &holder);
    if (!a)
        return UINT(-1);
    UINT state = 0;
    if (a->isSeparator())
        state |= MF_SEPARATOR;
    if (a->menu())
        state |= MF_POPUP;
    if (!a->isEnabled())
        state |= MF_GRAYED;
    if (a->isChecked())
        state |= MF_CHECKED;
    return state;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
    QWidget* holder = nullptr;
    QAction* a = m_impl->Locate(item, flags, &holder);
    if (!a)
        return FALSE;
    m_impl->Remove(a, holder, false);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
    QWidget* holder = nullptr;
    QAction* a = m_impl->Locate(item, flags, &holder);
    if (!a)
        return FALSE;
    m_impl->Remove(a, holder, true);
    return TRUE;
}

// Returns the earlier state, or UINT(-1) when there is no such item. In a frame's menu the setting
// lasts only until the popup next opens, because LoadFrame recomputes every command entry at that
// moment.
UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
    QWidget* holder = nullptr;
    QAction* a = m_impl->Locate(item, flags, &holder);
    if (!a)
        return UINT(-1);
    const UINT old = a->isEnabled() ? MF_ENABLED : MF_GRAYED;
    a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return old;
}

// ---- CFrameWnd ----

namespace {

// The main window widget; closing it asks the frame.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CFrameWnd* frame) : m_frame(frame) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // Qt must not close the window by itself; the event is refused and the decision passed on
        // as WM_CLOSE. CFrameWnd::OnClose then hides the window instead of destroying it.
        e->ignore();
        if (m_frame)
            m_frame->SendMessage(WM_CLOSE);
    }

private:
    CFrameWnd* m_frame;
};

} // namespace

struct CFrameWnd::Impl {
    FrameWindow* window = nullptr;
    // Carries the view from LoadFrame to OnCreate, whose signature has no room for it.
    CView* pendingView = nullptr;
    std::map<UINT, std::function<void()>> commands;
    QToolBar* topBar = nullptr;
};

CFrameWnd::CFrameWnd() : m_impl(std::make_unique<Impl>()) {}

CFrameWnd::~CFrameWnd() {
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
    if (QWidget* w = WidgetOf(this)) {
        // The link between frame and widget is cut before the widget is deleted.
        DetachWidget(this);
        delete w;
    }
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

// Returns -1 when the view cannot be created, which makes LoadFrame discard the window. Without a
// pending view there is nothing to do and the result is 0.
int CFrameWnd::OnCreate(LPCREATESTRUCT) {
    // The client area: the view of the document.
    if (CView* view = m_impl->pendingView) {
        if (!view->Create(this, AFX_IDW_PANE_FIRST))
            return -1;
        m_impl->window->setCentralWidget(WidgetOf(view));
        // Links both ways: the view needs the document to draw, and the document reaches this
        // frame through the view when its title changes.
        if (m_pDocument) {
            view->SetDocument(m_pDocument);
            m_pDocument->AddView(view);
        }
        m_pActiveView = view;
    }
    return 0;
}

// The order matters: PreCreateWindow may change the style or refuse, the window must be attached
// before OnCreate can create children in it, and the status bar must exist before the idle message
// is hooked up. A missing menu table is not an error; the frame then has no menu.
BOOL CFrameWnd::LoadFrame(UINT resourceId, CDocument* doc, CView* view) {
    CREATESTRUCT cs;
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (!PreCreateWindow(cs))
        return FALSE;
    m_dwFrameStyle = cs.style;
    m_pDocument = doc;
    m_impl->pendingView = view;
    auto* window = new FrameWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    SetControlInfo(window, kKindWindow, 0, cs.style);
    m_impl->window = window;
    AttachWidget(this, window, true);
    if (m_menu.LoadMenu(resourceId)) {
        // Ownership moves from the menu object to the window through setMenuBar. The menu keeps
        // only a QPointer, which turns null when the window deletes the bar.
        auto* bar = static_cast<QMenuBar*>(m_menu.GetImpl()->owned.release());
        window->setMenuBar(bar);
        // The bar's signal also fires for entries of nested popups, so one connection covers them
        // all.
        QObject::connect(bar, &QMenuBar::triggered, window, [this](QAction* a) {
            const UINT id = ActionCommand(a);
            // After the menu has closed, as a posted command would.
            QMetaObject::invokeMethod(
                qApp, [this, id] { OnCmdMsg(id, 0); }, Qt::QueuedConnection);
        });
        for (QMenu* menu : bar->findChildren<QMenu*>())
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
                // Runs at each opening, so handlers added after the menu was built are taken into
                // account.
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && !a->menu())
                        a->setEnabled(HasCommandHandler(ActionCommand(a)));
            });
    }
    // The final size before OnCreate, which centres the window.
    QSize size(1000, 720);
    if (QScreen* s = QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size());
    window->resize(size);
    if (OnCreate(&cs) == -1) {
        DetachWidget(this);
        delete window;
        m_impl->window = nullptr;
        return FALSE;
    }
    // The bars may have made it larger than asked: keep its centre, and the screen's area.
    window->resize(size.expandedTo(window->minimumSizeHint()));
    // Growth is split evenly: 1000 wide grown to 1100 moves the window 50 to the left.
    if (const QSize grown = window->size(); grown != size) {
        QPoint at = window->pos() - QPoint((grown.width() - size.width()) / 2,
                                           (grown.height() - size.height()) / 2);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            // QRect::right() is the last pixel inside, hence the + 1. The outer max wins when the
            // window is wider than the area, which keeps its left edge visible; the vertical clamp
            // treats the top edge the same way.
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - grown.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - grown.height())));
        }
        window->move(at);
    }
    // Qt reports an empty text when a temporary message such as a menu prompt ends, and the idle
    // message is put back then. Showing it fires the signal again, but with a text that is not
    // empty.
    if (QStatusBar* sb = window->statusBar(); sb && m_pStatusBar)
        QObject::connect(sb, &QStatusBar::messageChanged, sb, [sb](const QString& text) {
            if (text.isEmpty())
                sb->showMessage(ToQ(LoadStringText(AFX_IDS_IDLEMESSAGE)));
        });
    SetMessageText(LoadStringText(AFX_IDS_IDLEMESSAGE));
    OnUpdateFrameTitle();
    return TRUE;
}

// Both handles are remembered separately, but the window shows whichever picture was set last. A
// handle without an image leaves the window's icon alone.
void CFrameWnd::SetIcon(HICON icon, BOOL bigIcon) {
    (bigIcon ? m_hIconBig : m_hIconSmall) = icon;
    if (QImage* img = BitmapImage(reinterpret_cast<HBITMAP>(icon)))
        if (m_impl->window)
            m_impl->window->setWindowIcon(QIcon(QPixmap::fromImage(*img)));
}

HICON CFrameWnd::GetIcon(BOOL bigIcon) const {
    return bigIcon ? m_hIconBig : m_hIconSmall;
}

void CFrameWnd::DockControlBar(CControlBar* bar) {
    if (!bar || !m_impl->window)
        return;
    if (auto* tb = qobject_cast<QToolBar*>(WidgetOf(bar))) {
        tb->setParent(m_impl->window);
        m_impl->window->addToolBar(Qt::TopToolBarArea, tb);
        // Reparenting a widget hides it, so it has to be shown again.
        tb->show();
    }
}

// The window takes ownership of the bar and deletes any earlier one. The cast relies on a
// QStatusBar widget being attached to a CStatusBar.
void CFrameWnd::AddControlBar(CControlBar* bar, bool) {
    if (auto* sb = qobject_cast<QStatusBar*>(WidgetOf(bar))) {
        m_impl->window->setStatusBar(sb);
        m_pStatusBar = static_cast<CStatusBar*>(bar);
    }
}

void CFrameWnd::SetMessageText(const wchar_t* text) {
    if (m_impl->window && m_pStatusBar)
        m_impl->window->statusBar()->showMessage(ToQ(text));
}

void CFrameWnd::OnUpdateFrameTitle() {
    // Without FWS_ADDTOTITLE the caption is left to the caller. Otherwise a document "Plan" in an
    // application "Draw" gives "Plan - Draw".
    if (!(m_dwFrameStyle & FWS_ADDTOTITLE) || !m_pDocument)
        return;
    CString title = m_pDocument->GetTitle();
    if (CWinApp* app = AfxGetApp())
        title += L" - " + app->GetAppName();
    SetWindowText(title);
}

// A second handler for the same id replaces the first. It must be callable, as an empty
// std::function throws when invoked.
void CFrameWnd::AddCommand(UINT id, std::function<void()> handler) {
    m_impl->commands[id] = std::move(handler);
}

// Has to stay in step with OnCmdMsg: a command handled there but missing here would be greyed in
// the menus, and the reverse would offer an entry that does nothing.
BOOL CFrameWnd::HasCommandHandler(UINT id) const {
    if (m_impl->commands.count(id))
        return TRUE;
    if (id == ID_APP_EXIT || (id == ID_FILE_PRINT && m_pActiveView))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->HasCommandHandler(id);
}

// Needs the window, so a call before LoadFrame has no effect. The key works while the frame's
// window is active, and its command is queued like a menu choice.
void CFrameWnd::AddAccelerator(const wchar_t* keys, UINT command) {
    if (!m_impl->window)
        return;
    auto* shortcut = new QShortcut(QKeySequence(ToQ(keys)), m_impl->window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, m_impl->window, [this, command] {
        QMetaObject::invokeMethod(
            qApp, [this, command] { OnCmdMsg(command, 0); }, Qt::QueuedConnection);
    });
}

void CFrameWnd::UpdateCommandStates() {
    if (!m_impl->window)
        return;
    // Covers menu entries and docked tool buttons alike, since both are descendants of the window.
    // Actions without data, such as those Qt creates for itself, carry no command and are left
    // alone.
    for (QAction* a : m_impl->window->findChildren<QAction*>())
        if (!a->isSeparator() && !a->menu() && a->data().isValid())
            a->setEnabled(HasCommandHandler(ActionCommand(a)));
}

// Notification codes other than a plain command or click go to the base class. Registered handlers
// come first, so AddCommand can replace the built-in print and exit handling.
BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code) {
    if (code != 0 && code != BN_CLICKED)
        return CWnd::OnCmdMsg(id, code);
    auto it = m_impl->commands.find(id);
    if (it != m_impl->commands.end()) {
        // Called through a copy, because the handler may replace its own map entry while it is
        // still running.
        auto handler = it->second; // the handler may run a long modal chain
        handler();
        return TRUE;
    }
    if (id == ID_FILE_PRINT && m_pActiveView) {
        m_pActiveView->OnFilePrint();
        return TRUE;
    }
    if (id == ID_APP_EXIT) {
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id);
}

// Hides the window but keeps it alive; the destructor deletes it. Only closing the application's
// main window ends the message loop.
void CFrameWnd::OnClose() {
    if (QWidget* w = WidgetOf(this))
        w->hide();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        QuitMessageLoop(0);
}

// ---- CToolBar ----

struct CToolBar::Impl {
    QPointer<QToolBar> bar;
    DWORD extendedStyle = 0;
    struct Button {
        UINT command;
        QAction* action;
        bool dropDown;
        // The bare picture, kept so that the icon can be redrawn with or without an arrow.
        QImage image;
    };
    std::vector<Button> buttons; // separators have command 0
    QAction* ActionOf(UINT id) const {
        // The test for a nonzero command keeps id 0 from finding a separator.
        for (const Button& b : buttons)
            if (b.command == id && b.command)
                return b.action;
        return nullptr;
    }
};

CToolBar::CToolBar() : m_impl(std::make_unique<Impl>()) {}
CToolBar::~CToolBar() = default;

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id) {
    QWidget* pw = WidgetOf(parent);
    if (!pw)
        return FALSE;
    auto* bar = new QToolBar(pw);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(64, 64));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SetControlInfo(bar, kKindWindow, int(id), style);
    AttachWidget(this, bar, true);
    m_impl->bar = bar;
    m_dwBarStyle = style;
    // Stays null when the parent is no frame; button clicks are then dropped.
    m_pDockFrame = dynamic_cast<CFrameWnd*>(parent);
    return TRUE;
}

namespace {

// A button picture; drop-down buttons get an arrow beside it when the style asks for it.
QIcon ButtonIcon(const QImage& image, bool arrow) {
    if (!arrow)
        return QIcon(QPixmap::fromImage(image));
    // Twelve extra columns make room for the arrow. Beside a 64 by 64 picture the triangle has its
    // corners at (66, 30), (74, 30) and (70, 35).
    QImage out(image.width() + 12, image.height(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const double cy = image.height() / 2.0;
    const QPointF tri[] = {{image.width() + 2.0, cy - 2},
                           {image.width() + 10.0, cy - 2},
                           {image.width() + 6.0, cy + 3}};
    p.drawPolygon(tri, 3);
    // Painting has to be finished before the image is read.
    p.end();
    return QIcon(QPixmap::fromImage(out));
}

} // namespace

// Needs CreateEx to have run and a table for the id, else FALSE. Each table row becomes one button
// or separator, in order, so indexes count separators as well.
BOOL CToolBar::LoadToolBar(UINT resourceId) {
    QToolBar* bar = m_impl->bar;
    const std::vector<KvToolbarButton> table = FindToolbarTable(resourceId);
    if (!bar || table.empty())
        return FALSE;
    const QImage strip = LoadResImage(resourceId);
    // The strip holds square pictures side by side, so its height is also the width of each. At
    // height 64, picture 2 starts at x = 128. Without a strip, grey squares of 64 stand in.
    const int size = strip.isNull() ? 64 : strip.height();
    bar->setIconSize(QSize(size, size));
    for (const KvToolbarButton& b : table) {
        if (!b.command) {
            m_impl->buttons.push_back({0, bar->addSeparator(), false, QImage()});
            continue;
        }
        QImage image = strip.isNull() ? QImage(size, size, QImage::Format_ARGB32)
                                      : strip.copy(b.image * size, 0, size, size);
        if (strip.isNull())
            image.fill(Qt::lightGray);
        QString prompt, tip;
        CommandTexts(b.command, prompt, tip);
        QAction* a = bar->addAction(ButtonIcon(image, false), QString());
        a->setData(uint(b.command));
        a->setToolTip(tip);
        a->setStatusTip(prompt);
        const UINT id = b.command;
        QObject::connect(a, &QAction::triggered, bar, [this, id] {
            // The frame is looked up at the click, not when the button is made.
            if (CFrameWnd* f = GetDockingFrame())
                QMetaObject::invokeMethod(
                    qApp, [f, id] { f->OnCmdMsg(id, 0); }, Qt::QueuedConnection);
        });
        m_impl->buttons.push_back({b.command, a, b.dropDown, image});
    }
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_impl->buttons[index].command : 0;
}

int CToolBar::GetCount() const {
    return static_cast<int>(m_impl->buttons.size());
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_impl->buttons[i].command == id && id)
            return i;
    return -1;
}

// The rectangle is relative to the tool bar. It is zeroed first, so a bad index or an action
// without a widget yields an empty one, which CToolBarCtrl::GetItemRect reports as FALSE.
void CToolBar::GetItemRect(int index, LPRECT rect) const {
    *rect = RECT{0, 0, 0, 0};
    if (index < 0 || index >= GetCount() || !m_impl->bar)
        return;
    if (QWidget* w = m_impl->bar->widgetForAction(m_impl->buttons[index].action))
        *rect = FromQRect(w->geometry());
}

// TRUE means the button was triggered, not that the command has run: that is queued and follows
// once the event loop turns. Disabled and unknown buttons give FALSE.
BOOL CToolBar::ClickButton(UINT id) {
    QAction* a = m_impl->ActionOf(id);
    if (!a || !a->isEnabled())
        return FALSE;
    a->trigger();
    return TRUE;
}

DWORD CToolBarCtrl::SetExtendedStyle(DWORD style) {
    auto& impl = *m_pBar->GetImpl();
    const DWORD old = impl.extendedStyle;
    impl.extendedStyle = style;
    // Icons are redrawn from the stored pictures, not from the current icons, so arrows never pile
    // up. Only buttons marked as drop-down get one.
    for (auto& b : impl.buttons)
        if (b.command)
            b.action->setIcon(ButtonIcon(b.image, b.dropDown && (style & TBSTYLE_EX_DRAWDDARROWS)));
    return old;
}

DWORD CToolBarCtrl::GetExtendedStyle() const {
    return m_pBar->GetImpl()->extendedStyle;
}

// Replaces the whole state, so a flag left out is switched off: TBSTATE_CHECKED alone gives a
// checked but disabled button. Qt stores visibility the other way round, hence the negation.
BOOL CToolBarCtrl::SetState(int id, UINT state) {
    QAction* a = m_pBar->GetImpl()->ActionOf(UINT(id));
    if (!a)
        return FALSE;
    a->setCheckable(state & TBSTATE_CHECKED);
    a->setChecked(state & TBSTATE_CHECKED);
    a->setEnabled(state & TBSTATE_ENABLED);
    a->setVisible(!(state & TBSTATE_HIDDEN));
    return TRUE;
}

int CToolBarCtrl::GetState(int id) const {
    QAction* a = m_pBar->GetImpl()->ActionOf(UINT(id));
    if (!a)
        return -1;
    int state = 0;
    if (a->isChecked())
        state |= TBSTATE_CHECKED;
    if (a->isEnabled())
        state |= TBSTATE_ENABLED;
    if (!a->isVisible())
        state |= TBSTATE_HIDDEN;
    return state;
}

BOOL CToolBarCtrl::DeleteButton(int index) {
    auto& impl = *m_pBar->GetImpl();
    if (index < 0 || index >= static_cast<int>(impl.buttons.size()))
        return FALSE;
    QAction* a = impl.buttons[index].action;
    if (impl.bar)
        impl.bar->removeAction(a);
    // Deletion waits for the event loop, as the call may come from the action's own signal. Later
    // buttons move down by one index.
    a->deleteLater();
    impl.buttons.erase(impl.buttons.begin() + index);
    return TRUE;
}

int CToolBarCtrl::GetButtonCount() const {
    return m_pBar->GetCount();
}

int CToolBarCtrl::CommandToIndex(UINT id) const {
    return m_pBar->CommandToIndex(id);
}

BOOL CToolBarCtrl::GetItemRect(int index, LPRECT rect) const {
    m_pBar->GetItemRect(index, rect);
    return !CRect(rect).IsRectEmpty();
}

BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) {
    QAction* a = m_pBar->GetImpl()->ActionOf(UINT(id));
    if (!a)
        return FALSE;
    // Holds until CFrameWnd::UpdateCommandStates next runs, which sets docked buttons by whether
    // their command has a handler.
    a->setEnabled(enable);
    return TRUE;
}

BOOL CToolBarCtrl::CheckButton(int id, BOOL check) {
    QAction* a = m_pBar->GetImpl()->ActionOf(UINT(id));
    if (!a)
        return FALSE;
    // Qt ignores a check on an action that is not checkable, so this comes first; it stays set
    // after unchecking.
    a->setCheckable(true);
    a->setChecked(check);
    return TRUE;
}

// ---- CStatusBar ----

struct CStatusBar::Impl {
    QPointer<QStatusBar> bar;
    // Parallel to panes: both have one entry per indicator, and an index is valid in both or in
    // neither.
    std::vector<UINT> ids;
    std::vector<QLabel*> panes; // indicator panes; null for the message pane
};

CStatusBar::CStatusBar() : m_impl(std::make_unique<Impl>()) {}
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QWidget* pw = WidgetOf(parent);
    if (!frame || !pw)
        return FALSE;
    auto* bar = new QStatusBar(pw);
    bar->setSizeGripEnabled(true);
    SetControlInfo(bar, kKindWindow, int(id), style);
    // Must precede AddControlBar, which finds the Qt bar through this link. The bar registers
    // itself with the frame, so it needs no docking call.
    AttachWidget(this, bar, true);
    m_impl->bar = bar;
    m_dwBarStyle = style;
    m_pDockFrame = frame;
    frame->AddControlBar(this, false);
    return TRUE;
}

// Replaces all panes at once, freeing the old labels first. Fails when the bar is not created, the
// list is null or empty, or an indicator's text cannot be loaded.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    QStatusBar* bar = m_impl->bar;
    if (!bar || !ids || count < 1)
        return FALSE;
    for (QLabel* l : m_impl->panes)
        delete l;
    m_impl->ids.assign(ids, ids + count);
    m_impl->panes.assign(count, nullptr);
    for (int i = 0; i < count; ++i) {
        if (ids[i] == ID_SEPARATOR)
            continue;
        CString text;
        if (!LoadString(ids[i], text))
            return FALSE;
        auto* pane = new QLabel(bar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // The label starts out blank; its text is only remembered here for GetIndicatorText and
        // used to size the pane. A text 30 pixels wide gives a minimum of 42.
        pane->setProperty("kvIndicator", ToQ(text));
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(ToQ(text)) + 12);
        pane->setAlignment(Qt::AlignCenter);
        // Permanent widgets are not covered by temporary messages, so the panes stay visible
        // beside the message.
        bar->addPermanentWidget(pane);
        m_impl->panes[i] = pane;
    }
    return TRUE;
}

int CStatusBar::GetCount() const {
    return static_cast<int>(m_impl->ids.size());
}

UINT CStatusBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_impl->ids[index] : 0;
}

CString CStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= GetCount() || !m_impl->bar)
        return CString();
    if (QLabel* l = m_impl->panes[index])
        return FromQ(l->text());
    // The message pane has no label; its text is the bar's current temporary message.
    return FromQ(m_impl->bar->currentMessage());
}

CString CStatusBar::GetIndicatorText(int index) const {
    if (index < 0 || index >= GetCount() || !m_impl->panes[index])
        return CString();
    return FromQ(m_impl->panes[index]->property("kvIndicator").toString());
}

// An indicator pane gets the text in its label, the message pane as the bar's message. Clearing
// the message pane brings back the idle text once LoadFrame has connected the bar.
BOOL CStatusBar::SetPaneText(int index, const wchar_t* text) {
    if (index < 0 || index >= GetCount() || !m_impl->bar)
        return FALSE;
    if (QLabel* l = m_impl->panes[index])
        l->setText(ToQ(text));
    else
        m_impl->bar->showMessage(ToQ(text));
    return TRUE;
}
