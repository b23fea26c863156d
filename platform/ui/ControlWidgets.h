#pragma once
// The widgets behind our windows and controls (internal to the window layer).
#include "platform/ui/QtSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

class CImageList;

namespace kvui {

// Forwards painting, mouse, activation, showing and size of a window to its CWnd.
template <class Base> class WindowEvents : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// The dialog font and its base units (pixels per 4 horizontal and 8 vertical dialog units).
class DialogMetrics {
public:
    virtual ~DialogMetrics() = default;
    QFont dialogFont;
    int baseX = 6;
    int baseY = 13;
};

// The window of a top-level dialog.
class DialogWindow : public WindowEvents<QDialog>, public DialogMetrics {
public:
    DialogWindow(QWidget* parent, Qt::WindowFlags flags);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void accept() override;
};

// The window of a child page inside another dialog.
class ChildDialogWindow : public WindowEvents<QWidget>, public DialogMetrics {
public:
    explicit ChildDialogWindow(QWidget* parent) : WindowEvents<QWidget>(parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A plain window made by CWnd::Create.
class PlainWindow : public WindowEvents<QWidget> {
public:
    explicit PlainWindow(QWidget* parent) : WindowEvents<QWidget>(parent) {}
};

// Static text, picture or frame.
class StaticWidget : public QWidget, public TextHolder {
public:
    explicit StaticWidget(QWidget* parent) : QWidget(parent) {}
    QString kvText() const override { return text; }
    void kvSetText(const QString& t) override {
        text = t;
        update();
    }
    QString text;
    QImage image;
    HBITMAP bitmapHandle = nullptr;
    HICON iconHandle = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Single-line edit.
class LineEdit : public QLineEdit, public TextHolder {
public:
    explicit LineEdit(QWidget* parent) : QLineEdit(parent) {}
    QString kvText() const override { return text(); }
    // As on the original, a new text shows from its start (the caret goes to 0).
    void kvSetText(const QString& t) override {
        setText(t);
        setCursorPosition(0);
    }
    void applyReadOnlyLook();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Multi-line edit; its text uses "\r\n" between lines as the original's did.
class TextEdit : public QPlainTextEdit, public TextHolder {
public:
    explicit TextEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    QString kvText() const override;
    void kvSetText(const QString& t) override;
    int limit = 0;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Push button.
class PushButton : public QPushButton, public TextHolder {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) {}
    QString kvText() const override { return text(); }
    void kvSetText(const QString& t) override { setText(t); }
};

// Check box, automatic or not.
class CheckBox : public QCheckBox, public TextHolder {
public:
    explicit CheckBox(QWidget* parent) : QCheckBox(parent) {}
    QString kvText() const override { return text(); }
    void kvSetText(const QString& t) override { setText(t); }
    bool automatic = true;

protected:
    void nextCheckState() override;
    // A click anywhere on the control counts, not only on its box and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Radio button; an automatic one checks itself and clears the others of its group.
class RadioButton : public QRadioButton, public TextHolder {
public:
    explicit RadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }
    QString kvText() const override { return text(); }
    void kvSetText(const QString& t) override { setText(t); }
    bool automatic = true;

protected:
    void nextCheckState() override;
    // A click anywhere on the control counts, not only on its circle and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Group box: a frame with a title, behind the other controls.
class GroupBox : public QGroupBox, public TextHolder {
public:
    explicit GroupBox(QWidget* parent) : QGroupBox(parent) {}
    QString kvText() const override { return title(); }
    void kvSetText(const QString& t) override { setTitle(t); }

protected:
    // Drawn as the original's: an etched frame whose top line runs through the title, so
    // the controls laid out below the title keep their room.
    void paintEvent(QPaintEvent* e) override;
};

// Combo box: drop-down list or editable drop-down.
class ComboBox : public QComboBox, public TextHolder {
public:
    explicit ComboBox(QWidget* parent) : QComboBox(parent) {}
    QString kvText() const override;
    void kvSetText(const QString& t) override;
    bool sorted = false;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// List box, also owner-drawn.
class ListBox : public QListWidget, public TextHolder {
public:
    explicit ListBox(QWidget* parent);
    QString kvText() const override;
    void kvSetText(const QString&) override {}
    bool sorted = false;
    bool ownerDraw = false;
    int itemHeight = 16;
    int quiet = 0;
};

// Report list.
class ListView : public QTreeWidget, public TextHolder {
public:
    explicit ListView(QWidget* parent);
    QString kvText() const override { return QString(); }
    void kvSetText(const QString&) override {}
    // Sends LVN_ITEMCHANGED for every row whose state differs from the last one sent.
    void SendStateChanges();
    UINT RowState(int row) const;
    std::vector<UINT> sentStates;
    DWORD extendedStyle = 0;
    CImageList* smallImages = nullptr;
    CImageList* normalImages = nullptr;
    int quiet = 0;
    bool changesPosted = false;

protected:
    // Getting the focus sets no current item (the original control reports none).
    void focusInEvent(QFocusEvent* e) override;
};

// A row of a report list. Its texts, alignments, item data and image sit in plain members, so
// a row is built without Qt's role table; once the row is in a list, a change also goes through
// the base class, which tells the view.
class ListItem : public QTreeWidgetItem {
public:
    ListItem() : QTreeWidgetItem(UserType) {}
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    std::vector<QString> texts;
    // Qt::Alignment of each column, -1 where none is set.
    std::vector<int> aligns;
    QVariant itemData;
    QVariant image;
};

// Tree.
class TreeView : public QTreeWidget, public TextHolder {
public:
    explicit TreeView(QWidget* parent);
    QString kvText() const override { return QString(); }
    void kvSetText(const QString&) override {}
    void UpdateIcon(QTreeWidgetItem* item);
    QTreeWidgetItem* selected = nullptr;
    CImageList* images = nullptr;
    int quiet = 0;
    bool byMouse = false;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// Up-down arrows.
class SpinWidget : public QWidget, public TextHolder {
public:
    SpinWidget(QWidget* parent, bool horizontal);
    QString kvText() const override { return QString(); }
    void kvSetText(const QString&) override {}
    void Step(bool up);
    int lower = 100;
    int upper = 0;
    int pos = 0;
    bool wrap = false;
    QToolButton* upButton;
    QToolButton* downButton;
};

// The item data roles of list and tree items.
constexpr int kRoleData = Qt::UserRole + 1;
constexpr int kRoleImage = Qt::UserRole + 2;
constexpr int kRoleSelImage = Qt::UserRole + 3;

QIcon ImageListIcon(CImageList* list, int index);
// A control made by a Create call of a control class (hidden unless WS_VISIBLE).
BOOL CreateControlFor(CWnd* wnd, int kind, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      const wchar_t* text);
template <class W> W* As(const CWnd* wnd) {
    return dynamic_cast<W*>(WidgetOf(wnd));
}
QSize ImageListSize(CImageList* list);

// The radio buttons of the group a radio button belongs to (WS_GROUP to WS_GROUP).
std::vector<QWidget*> RadioGroupOf(QWidget* radio);

} // namespace kvui
