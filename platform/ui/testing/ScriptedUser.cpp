/*
 * Plays a queued script of user actions against modal dialogs and message boxes, and reports
 * whatever does not match the script as a test failure. The builder methods append Step records;
 * an idle hook then calls OnIdle, which takes the step at pos, checks that the active modal window
 * suits it and performs it. Input is not sent at once but queued through Deliver, so handlers of
 * earlier events finish first. The hook, the queued actions and a watchdog timer share the state
 * in Impl. DialogView reads a window's controls by id for the checks of a script.
 */
#include "platform/ui/testing/ScriptedUser.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UserInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

#include <sstream>

using namespace kvui;

namespace kvtest {

namespace {

std::string Utf8(const std::wstring& s) {
    return QString::fromStdWString(s).toStdString();
}
std::string Utf8(const QString& s) {
    return s.toStdString();
}

// Searches depth first and returns the first match. A nested dialog is searched but its own id is
// never compared, so controls on an embedded page are found through the outer window, while the
// page itself cannot be found by id.
QWidget* FindControl(QWidget* window, int id) {
    if (!window)
        return nullptr;
    for (QWidget* c : ControlsOf(window)) {
        if (ControlKindOf(c) == kKindDialog) {
            if (QWidget* inner = FindControl(c, id))
                return inner;
            continue;
        }
        if (ControlIdOf(c) == id)
            return c;
    }
    return nullptr;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    // Qt expects the buttons held after the event: the pressed one for a press or double click,
    // none for a release. A move is sent as a plain hover, with no button in either argument.
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                   ? Qt::NoButton
                                   : Qt::MouseButtons(button);
    QPoint global = target->mapToGlobal(pos);
    QPoint scene = target->window()->mapFromGlobal(global);
    QMouseEvent e(type, QPointF(pos), QPointF(scene), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void ClickAt(QWidget* target, QPoint pos) {
    // The press handler may destroy the widget. The QPointer then turns null and the release is
    // skipped instead of going to a dead object.
    QPointer<QWidget> t(target);
    SendMouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    if (t)
        SendMouse(t, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    // A key press such as Enter or Escape can close and delete its target, so the release is sent
    // only if the widget survived.
    QPointer<QWidget> t(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    if (t) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(t, &release);
    }
}

// Letters and digits are mapped by offset: 'C' is 'A' + 2 and becomes Qt::Key_A + 2, which is
// Qt::Key_C. A code outside the table passes through unchanged as the Qt key number, so another
// special key needs its own case.
int QtKey(UINT vk) {
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + int(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + int(vk - '0');
    switch (vk) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_F1:
        return Qt::Key_F1;
    case VK_MENU:
        return Qt::Key_Alt;
    default:
        return int(vk);
    }
}

// Finds a window's timer by object name, "kvtimer_5" for id 5. Only direct children are searched,
// so a timer of the same id owned by a child control is not mistaken for the window's. A stopped
// timer counts as absent.
QTimer* RunningTimer(QWidget* window, UINT_PTR id) {
    if (!window)
        return nullptr;
    auto* t = window->findChild<QTimer*>(QStringLiteral("kvtimer_%1").arg(qulonglong(id)),
                                         Qt::FindDirectChildrenOnly);
    return t && t->isActive() ? t : nullptr;
}

// Walks down one level per name, comparing the text of column 0 and taking the first child that
// matches. A name missing at its level gives null, and so does an empty path, because the
// invisible root is no item a user could click.
QTreeWidgetItem* FindTreeItem(QTreeWidget* tree, const std::vector<std::wstring>& path) {
    QTreeWidgetItem* level = tree->invisibleRootItem();
    for (const auto& name : path) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < level->childCount() && !next; ++i)
            if (level->child(i)->text(0) == QString::fromStdWString(name))
                next = level->child(i);
        if (!next)
            return nullptr;
        level = next;
    }
    return level == tree->invisibleRootItem() ? nullptr : level;
}

} // namespace

// ---- DialogView ----

DialogView::DialogView(void* window) : m_window(window) {}

static QWidget* W(void* p) {
    return static_cast<QWidget*>(p);
}

bool DialogView::IsDialog() const {
    return ControlKindOf(W(m_window)) == kKindDialog;
}
bool DialogView::IsMessageBox() const {
    return qobject_cast<QMessageBox*>(W(m_window));
}
// The id is a dynamic property of the widget. A window that lacks the property reads as 0, because
// an invalid QVariant converts to 0.
UINT DialogView::TemplateId() const {
    return W(m_window) ? W(m_window)->property("kvtemplate").toUInt() : 0;
}
CString DialogView::Caption() const {
    return W(m_window) ? FromQ(W(m_window)->windowTitle()) : CString();
}
CString DialogView::MessageText() const {
    auto* box = qobject_cast<QMessageBox*>(W(m_window));
    return box ? FromQ(box->text()) : CString();
}
bool DialogView::Exists(int id) const {
    return FindControl(W(m_window), id) != nullptr;
}

// An empty result means an empty text, a missing control or one of another type; Exists tells a
// missing control apart.
CString DialogView::Text(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    if (auto* t = dynamic_cast<TextHolder*>(c))
        return FromQ(t->kvText());
    if (auto* e = qobject_cast<QLineEdit*>(c)) // a field of a Qt dialog (the file dialog)
        return FromQ(e->text());
    return CString();
}

bool DialogView::Enabled(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    return c && c->isEnabled();
}

// Visibility is taken relative to the window, so a control counts as visible even when the window
// itself is not shown, unless the control or a parent between the two is hidden.
bool DialogView::Visible(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    return c && c->isVisibleTo(W(m_window));
}

bool DialogView::Checked(int id) const {
    auto* b = dynamic_cast<QAbstractButton*>(FindControl(W(m_window), id));
    return b && b->isChecked();
}

bool DialogView::ReadOnly(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    if (auto* e = dynamic_cast<QLineEdit*>(c))
        return e->isReadOnly();
    if (auto* t = dynamic_cast<QPlainTextEdit*>(c))
        return t->isReadOnly();
    return false;
}

int DialogView::MaxLength(int id) const {
    auto* e = dynamic_cast<QLineEdit*>(FindControl(W(m_window), id));
    return e ? e->maxLength() : 0;
}

// Focus in another window gives 0, just as no focus does.
int DialogView::FocusId() const {
    QWidget* f = FocusControl();
    return f && W(m_window) && W(m_window)->isAncestorOf(f) ? ControlIdOf(f) : 0;
}

// Returns a zero-based position, or -1 when nothing is selected or the control is missing or of
// another type. With several rows selected, a ListView yields the topmost one, because rows are
// tried in order. Trees are read through TreeSelection.
int DialogView::Selection(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    if (auto* b = dynamic_cast<QComboBox*>(c))
        return b->currentIndex();
    if (auto* l = dynamic_cast<QListWidget*>(c)) {
        auto sel = l->selectedItems();
        return sel.isEmpty() ? -1 : l->row(sel.first());
    }
    if (auto* v = dynamic_cast<ListView*>(c)) {
        for (int r = 0; r < v->topLevelItemCount(); ++r)
            if (v->topLevelItem(r)->isSelected())
                return r;
        return -1;
    }
    return -1;
}

// For a tree or list view only the top-level items count; nested items are left out.
int DialogView::Count(int id) const {
    QWidget* c = FindControl(W(m_window), id);
    if (auto* b = dynamic_cast<QComboBox*>(c))
        return b->count();
    if (auto* l = dynamic_cast<QListWidget*>(c))
        return l->count();
    if (auto* v = dynamic_cast<QTreeWidget*>(c))
        return v->topLevelItemCount();
    return 0;
}

// An index out of range gives an empty string in all three cases: the combo box returns one
// itself, and the null item of the other two is tested.
CString DialogView::Item(int id, int index) const {
    QWidget* c = FindControl(W(m_window), id);
    if (auto* b = dynamic_cast<QComboBox*>(c))
        return FromQ(b->itemText(index));
    if (auto* l = dynamic_cast<QListWidget*>(c))
        return l->item(index) ? FromQ(l->item(index)->text()) : CString();
    if (auto* v = dynamic_cast<QTreeWidget*>(c))
        return v->topLevelItem(index) ? FromQ(v->topLevelItem(index)->text(0)) : CString();
    return CString();
}

CString DialogView::Cell(int id, int row, int column) const {
    auto* v = dynamic_cast<QTreeWidget*>(FindControl(W(m_window), id));
    return v && v->topLevelItem(row) ? FromQ(v->topLevelItem(row)->text(column)) : CString();
}

CString DialogView::TreeSelection(int id) const {
    auto* t = dynamic_cast<TreeView*>(FindControl(W(m_window), id));
    return t && t->selected ? FromQ(t->selected->text(0)) : CString();
}

int DialogView::TimerInterval(UINT_PTR id) const {
    QTimer* t = RunningTimer(W(m_window), id);
    return t ? t->interval() : 0;
}

CDialog* DialogView::Dialog() const {
    return dynamic_cast<CDialog*>(PermanentWnd(W(m_window)));
}

CWnd* DialogView::Control(int id) const {
    return WndFor(FindControl(W(m_window), id));
}

bool DialogView::SaveScreenshot(const std::string& path) const {
    return W(m_window) && W(m_window)->grab().save(QString::fromStdString(path), "PNG");
}

// QRect::right() is left + width - 1, while a RECT excludes its right and bottom edges, hence the
// + 1. A 1920 pixel wide area at 0 has right() 1919 and gives RECT.right 1920. Without a screen
// the empty QRect ends at -1, so the result is all zeros.
RECT ScreenWorkArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect();
    return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Uses frameGeometry, so the title bar and borders are included. A window without a widget gives a
// zero rectangle.
RECT WindowFrame(CWnd* wnd) {
    QWidget* w = WidgetOf(wnd);
    const QRect r = w ? w->frameGeometry() : QRect();
    return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

bool SaveScreenshot(CWnd* wnd, const std::string& path) {
    QWidget* w = WidgetOf(wnd);
    return w && w->grab().save(QString::fromStdString(path), "PNG");
}

// ---- ScriptedUser ----

namespace {

// In, Wait and Do are handled in OnIdle and need no open window; the other kinds wait for a modal
// one. A new kind needs a case in Step::Describe and one in OnIdle or in the matching switch of
// Perform.
enum class Kind {
    In,
    Type,
    Focus,
    Click,
    Key,
    CloseBox,
    ChooseIndex,
    ChooseText,
    ChooseTree,
    DoubleClickRow,
    ClickColumn,
    Spin,
    MouseMove,
    MouseDown,
    Answer,
    Check,
    Screenshot,
    Wait,
    Timer,
    Do,
};

// One record serves all kinds, so fields change meaning: id is a control, a dialog template for In
// or a timer for Timer; number is an index, key, mouse button, answer button or a time in
// milliseconds; flag is Alt for Key and the direction for Spin.
struct Step {
    Kind kind;
    int id = 0;
    int number = 0;
    int x = 0, y = 0;
    bool flag = false;
    std::wstring text;
    std::vector<std::wstring> path;
    std::function<void(DialogView&)> check;
    std::function<void()> action;
    std::string file;

    // Renders the step much like the builder call that made it, for failure messages. Keys appear
    // by virtual key number, so Enter reads Key(13).
    std::string Describe() const {
        std::ostringstream o;
        switch (kind) {
        case Kind::In:
            o << "In(" << id << ")";
            break;
        case Kind::Type:
            o << "Type(" << id << ", \"" << Utf8(text) << "\")";
            break;
        case Kind::Focus:
            o << "Focus(" << id << ")";
            break;
        case Kind::Click:
            o << "Click(" << id << ")";
            break;
        case Kind::Key:
            o << "Key(" << number << ")";
            break;
        case Kind::CloseBox:
            o << "CloseBox()";
            break;
        case Kind::ChooseIndex:
            o << "Choose(" << id << ", " << number << ")";
            break;
        case Kind::ChooseText:
            o << "Choose(" << id << ", \"" << Utf8(text) << "\")";
            break;
        case Kind::ChooseTree:
            o << "ChooseTreeItem(" << id << ")";
            break;
        case Kind::DoubleClickRow:
            o << "DoubleClickRow(" << id << ", " << number << ")";
            break;
        case Kind::ClickColumn:
            o << "ClickColumn(" << id << ", " << number << ")";
            break;
        case Kind::Spin:
            o << "Spin(" << id << ")";
            break;
        case Kind::MouseMove:
            o << "MouseMove(" << x << ", " << y << ")";
            break;
        case Kind::MouseDown:
            o << "MouseDown(" << number << ")";
            break;
        case Kind::Answer:
            o << "Answer(\"" << Utf8(text) << "\", " << number << ")";
            break;
        case Kind::Check:
            o << "Check()";
            break;
        case Kind::Screenshot:
            o << "Screenshot(" << file << ")";
            break;
        case Kind::Wait:
            o << "Wait(" << number << ")";
            break;
        case Kind::Timer:
            o << "ElapseTimer(" << id << ")";
            break;
        case Kind::Do:
            o << "Do()";
            break;
        }
        return o.str();
    }
};

} // namespace

struct ScriptedUser::Impl {
    std::vector<Step> steps;
    // Index of the next step. It moves on before a step's action runs, because the action may open
    // a nested modal loop in which OnIdle has to continue with the step after it.
    size_t pos = 0;
    // Template id set by the latest In step; 0 accepts whichever dialog is open.
    UINT expected = 0;
    // True from Deliver until its queued call starts; OnIdle begins no step meanwhile.
    bool busy = false;
    // Set by Fail and never cleared. From then on OnIdle performs no more steps and only closes
    // modal windows.
    bool aborting = false;
    int hook = 0;
    // Milliseconds allowed without progress, counted anew from each performed step and not for the
    // whole script.
    int timeout = 20000;
    qint64 lastProgress = 0;
    // Clock time at which the current Wait ends; 0 means that none has started. A nonzero value
    // also keeps the watchdog from timing out.
    qint64 waitUntil = 0;
    // This and messageWaitSince hold the clock time at which a one-second grace period began, with
    // 0 for none running.
    qint64 inactiveSince = 0;
    qint64 messageWaitSince = 0;
    QElapsedTimer clock;
    QTimer* watchdog = nullptr;
    // Texts of the boxes met by Answer steps, including one whose text did not match.
    std::vector<std::wstring> texts;
    // Counts the modal windows seen, to notice one that came and went meanwhile.
    QPointer<QWidget> lastModal;
    int generation = 0;

    void Progress() { lastProgress = clock.elapsed(); }

    // Records a non-fatal failure, so the test function keeps running. The open modal loops still
    // have to return to their callers, which is why aborting makes later idle passes close the
    // windows one after another.
    void Fail(const std::string& why) {
        ADD_FAILURE() << "scripted user, step " << pos << ": " << why;
        aborting = true;
        MarkActivity();
    }

    // Performs an action after what is waiting (the focus change's notifications) is handled,
    // unless another window became modal meanwhile.
    // A window that opens in between (a message of a kill-focus handler) swallows the action, as
    // it swallows the user's click.
    void Deliver(QWidget* window, std::function<void()> action) {
        busy = true;
        QPointer<QWidget> w(window);
        int gen = generation;
        QMetaObject::invokeMethod(
            qApp,
            [this, w, action, gen] {
                // Cleared before the action runs, not after. A click can open a dialog and return
                // only when that dialog closes; the steps for it are performed by OnIdle inside
                // that nested loop, and would never start if busy were still true.
                busy = false;
                MarkActivity();
                // A window may have opened since the last idle pass, so the change is counted here
                // before the generations are compared.
                Notice(QApplication::activeModalWidget());
                // The action is dropped if the window is gone, if another one is modal now, or if
                // one came and went. In the last case the same window is modal again and only the
                // count shows it: queued at generation 3, a box opening makes 4 and its closing
                // makes 5. The step still counts as performed.
                if (!w || QApplication::activeModalWidget() != w || gen != generation)
                    return;
                action();
                MarkActivity();
            },
            Qt::QueuedConnection);
    }

    // Closes the innermost modal window in the way its kind allows. For a message box the escape
    // button is preferred, then a button with kvid 7, then the first one. Each later idle pass
    // handles the next window, until none is left.
    void Abort(QWidget* modal) {
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* b = box->escapeButton();
            for (QAbstractButton* x : box->buttons())
                if (!b && x->property("kvid").toInt() == 7)
                    b = x;
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            // The click is queued, so the box is closed from the event loop and not from inside
            // the idle hook.
            if (b)
                QMetaObject::invokeMethod(
                    b, [b] { b->click(); }, Qt::QueuedConnection);
        } else if (auto* d = dynamic_cast<CDialog*>(PermanentWnd(modal))) {
            d->EndDialog(2);
        } else {
            modal->close();
        }
        MarkActivity();
    }

    // Having no modal window counts as a state too: a dialog that closes and is replaced by
    // another with an idle pass in between raises the generation twice.
    void Notice(QWidget* modal) {
        if (modal != lastModal.data()) {
            lastModal = modal;
            ++generation;
        }
    }

    // True while the loop that runs is not the one of the modal window: a nested loop whose
    // window has closed and whose caller has not gone on yet.
    static bool InForeignLoop(QWidget* modal) {
        if (!modal)
            return false;
        // The loop level at which a window is first seen is stored on it as its own. If a dialog
        // was first seen at level 2 and its message box ran at level 3, then after the box closes
        // the dialog is the active modal window again, but level 3 may still be running. As 3
        // differs from 2, OnIdle waits until the inner loop has returned.
        int level = QThread::currentThread()->loopLevel();
        QVariant own = modal->property("kvScriptLoop");
        if (!own.isValid()) {
            modal->setProperty("kvScriptLoop", level);
            return false;
        }
        return own.toInt() != level;
    }

    void OnIdle() {
        QWidget* modal = QApplication::activeModalWidget();
        // This comes before the early returns, so windows that open and close while an action is
        // pending are counted as well.
        Notice(modal);
        if (busy || InForeignLoop(modal))
            return;
        if (aborting) {
            Abort(modal);
            return;
        }
        if (pos >= steps.size())
            return;
        Step& s = steps[pos];
        switch (s.kind) {
        case Kind::In:
            // Nothing is checked yet, so In may come before the dialog opens. The id is compared
            // when a later step needs it, and it stays in force until the next In. Answer, Check
            // and Screenshot are handled before that comparison and ignore it.
            expected = UINT(s.id);
            ++pos;
            Progress();
            MarkActivity();
            return;
        case Kind::Wait:
            if (!waitUntil) {
                // The first pass sets the deadline and later passes return until it is reached.
                // Wait(100) started at 500 ends at 600, and the timer fires one millisecond after
                // that, so the pass it causes finds the time up.
                waitUntil = clock.elapsed() + s.number;
                QTimer::singleShot(s.number + 1, qApp, [] { MarkActivity(); });
                return;
            }
            if (clock.elapsed() < waitUntil)
                return;
            waitUntil = 0;
            ++pos;
            Progress();
            MarkActivity();
            return;
        case Kind::Do: {
            ++pos;
            Progress();
            // The action is copied and pos advanced before the call. The action may run a modal
            // loop that enters OnIdle again, or append steps; appending can move the vector's
            // storage and leave s dangling.
            auto action = s.action;
            action();
            MarkActivity();
            return;
        }
        default:
            break;
        }
        if (!modal)
            return;
        // Activation follows a closed window asynchronously; the user acts on the window once
        // it is active (and, should it never become so, after a second).
        if (QApplication::activeWindow() != modal) {
            if (!inactiveSince)
                inactiveSince = clock.elapsed();
            // Checks again about every 5 ms. If the window was first seen inactive at 3000, passes
            // up to 3999 return here and one from 4000 on acts on it regardless.
            if (clock.elapsed() - inactiveSince < 1000) {
                QTimer::singleShot(5, qApp, [] { MarkActivity(); });
                return;
            }
        }
        inactiveSince = 0;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (s.kind == Kind::Answer) {
            // A kill-focus handler's message can follow the focus change a little later on a
            // busy machine: wait for it up to a second before calling it missing.
            if (!box) {
                if (!messageWaitSince)
                    messageWaitSince = clock.elapsed();
                if (clock.elapsed() - messageWaitSince < 1000) {
                    QTimer::singleShot(5, qApp, [] { MarkActivity(); });
                    return;
                }
            }
            // Cleared whether or not a box came, so the next Answer gets its full second.
            messageWaitSince = 0;
            if (!box) {
                Fail("expected the message \"" + Utf8(s.text) + "\", but dialog " +
                     std::to_string(modal->property("kvtemplate").toUInt()) + " is open");
                return;
            }
            // Stored before the comparison, so MessageTexts also shows the text that caused a
            // failure.
            texts.push_back(box->text().toStdWString());
            if (box->text() != QString::fromStdWString(s.text)) {
                Fail("message box says \"" + Utf8(box->text()) + "\", expected \"" + Utf8(s.text) +
                     "\"");
                return;
            }
            QAbstractButton* button = nullptr;
            // Buttons are matched by the id in their kvid property, not by caption or position.
            for (QAbstractButton* b : box->buttons())
                if (b->property("kvid").toInt() == s.number)
                    button = b;
            if (!button) {
                Fail("the message box has no button " + std::to_string(s.number));
                return;
            }
            ++pos;
            Progress();
            // The button may be destroyed between now and the queued click, so it is held by a
            // QPointer and tested again.
            QPointer<QAbstractButton> b(button);
            Deliver(box, [b] {
                if (b)
                    b->click();
            });
            return;
        }
        // These two only look at the window, so they work on a message box or a foreign window too
        // and must come before the tests that refuse those.
        if (s.kind == Kind::Check || s.kind == Kind::Screenshot) {
            Perform(s, modal);
            return;
        }
        // Any step left at this point acts on a dialog. A message box in front means that the
        // program said something the script has no Answer for.
        if (box) {
            Fail("unexpected message box \"" + Utf8(box->text()) + "\" before " + s.Describe());
            return;
        }
        if (ControlKindOf(modal) != kKindDialog) {
            Fail("the active window is not a dialog of ours before " + s.Describe());
            return;
        }
        if (expected && modal->property("kvtemplate").toUInt() != expected) {
            Fail("expected dialog " + std::to_string(expected) + ", but dialog " +
                 std::to_string(modal->property("kvtemplate").toUInt()) + " is open before " +
                 s.Describe());
            return;
        }
        Perform(s, modal);
    }

    // Looks up the control a step names. On null the failure is already reported and the script is
    // aborting, so the caller just returns.
    QWidget* Control(const Step& s, QWidget* modal) {
        QWidget* c = FindControl(modal, s.id);
        if (!c)
            Fail("dialog " + std::to_string(modal->property("kvtemplate").toUInt()) +
                 " has no control " + std::to_string(s.id) + " for " + s.Describe());
        return c;
    }

    // Works in two stages. The first switch performs the kinds that concern the whole window; the
    // rest fall through its default to the control lookup and the second switch. Whatever a queued
    // action needs is copied out of s first, since s refers into the steps vector, which may grow
    // before the action runs.
    void Perform(Step& s, QWidget* modal) {
        QWidget* c = nullptr;
        switch (s.kind) {
        case Kind::Check: {
            ++pos;
            Progress();
            DialogView view(modal);
            // Copied for the same reason as the action of a Do step: the check may append steps
            // and so move s.
            auto check = s.check;
            check(view);
            MarkActivity();
            return;
        }
        case Kind::Screenshot:
            ++pos;
            Progress();
            // Reported without Fail, so a picture that could not be written marks the test as
            // failed but lets the script go on.
            if (!modal->grab().save(QString::fromStdString(s.file), "PNG"))
                ADD_FAILURE() << "screenshot not saved: " << s.file;
            MarkActivity();
            return;
        case Kind::Timer: {
            // The timer is tested twice. If it is missing now, the script fails; if a handler
            // stops it before the queued call, the tick is silently skipped.
            if (!RunningTimer(modal, UINT_PTR(s.id))) {
                Fail("no timer " + std::to_string(s.id) + " runs for " + s.Describe());
                return;
            }
            ++pos;
            Progress();
            UINT_PTR id = UINT_PTR(s.id);
            Deliver(modal, [modal, id] {
                if (!RunningTimer(modal, id))
                    return;
                // OnTimer is called directly, without waiting for the interval, and the QTimer
                // itself keeps running on its own schedule.
                if (CWnd* c = PermanentWnd(modal))
                    c->OnTimer(id);
            });
            return;
        }
        case Kind::CloseBox:
            ++pos;
            Progress();
            // The plain pointer can be used inside the action, because Deliver runs it only after
            // its own QPointer has shown the window to be alive and modal.
            Deliver(modal, [modal] {
                QCloseEvent e;
                QApplication::sendEvent(modal, &e);
            });
            return;
        case Kind::Key: {
            ++pos;
            Progress();
            int key = QtKey(UINT(s.number));
            Qt::KeyboardModifiers mods = s.flag ? Qt::AltModifier : Qt::NoModifier;
            // Only Enter, Escape and Tab carry a character. A letter key arrives without text, so
            // entering text is the job of Type.
            QString text = key == Qt::Key_Return   ? QStringLiteral("\r")
                           : key == Qt::Key_Escape ? QString(QChar(27))
                           : key == Qt::Key_Tab    ? QStringLiteral("\t")
                                                   : QString();
            Deliver(modal, [modal, key, mods, text] {
                // The focus is read at delivery and not when the step begins, because handlers of
                // the previous step may have moved it. If it lies outside this window, the window
                // itself gets the key.
                QWidget* f = QApplication::focusWidget();
                QWidget* target = f && modal->isAncestorOf(f) ? f : modal;
                SendKey(target, key, mods, text);
            });
            return;
        }
        case Kind::MouseMove:
        case Kind::MouseDown: {
            ++pos;
            Progress();
            QPoint at(s.x, s.y);
            bool move = s.kind == Kind::MouseMove;
            Qt::MouseButton button = s.number == 2   ? Qt::RightButton
                                     : s.number == 3 ? Qt::MiddleButton
                                                     : Qt::LeftButton;
            Deliver(modal, [modal, at, move, button] {
                // The step's point is relative to the window. The event goes to the deepest child
                // there, in that child's own coordinates: for a control at (10, 20), the point
                // (15, 30) becomes (5, 10).
                QWidget* target = modal->childAt(at);
                if (!target)
                    target = modal;
                QPoint local = target->mapFrom(modal, at);
                if (move) {
                    SendMouse(target, QEvent::MouseMove, local, Qt::NoButton);
                } else {
                    QPointer<QWidget> t(target);
                    SendMouse(target, QEvent::MouseButtonPress, local, button);
                    if (t)
                        SendMouse(t, QEvent::MouseButtonRelease, local, button);
                }
            });
            return;
        }
        default:
            break;
        }
        // The step counts as performed only once its control is found.
        c = Control(s, modal);
        if (!c)
            return;
        ++pos;
        Progress();
        QPointer<QWidget> ctl(c);
        switch (s.kind) {
        case Kind::Type: {
            // The focus moves before the text is queued, so the kill-focus handling of the control
            // left behind comes first. If that opens a message, Deliver drops the text.
            if (c->isEnabled())
                c->setFocus(Qt::MouseFocusReason);
            QString text = QString::fromStdWString(s.text);
            Deliver(modal, [ctl, text] {
                if (!ctl || !ctl->isEnabled())
                    return;
                if (auto* e = dynamic_cast<QLineEdit*>(ctl.data())) {
                    if (e->isReadOnly())
                        return;
                    // Selecting everything first makes the insertion replace the old content. In a
                    // line edit, insert also keeps to the field's validator and maximum length.
                    e->selectAll();
                    e->insert(text);
                } else if (auto* t = dynamic_cast<QPlainTextEdit*>(ctl.data())) {
                    if (t->isReadOnly())
                        return;
                    t->selectAll();
                    t->insertPlainText(text);
                } else if (auto* b = dynamic_cast<QComboBox*>(ctl.data()); b && b->lineEdit()) {
                    b->lineEdit()->selectAll();
                    b->lineEdit()->insert(text);
                }
            });
            return;
        }
        case Kind::Focus:
            if (c->isEnabled())
                c->setFocus(Qt::MouseFocusReason);
            // The empty action is there for its side effect: busy holds back the next step until
            // the notifications of the focus change are handled.
            Deliver(modal, [] {});
            return;
        case Kind::Click:
            // A control that does not take focus on a click leaves it where it is, as it would for
            // a real user.
            if (c->isEnabled() && (c->focusPolicy() & Qt::ClickFocus))
                c->setFocus(Qt::MouseFocusReason);
            Deliver(modal, [ctl] {
                // The enabled state is tested at delivery, since a focus handler may have just
                // changed it. A click on a disabled control does nothing and is no failure.
                if (ctl && ctl->isEnabled())
                    ClickAt(ctl, ctl->rect().center());
            });
            return;
        case Kind::ChooseIndex:
        case Kind::ChooseText: {
            if (c->isEnabled())
                c->setFocus(Qt::MouseFocusReason);
            int index = s.number;
            QString text = QString::fromStdWString(s.text);
            bool byText = s.kind == Kind::ChooseText;
            // Built now, because the queued action can no longer rely on s when it needs the text
            // for a failure.
            std::string what = s.Describe();
            Deliver(modal, [this, ctl, index, text, byText, what] {
                if (!ctl || !ctl->isEnabled())
                    return;
                if (auto* b = dynamic_cast<QComboBox*>(ctl.data())) {
                    int i = byText ? b->findText(text, Qt::MatchExactly) : index;
                    // One range test covers both ways of choosing, since findText returns -1 when
                    // no item matches.
                    if (i < 0 || i >= b->count()) {
                        Fail("no such item for " + what);
                        return;
                    }
                    b->setCurrentIndex(i);
                    // setCurrentIndex does not emit activated, which Qt keeps for choices made by
                    // the user, so the signal is invoked here. It goes out even when the item was
                    // already current.
                    QMetaObject::invokeMethod(b, "activated", Qt::DirectConnection, Q_ARG(int, i));
                } else if (auto* l = dynamic_cast<QListWidget*>(ctl.data())) {
                    int i = index;
                    if (byText) {
                        auto found = l->findItems(text, Qt::MatchExactly);
                        i = found.isEmpty() ? -1 : l->row(found.first());
                    }
                    if (i < 0 || i >= l->count()) {
                        Fail("no such item for " + what);
                        return;
                    }
                    // The row is scrolled into view first; otherwise its rectangle could lie
                    // outside the viewport that receives the click. The click then selects it
                    // through the list's own mouse handling.
                    l->scrollToItem(l->item(i));
                    ClickAt(l->viewport(), l->visualItemRect(l->item(i)).center());
                } else if (auto* v = dynamic_cast<QTreeWidget*>(ctl.data())) {
                    int i = index;
                    if (byText) {
                        // Only top-level rows are searched, by the text of column 0, and the first
                        // match ends the loop. Nested items are the business of ChooseTreeItem.
                        i = -1;
                        for (int r = 0; r < v->topLevelItemCount() && i < 0; ++r)
                            if (v->topLevelItem(r)->text(0) == text)
                                i = r;
                    }
                    if (i < 0 || i >= v->topLevelItemCount()) {
                        Fail("no such item for " + what);
                        return;
                    }
                    v->scrollToItem(v->topLevelItem(i));
                    ClickAt(v->viewport(), v->visualItemRect(v->topLevelItem(i)).center());
                } else {
                    Fail("the control cannot choose items: " + what);
                }
            });
            return;
        }
        case Kind::ChooseTree: {
            auto* tree = dynamic_cast<QTreeWidget*>(c);
            QTreeWidgetItem* item = tree ? FindTreeItem(tree, s.path) : nullptr;
            if (!item) {
                Fail("no tree item for " + s.Describe());
                return;
            }
            c->setFocus(Qt::MouseFocusReason);
            Deliver(modal, [ctl, item] {
                auto* t = dynamic_cast<QTreeWidget*>(ctl.data());
                if (!t || !t->isEnabled())
                    return;
                // An item below a collapsed parent has no rectangle to click, so all its ancestors
                // are expanded before scrolling and measuring.
                for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
                    p->setExpanded(true);
                t->scrollToItem(item);
                ClickAt(t->viewport(), t->visualItemRect(item).center());
            });
            return;
        }
        case Kind::DoubleClickRow: {
            int row = s.number;
            Deliver(modal, [ctl, row] {
                auto* v = dynamic_cast<QTreeWidget*>(ctl.data());
                if (!v || !v->topLevelItem(row))
                    return;
                QPoint at = v->visualItemRect(v->topLevelItem(row)).center();
                QPointer<QWidget> vp(v->viewport());
                // Follows Qt's sequence for a double click: press, release, double click, release.
                // Any of these may close the window, so the viewport is tested before each later
                // event.
                ClickAt(vp, at);
                if (vp)
                    SendMouse(vp, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
                if (vp)
                    SendMouse(vp, QEvent::MouseButtonRelease, at, Qt::LeftButton);
            });
            return;
        }
        case Kind::ClickColumn: {
            int column = s.number;
            Deliver(modal, [ctl, column] {
                auto* v = dynamic_cast<QTreeWidget*>(ctl.data());
                if (!v)
                    return;
                QHeaderView* h = v->header();
                // Aims at the middle of the header section: one starting at 100 and 60 wide is
                // clicked at x = 130. The position takes the header's scrolling into account.
                QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2,
                          h->height() / 2);
                ClickAt(h->viewport(), at);
            });
            return;
        }
        case Kind::Spin: {
            bool up = s.flag;
            Deliver(modal, [ctl, up] {
                auto* sp = dynamic_cast<SpinWidget*>(ctl.data());
                if (sp && sp->isEnabled())
                    (up ? sp->upButton : sp->downButton)->click();
            });
            return;
        }
        default:
            return;
        }
    }
};

// The hook and the timer capture the plain Impl pointer. That works because Impl lives on the heap
// at a fixed address and the destructor removes both before it is freed.
ScriptedUser::ScriptedUser() : m_impl(std::make_unique<Impl>()) {
    InitUserInterface();
    m_impl->clock.start();
    Impl* impl = m_impl.get();
    m_impl->hook = AddIdleHook([impl] { impl->OnIdle(); });
    m_impl->watchdog = new QTimer;
    m_impl->watchdog->setInterval(250);
    QObject::connect(m_impl->watchdog, &QTimer::timeout, [impl] {
        // Calls MarkActivity on every tick, four times a second, so that OnIdle gets its turn even
        // when the program under test is quiet.
        MarkActivity();
        // There is nothing to time out when the script has failed or is finished, and a Wait may
        // deliberately last longer than the timeout.
        if (impl->aborting || impl->pos >= impl->steps.size() || impl->waitUntil)
            return;
        // With the default of 20000 and the last progress at 5000, the first tick after 25000
        // fails the script.
        if (impl->clock.elapsed() - impl->lastProgress > impl->timeout) {
            impl->lastProgress = impl->clock.elapsed();
            impl->Fail("timed out before " + impl->steps[impl->pos].Describe());
        }
    });
    m_impl->watchdog->start();
}

// Removes the hook and the timer before Impl goes away. Steps left over are a failure of their
// own, since the program never opened the windows they were meant for. After an abort they are not
// listed, because the cause has already been reported.
ScriptedUser::~ScriptedUser() {
    RemoveIdleHook(m_impl->hook);
    delete m_impl->watchdog;
    if (!m_impl->aborting && m_impl->pos < m_impl->steps.size()) {
        std::string left;
        for (size_t i = m_impl->pos; i < m_impl->steps.size(); ++i)
            left += " " + m_impl->steps[i].Describe();
        ADD_FAILURE() << "scripted user: steps never performed:" << left;
    }
}

namespace {
Step Make(Kind k) {
    Step s;
    s.kind = k;
    return s;
}
} // namespace

// Appends a step and wakes the idle processing. The first step restarts the progress time, so test
// setup between the constructor and the script does not count towards the timeout.
#define KV_ADD(...)                                                                                \
    do {                                                                                           \
        if (m_impl->steps.empty())                                                                 \
            m_impl->Progress();                                                                    \
        m_impl->steps.push_back(__VA_ARGS__);                                                      \
        MarkActivity();                                                                            \
    } while (0)

ScriptedUser& ScriptedUser::In(UINT templateId) {
    Step s = Make(Kind::In);
    s.id = int(templateId);
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Type(int id, const wchar_t* text) {
    Step s = Make(Kind::Type);
    s.id = id;
    s.text = text;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Focus(int id) {
    Step s = Make(Kind::Focus);
    s.id = id;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Click(int id) {
    Step s = Make(Kind::Click);
    s.id = id;
    KV_ADD(s);
    return *this;
}

// The virtual key is translated to a Qt key when the step is performed. With alt, only the
// modifier is set on the event; no separate Alt press is sent.
ScriptedUser& ScriptedUser::PressKey(UINT virtualKey, bool alt) {
    Step s = Make(Kind::Key);
    s.number = int(virtualKey);
    s.flag = alt;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::PressEnter() {
    return PressKey(VK_RETURN);
}
ScriptedUser& ScriptedUser::PressEscape() {
    return PressKey(VK_ESCAPE);
}
ScriptedUser& ScriptedUser::PressTab() {
    return PressKey(VK_TAB);
}

ScriptedUser& ScriptedUser::CloseBox() {
    KV_ADD(Make(Kind::CloseBox));
    return *this;
}

ScriptedUser& ScriptedUser::Choose(int id, int index) {
    Step s = Make(Kind::ChooseIndex);
    s.id = id;
    s.number = index;
    KV_ADD(s);
    return *this;
}

// The text must match an item exactly; for a tree or list view it is compared with column 0.
ScriptedUser& ScriptedUser::Choose(int id, const wchar_t* text) {
    Step s = Make(Kind::ChooseText);
    s.id = id;
    s.text = text;
    KV_ADD(s);
    return *this;
}

// The path names one item per level, starting at the top level.
ScriptedUser& ScriptedUser::ChooseTreeItem(int id, std::vector<std::wstring> path) {
    Step s = Make(Kind::ChooseTree);
    s.id = id;
    s.path = std::move(path);
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::DoubleClickRow(int id, int row) {
    Step s = Make(Kind::DoubleClickRow);
    s.id = id;
    s.number = row;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::ClickColumn(int id, int column) {
    Step s = Make(Kind::ClickColumn);
    s.id = id;
    s.number = column;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Spin(int id, bool up) {
    Step s = Make(Kind::Spin);
    s.id = id;
    s.flag = up;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::MouseMove(int x, int y) {
    Step s = Make(Kind::MouseMove);
    s.x = x;
    s.y = y;
    KV_ADD(s);
    return *this;
}

// Button 2 is the right one and 3 the middle one; other values mean the left. A release follows
// the press at the same point, so this is a full click.
ScriptedUser& ScriptedUser::MouseDown(int button, int x, int y) {
    Step s = Make(Kind::MouseDown);
    s.number = button;
    s.x = x;
    s.y = y;
    KV_ADD(s);
    return *this;
}

// Expects a message box with exactly this text and clicks the button with this id. A box that is
// missing, reads differently or lacks the button fails the script.
ScriptedUser& ScriptedUser::Answer(const wchar_t* text, int button) {
    Step s = Make(Kind::Answer);
    s.text = text;
    s.number = button;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Check(std::function<void(DialogView&)> check) {
    Step s = Make(Kind::Check);
    s.check = std::move(check);
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Screenshot(const std::string& path) {
    Step s = Make(Kind::Screenshot);
    s.file = path;
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Wait(int milliseconds) {
    Step s = Make(Kind::Wait);
    s.number = milliseconds;
    KV_ADD(s);
    return *this;
}

// Makes the active dialog handle one tick of a running timer at once, so tests need not wait for
// the real interval.
ScriptedUser& ScriptedUser::ElapseTimer(UINT_PTR id) {
    Step s = Make(Kind::Timer);
    s.id = int(id);
    KV_ADD(s);
    return *this;
}

ScriptedUser& ScriptedUser::Do(std::function<void()> action) {
    Step s = Make(Kind::Do);
    s.action = std::move(action);
    KV_ADD(s);
    return *this;
}

// True once every step has been taken and none has failed. Since pos advances before a queued
// action runs, the last action may still be pending at that moment.
bool ScriptedUser::Done() const {
    return m_impl->pos >= m_impl->steps.size() && !m_impl->aborting;
}

// Refers to the live list, so it grows with later Answer steps and must not be used after this
// object is destroyed.
const std::vector<std::wstring>& ScriptedUser::MessageTexts() const {
    return m_impl->texts;
}

void ScriptedUser::SetTimeout(int milliseconds) {
    m_impl->timeout = milliseconds;
}

} // namespace kvtest
