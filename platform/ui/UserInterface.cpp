/*
 * Runs the Win32-style window layer on top of Qt. InitUserInterface has to come first: it makes
 * sure there is a QApplication, then sets up the fonts, an event filter and the message box and
 * beep handlers. The filter turns key and mouse events into MSG records and offers them to the
 * window objects, which can swallow them before Qt delivers them. The same filter marks activity,
 * and when the event loop is about to sleep, that mark leads to one queued idle pass, which
 * refreshes the modal dialog in front and then calls the registered hooks.
 */
#include "platform/ui/UserInterface.h"

#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/QtSupport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QTranslator>

#include <map>

namespace kvui {
// RunIdle treats the last entry as the dialog in front.
std::vector<CWnd*>& ModalStack();
}

using namespace kvui;

namespace {

bool g_started = false;
// Starts true so that the first idle pass happens without waiting for input.
bool g_pending = true;
// Set while a pass is waiting in the event queue, so that repeated sleeps of the loop do not post
// more.
bool g_queued = false;
// Handles count up and are not reused, so an old handle cannot remove a newer hook.
int g_nextHook = 1;
std::map<int, IdleHook> g_hooks;
QElapsedTimer g_clock;

// Letters, digits and function keys are mapped by their distance from the first of their run:
// Key_C is 'A' + 2, or 'C'. The other named keys go through the switch, and 0 means no match.
UINT VirtualKey(const QKeyEvent* e) {
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return UINT('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return UINT('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return VK_F1 + UINT(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here both directions give VK_TAB, and a hook has
    // to look at Shift separately.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return k < 0x80 ? UINT(k) : 0;
    }
}

UINT MouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
    UINT f = 0;
    if (b & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (b & Qt::RightButton)
        f |= MK_RBUTTON;
    if (b & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (m & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (m & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

// Fills m and returns true only for keys, mouse moves and the three buttons mapped here. On false
// the contents of m are not to be used, as it may be half filled.
bool BuildMessage(QWidget* w, QEvent* e, MSG& m) {
    m = MSG{ToHwnd(w), 0, 0, 0, DWORD(g_clock.elapsed()), POINT{0, 0}};
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The key itself is checked as well as the modifiers, so that pressing or releasing Alt
        // alone also becomes a WM_SYSKEY message.
        bool alt = (k->modifiers() & Qt::AltModifier) || k->key() == Qt::Key_Alt;
        bool down = e->type() == QEvent::KeyPress;
        m.message = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
        m.wParam = VirtualKey(k);
        // The low part is a repeat count of 1, and bit 29 is the Win32 flag for Alt being held.
        m.lParam = LPARAM(1 | (alt ? (1 << 29) : 0));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = me->position().toPoint();
        m.lParam = MAKELPARAM(unsigned(p.x()), unsigned(p.y()));
        QPoint g = me->globalPosition().toPoint();
        m.pt = POINT{g.x(), g.y()};
        // Qt gives the buttons held after the event, so on a release the released button is
        // missing here; the message number tells which one it was.
        m.wParam = MouseKeys(me->buttons(), me->modifiers());
        Qt::MouseButton b = me->button();
        // A move has no button that caused it, so it must be finished before the chain below,
        // which would reject it.
        if (e->type() == QEvent::MouseMove) {
            m.message = WM_MOUSEMOVE;
            return true;
        }
        bool press = e->type() == QEvent::MouseButtonPress;
        bool dbl = e->type() == QEvent::MouseButtonDblClick;
        if (b == Qt::LeftButton)
            m.message = dbl ? WM_LBUTTONDBLCLK : press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (b == Qt::RightButton)
            m.message = dbl ? WM_RBUTTONDBLCLK : press ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else if (b == Qt::MiddleButton)
            m.message = dbl ? WM_MBUTTONDBLCLK : press ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        else
            return false;
        return true;
    }
    default:
        return false;
    }
}

// Offers a message to the windows from the receiver up to its top-level window.
bool PreTranslate(QWidget* w, MSG& m) {
    // Popups that are not a control of this layer, such as a plain Qt menu, keep their input to
    // themselves.
    if (w->window()->windowFlags().testFlag(Qt::Popup) && ControlKindOf(w->window()) == kKindNone)
        return false;
    for (QWidget* x = w; x; x = x->parentWidget()) {
        if (CWnd* c = PermanentWnd(x)) {
            // Set again for each hook, because a hook gets a writable pointer and could have
            // changed it.
            m.hwnd = ToHwnd(w);
            if (c->PreTranslateMessage(&m))
                return true;
        }
        // The parent of a dialog can be another window; stopping here keeps that owner's hooks out
        // of the dialog's input.
        if (x->isWindow())
            break;
    }
    return false;
}

void RunIdle() {
    // Both flags are cleared before any work, so activity during the pass is remembered and leads
    // to another one.
    g_queued = false;
    g_pending = false;
    auto& stack = ModalStack();
    if (!stack.empty()) {
        CWnd* top = stack.back();
        QWidget* tw = WidgetOf(top);
        // While something else is modal, such as a message box over the dialog, the dialog gets no
        // idle messages.
        if (tw && QApplication::activeModalWidget() == tw->window()) {
            // Ends at the first zero answer; the limit of 1000 keeps a dialog that always asks for
            // more from blocking the loop.
            for (LPARAM count = 0; count < 1000; ++count)
                if (!top->SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, count))
                    break;
        }
    }
    // Hooks may add or remove hooks, which could invalidate the iteration, so it runs over a copy.
    // The lookup below skips those removed meanwhile, and new ones wait for the next pass.
    auto hooks = g_hooks;
    for (auto& [id, hook] : hooks)
        if (g_hooks.count(id))
            hook();
}

// The filter of every event of the application: activity for the idle refresh, and the
// pre-translation of keyboard and mouse messages.
class EventFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Close:
            // Marked before the checks below, so wheel, activation and close events also cause an
            // idle pass although no message is built for them.
            g_pending = true;
            break;
        default:
            return false;
        }
        // Application filters also see events for objects that are not widgets, for which the
        // casts below would be invalid.
        if (!obj->isWidgetType())
            return false;
        MSG m;
        if (!BuildMessage(static_cast<QWidget*>(obj), e, m))
            return false;
        return PreTranslate(static_cast<QWidget*>(obj), m);
    }
};

EventFilter* g_filter = nullptr;

// Shows the box modally and returns the id of the button pressed. The parent is the active modal
// widget, else the active window, else the main window, else none.
int ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent && AfxGetMainWnd())
        parent = WidgetOf(AfxGetMainWnd());
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONEXCLAMATION:
        icon = QMessageBox::Warning;
        break;
    case MB_ICONINFORMATION:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icon, ToQ(caption), ToQ(text), QMessageBox::NoButton, parent);
    box.setProperty("kvMessageBoxType", uint(type));
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    // Records each button with its id in the order added; the default choice and the final lookup
    // depend on that order.
    auto add = [&](int id, QMessageBox::ButtonRole role) {
        QPushButton* b = box.addButton(ToQ(MessageBoxButtonText(id)), role);
        b->setProperty("kvid", id);
        buttons.emplace_back(b, id);
        return b;
    };
    QAbstractButton* escape = nullptr;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        add(IDOK, QMessageBox::AcceptRole);
        escape = add(IDCANCEL, QMessageBox::RejectRole);
        break;
    case MB_YESNOCANCEL:
        add(IDYES, QMessageBox::YesRole);
        add(IDNO, QMessageBox::NoRole);
        escape = add(IDCANCEL, QMessageBox::RejectRole);
        break;
    case MB_YESNO:
        add(IDYES, QMessageBox::YesRole);
        add(IDNO, QMessageBox::NoRole);
        break;
    default:
        escape = add(IDOK, QMessageBox::AcceptRole);
        break;
    }
    // MB_DEFBUTTON2 / MB_DEFBUTTON3 choose the default; the first otherwise.
    size_t def = (type >> 8) & 0xF;
    // A default beyond the last button falls back to the first: type bits 0x200 give 2, which a
    // two-button box does not have.
    if (def >= buttons.size())
        def = 0;
    box.setDefaultButton(static_cast<QPushButton*>(buttons[def].first));
    box.setEscapeButton(escape);
    // The owner may be destroyed while exec runs its own event loop; the QPointer then becomes
    // null and the activation is skipped.
    QPointer<QWidget> owner = parent;
    box.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [b, id] : buttons)
        if (b == clicked)
            return id;
    // Where an escape button exists it was the last one added, so back() holds its id.
    return escape ? buttons.back().second : buttons.front().second;
}

void RegisterFonts() {
    // Has to be asked before the files are loaded, or a Tahoma from them would look like one
    // already installed.
    const bool ownTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    const char* files[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
                           "/usr/share/wine/fonts/ms_sans_serif.ttf"};
    for (const char* f : files)
        if (QFile::exists(QString::fromLatin1(f)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    // Read again so that the fonts just added count, both for the Tahoma flag and for deciding
    // which faces need a substitute.
    QStringList families = QFontDatabase::families();
    kvui::SetWineTahoma(!ownTahoma && families.contains(QStringLiteral("Tahoma")));
    auto substitute = [&](const char* face, QStringList fallbacks) {
        if (!families.contains(QString::fromLatin1(face)))
            QFont::insertSubstitutions(QString::fromLatin1(face), fallbacks);
    };
    substitute("MS Sans Serif", {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    substitute("Tahoma", {QStringLiteral("DejaVu Sans")});
    substitute("Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace

namespace kvui {
void MarkActivity() {
    g_pending = true;
}
} // namespace kvui

// DE and FR load Qt's own texts; any other code just removes the current translator and counts as
// success. If loading fails the result is false and none stays installed, since the old one is
// already gone.
bool SetToolkitLanguage(const CString& code) {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString language = code == L"DE"   ? QStringLiteral("de")
                             : code == L"FR" ? QStringLiteral("fr")
                                             : QString();
    if (language.isEmpty())
        return true;
    auto* translator = new QTranslator;
    // Debian's qt6-translations-l10n.
    if (!QCoreApplication::instance() ||
        !translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

// Prefers the text from the resources and falls back to the built-in words if it cannot be loaded.
// An id other than these four gives an empty text.
CString MessageBoxButtonText(int button) {
    unsigned id = 0;
    switch (button) {
    case IDOK:
        id = 40400;
        break;
    case IDCANCEL:
        id = 40401;
        break;
    case IDYES:
        id = 40402;
        break;
    case IDNO:
        id = 40403;
        break;
    default:
        return CString();
    }
    CString s;
    if (!LoadString(id, s))
        s = button == IDOK       ? L"OK"
            : button == IDCANCEL ? L"Abbrechen"
            : button == IDYES    ? L"Ja"
                                 : L"Nein";
    return s;
}

// Later calls return at once. An existing QApplication is used as it is; otherwise one is created
// here.
void InitUserInterface() {
    if (g_started)
        return;
    g_started = true;
    g_clock.start();
    if (!QApplication::instance()) {
        // QApplication keeps references to argc and argv for its whole life, so they must be
        // static rather than locals.
        static int argc = 1;
        static char name[] = "Kavero";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterFonts();
    g_filter = new EventFilter;
    qApp->installEventFilter(g_filter);
    // The signal comes when the loop has nothing left to do. The pass is queued instead of run
    // inside the signal, so it executes as an ordinary event.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     g_filter, [] {
                         if (g_pending && !g_queued) {
                             g_queued = true;
                             QMetaObject::invokeMethod(
                                 g_filter, [] { RunIdle(); }, Qt::QueuedConnection);
                         }
                     });
    SetMessageBoxHandler(ShowMessageBox);
    // A beep handler installed before the start (a test's) stays.
    if (BeepHandler before = SetBeepHandler([](UINT) { QApplication::beep(); }))
        SetBeepHandler(std::move(before));
}

bool IsUserInterfaceStarted() {
    return g_started;
}

// Handles what is waiting and returns; before there is an application it does nothing.
void PumpWaitingMessages() {
    if (QApplication::instance())
        QApplication::processEvents(QEventLoop::AllEvents);
}

// Blocks until QuitMessageLoop is called or Qt ends the loop, and returns the exit code.
int RunMessageLoop() {
    return QApplication::exec();
}
void QuitMessageLoop(int code) {
    QApplication::exit(code);
}

// Marking activity lets the new hook run at the next idle moment even if no input arrives. Keep
// the handle, as RemoveIdleHook needs it.
int AddIdleHook(IdleHook hook) {
    int id = g_nextHook++;
    g_hooks[id] = std::move(hook);
    g_pending = true;
    return id;
}

// An unknown handle changes nothing. A hook removed during a pass is not called later in that
// pass.
void RemoveIdleHook(int handle) {
    g_hooks.erase(handle);
}
