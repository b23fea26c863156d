/*
 * Builds the Qt widgets that stand for Windows controls and translates their events into Windows
 * notifications. CreateControlWidget chooses a widget by kind and style, connects its signals and
 * records kind, id and style, which the painting and grouping code reads back later. Windows pass
 * paint, mouse, size and activation events to the attached window object, while controls report
 * through NotifyCommand, PostCommand or NotifyParent. List views collect their changes and send
 * them from the event queue. Notification handlers may delete or change the widget, so the code
 * after such a call has to allow for that.
 */
#include "platform/ui/ControlWidgets.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace kvui {

namespace {

// The widget whose OnPaint is running, as set by RunPaint; null while nothing is being painted.
QWidget* g_painting = nullptr;

// Qt's buttons() holds what is still down after the event, so on release the released button is
// missing from the flags. A left press with Shift gives MK_LBUTTON | MK_SHIFT.
UINT MouseFlags(const QMouseEvent* e) {
    UINT f = 0;
    if (e->buttons() & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        f |= MK_RBUTTON;
    if (e->buttons() & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

CPoint PointOf(const QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    return CPoint(p.x(), p.y());
}

// Owner drawing of list box items through the control's DrawItem.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(ListBox* box) : QStyledItemDelegate(box), m_box(box) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        CWnd* wnd = WndFor(m_box);
        CDC dc;
        BeginPainterDC(dc, painter, false);
        // Zeroed first, because the state flags below are only added to it.
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = UINT(ControlIdOf(m_box));
        dis.itemID = UINT(index.row());
        dis.itemAction = ODA_DRAWENTIRE;
        if (option.state & QStyle::State_Selected)
            dis.itemState |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            dis.itemState |= ODS_FOCUS;
        if (!m_box->isEnabled())
            dis.itemState |= ODS_DISABLED;
        dis.hwndItem = ToHwnd(m_box);
        dis.hDC = dc.m_hDC;
        dis.rcItem = FromQRect(option.rect);
        dis.itemData = ULONG_PTR(index.data(kRoleData).toULongLong());
        // Pen, font or clip changes made by DrawItem are undone here, so they do not carry over to
        // the next item.
        painter->save();
        wnd->DrawItem(&dis);
        painter->restore();
    }
    // All rows share the fixed itemHeight, whatever their content.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(m_box->viewport()->width(), m_box->itemHeight);
    }

private:
    ListBox* m_box;
};

// Right alignment wins when both style bits are set, and left is the default.
Qt::Alignment EditAlignment(DWORD style) {
    if (style & ES_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (style & ES_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QWidget* PaintingWidget() {
    return g_painting;
}
void SetPaintingWidget(QWidget* w) {
    g_painting = w;
}

// Saves and restores the previous widget instead of setting null, so a paint started inside
// another one leaves the outer value right. Widgets without a permanent window object are skipped.
void RunPaint(QWidget* w) {
    CWnd* c = PermanentWnd(w);
    if (!c)
        return;
    QWidget* prev = g_painting;
    g_painting = w;
    c->OnPaint();
    g_painting = prev;
}

// The base class paints first, so OnPaint draws on top of it. Show, resize and change events keep
// this order too, whereas the mouse events call the window object before the base class.
template <class Base> void WindowEvents<Base>::paintEvent(QPaintEvent* e) {
    Base::paintEvent(e);
    RunPaint(this);
}

template <class Base> void WindowEvents<Base>::mouseMoveEvent(QMouseEvent* e) {
    if (CWnd* c = PermanentWnd(this))
        c->OnMouseMove(MouseFlags(e), PointOf(e));
    Base::mouseMoveEvent(e);
}

template <class Base> void WindowEvents<Base>::mousePressEvent(QMouseEvent* e) {
    if (CWnd* c = PermanentWnd(this)) {
        if (e->button() == Qt::LeftButton)
            c->OnLButtonDown(MouseFlags(e), PointOf(e));
        else if (e->button() == Qt::RightButton)
            c->OnRButtonDown(MouseFlags(e), PointOf(e));
    }
    Base::mousePressEvent(e);
}

template <class Base> void WindowEvents<Base>::mouseReleaseEvent(QMouseEvent* e) {
    if (CWnd* c = PermanentWnd(this))
        if (e->button() == Qt::LeftButton)
            c->OnLButtonUp(MouseFlags(e), PointOf(e));
    Base::mouseReleaseEvent(e);
}

template <class Base> void WindowEvents<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
    if (CWnd* c = PermanentWnd(this))
        if (e->button() == Qt::LeftButton)
            c->OnLButtonDblClk(MouseFlags(e), PointOf(e));
    Base::mouseDoubleClickEvent(e);
}

template <class Base> void WindowEvents<Base>::showEvent(QShowEvent* e) {
    Base::showEvent(e);
    if (CWnd* c = PermanentWnd(this))
        c->OnShowWindow(TRUE, 0);
}

template <class Base> void WindowEvents<Base>::resizeEvent(QResizeEvent* e) {
    Base::resizeEvent(e);
    if (CWnd* c = PermanentWnd(this))
        c->OnSize(0, this->width(), this->height());
}

template <class Base> void WindowEvents<Base>::changeEvent(QEvent* e) {
    Base::changeEvent(e);
    // Qt sends activation changes to child widgets as well; the isWindow test limits the report to
    // top-level windows.
    if (e->type() == QEvent::ActivationChange && this->isWindow())
        if (CWnd* c = PermanentWnd(this))
            c->OnActivate(this->isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, nullptr, FALSE);
}

// The member templates are defined in this file, so each base class in use must be instantiated
// here or the program will not link.
template class WindowEvents<QDialog>;
template class WindowEvents<QWidget>;

DialogWindow::DialogWindow(QWidget* parent, Qt::WindowFlags flags)
    : WindowEvents<QDialog>(parent, flags) {
    setSizeGripEnabled(false);
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
    // The dialog keys are handled before delivery (CDialog::IsDialogMessage).
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    // Calls QWidget's handler and passes over QDialog's, which has its own treatment of Escape and
    // Enter.
    QWidget::keyPressEvent(e);
}

// Accepting these keys also keeps them from travelling up to the parent widget.
void ChildDialogWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The event is refused so that Qt does not hide the window on its own; the posted WM_CLOSE leaves
// the decision to the window object.
void DialogWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (CWnd* c = PermanentWnd(this))
        c->PostMessage(WM_CLOSE);
}

void DialogWindow::reject() {
    if (CWnd* c = PermanentWnd(this))
        c->PostMessage(WM_CLOSE);
}

// Turns Qt's accept into a click on command 1, the standard OK id, in the low word with BN_CLICKED
// in the high word. QDialog's own accept is not called, so the dialog stays open until the command
// is handled.
void DialogWindow::accept() {
    if (CWnd* c = PermanentWnd(this))
        c->PostMessage(WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
}

// Draws a static control by the type bits of its style. The default colours are put into the
// device context before OnCtlColor, so the parent can change them there, and the text colour is
// read back afterwards. The sunken edge comes last and lies over the content.
void StaticWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DWORD style = ControlStyleOf(this);
    DWORD type = style & SS_TYPEMASK;
    CDC dc;
    BeginPainterDC(dc, &p, false);
    dc.SetTextColor(isEnabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    CWnd* parent = ParentWndOf(this);
    HBRUSH brush = parent ? parent->OnCtlColor(&dc, WndFor(this), CTLCOLOR_STATIC) : nullptr;
    // Only a solid brush fills the background; with no brush or another kind, what lies beneath
    // the control remains visible.
    if (CBrush* b = CBrush::FromHandle(brush); b && b->GetStyle() == BS_SOLID)
        p.fillRect(rect(), ToQColor(b->GetColor()));
    QColor textColor = ToQColor(dc.GetTextColor());
    QRect r = rect();
    auto frame = [&](QColor c) {
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        // Qt's outline reaches one pixel beyond the given width and height, so a control of 100 by
        // 20 needs 99 by 19 to keep its right and bottom lines inside.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    };
    QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    switch (type) {
    case SS_BLACKRECT:
        p.fillRect(r, Qt::black);
        break;
    case SS_GRAYRECT:
        p.fillRect(r, shadow);
        break;
    case SS_WHITERECT:
        p.fillRect(r, Qt::white);
        break;
    case SS_BLACKFRAME:
        frame(Qt::black);
        break;
    case SS_GRAYFRAME:
        frame(shadow);
        break;
    case SS_WHITEFRAME:
        frame(Qt::white);
        break;
    case SS_ETCHEDHORZ:
        p.setPen(shadow);
        p.drawLine(0, 0, r.width() - 1, 0);
        p.setPen(light);
        p.drawLine(0, 1, r.width() - 1, 1);
        break;
    case SS_ETCHEDVERT:
        p.setPen(shadow);
        p.drawLine(0, 0, 0, r.height() - 1);
        p.setPen(light);
        p.drawLine(1, 0, 1, r.height() - 1);
        break;
    case SS_ETCHEDFRAME:
        p.setPen(shadow);
        // Two outlines one pixel apart give the etched look: the dark one ends one pixel before
        // the right and bottom edges, and the light one starts one pixel in and ends on them.
        p.drawRect(r.adjusted(0, 0, -2, -2));
        p.setPen(light);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    case SS_BITMAP:
    case SS_ICON:
        if (!image.isNull()) {
            QPoint at(0, 0);
            // An image 32 wide in a control 100 wide starts at x = 34. A larger image gets a
            // negative start and is cut on both sides.
            if (style & SS_CENTERIMAGE)
                at = QPoint((r.width() - image.width()) / 2, (r.height() - image.height()) / 2);
            p.drawImage(at, image);
        }
        break;
    case SS_OWNERDRAW:
        break;
    default: {
        int flags = Qt::AlignTop;
        if (type == SS_CENTER)
            flags |= Qt::AlignHCenter;
        else if (type == SS_RIGHT)
            flags |= Qt::AlignRight;
        else
            flags |= Qt::AlignLeft;
        // With SS_CENTERIMAGE the text is not wrapped and is centred vertically; otherwise it
        // starts at the top and wraps, except for SS_LEFTNOWORDWRAP.
        if (type != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE))
            flags |= Qt::TextWordWrap;
        if (style & SS_CENTERIMAGE)
            flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
        if (!(style & SS_NOPREFIX))
            flags |= Qt::TextShowMnemonic;
        QString t = text;
        t.remove(QLatin1Char('\r'));
        p.setFont(font());
        // The text background is filled just behind the words, and only when the parent supplied a
        // brush; otherwise the text is drawn transparently.
        if (dc.GetBkMode() == OPAQUE && brush) {
            QRect bound = p.boundingRect(r, flags, t);
            p.fillRect(bound, ToQColor(dc.GetBkColor()));
        }
        p.setPen(textColor);
        p.drawText(r, flags, t);
        break;
    }
    }
    if (style & SS_SUNKEN) {
        p.setPen(shadow);
        p.drawLine(0, 0, r.width() - 1, 0);
        p.drawLine(0, 0, 0, r.height() - 1);
        p.setPen(light);
        p.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
        p.drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
    }
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFontMetrics fm(font());
    // The frame starts at half the font height so that its top line runs through the middle of the
    // title: with a height of 16 it lies at y = 8.
    const int top = fm.height() / 2;
    const QRect r = rect();
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    p.setBrush(Qt::NoBrush);
    p.setPen(shadow);
    p.drawRect(QRect(0, top, r.width() - 1, r.height() - top - 1));
    p.setPen(light);
    p.drawRect(QRect(1, top + 1, r.width() - 1, r.height() - top - 1));
    const QString t = title();
    if (t.isEmpty())
        return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    QRect text = fm.boundingRect(QRect(0, 0, r.width(), fm.height()), flags, t);
    text.moveTo(fm.horizontalAdvance(QLatin1Char('x')) + 2, 0);
    // A long title is cut 4 pixels before the right edge: in a box 100 wide with the title
    // starting at 8, at most 88 pixels are used.
    text.setWidth(std::min(text.width(), r.width() - text.left() - 4));
    // Erases the frame line behind the title, so it has to come after the frame and before the
    // text.
    p.fillRect(text.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, flags, t);
}

void StaticWidget::mousePressEvent(QMouseEvent* e) {
    if ((ControlStyleOf(this) & SS_NOTIFY) && e->button() == Qt::LeftButton)
        NotifyCommand(this, STN_CLICKED);
    QWidget::mousePressEvent(e);
}

// Reads the colours from the application's palette, not from its own, so the normal colour can
// come back when the field becomes writable. It has to run again after each change of the
// read-only state.
void LineEdit::applyReadOnlyLook() {
    QPalette pal = palette();
    // This overload sets the colour for all states, the disabled one included, so the disabled
    // colour must be set after it.
    pal.setColor(QPalette::Base, isReadOnly() ? QApplication::palette().color(QPalette::Window)
                                              : QApplication::palette().color(QPalette::Base));
    // A disabled edit shows the dialog face, as the original's does.
    pal.setColor(QPalette::Disabled, QPalette::Base,
                 QApplication::palette().color(QPalette::Window));
    setPalette(pal);
}

void LineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    PostCommand(this, EN_SETFOCUS);
}

void LineEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    PostCommand(this, EN_KILLFOCUS);
}

// Qt separates lines with a single '\n', Windows text with "\r\n", so "a\nb" comes back with 4
// characters. kvSetText does the reverse by dropping every '\r'.
QString TextEdit::kvText() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TextEdit::kvSetText(const QString& t) {
    QString s = t;
    s.remove(QLatin1Char('\r'));
    setPlainText(s);
}

void TextEdit::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    PostCommand(this, EN_SETFOCUS);
}

void TextEdit::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    PostCommand(this, EN_KILLFOCUS);
}

// A box that is not automatic keeps its state when clicked; the clicked signal is still emitted,
// and the owner sets the new state in response.
void CheckBox::nextCheckState() {
    if (automatic)
        QCheckBox::nextCheckState();
}

// Returns the radio buttons that exclude each other. A group starts at a control with WS_GROUP and
// ends before the next one: for A (WS_GROUP), B, C (WS_GROUP) a search from B gives A and B. Other
// kinds of control in between are passed over without ending the group. A button outside a dialog,
// or not in its list, forms a group by itself.
std::vector<QWidget*> RadioGroupOf(QWidget* radio) {
    std::vector<QWidget*> out;
    QWidget* window = DialogWidgetOf(radio);
    if (!window) {
        out.push_back(radio);
        return out;
    }
    const auto& list = ControlsOf(window);
    auto it = std::find(list.begin(), list.end(), radio);
    if (it == list.end()) {
        out.push_back(radio);
        return out;
    }
    auto first = it;
    // Without any WS_GROUP before the button, the group begins at the first control of the dialog.
    while (first != list.begin() && !(ControlStyleOf(*first) & WS_GROUP))
        --first;
    for (auto p = first; p != list.end(); ++p) {
        if (p != first && (ControlStyleOf(*p) & WS_GROUP))
            break;
        if (ControlKindOf(*p) == kKindRadioButton)
            out.push_back(*p);
    }
    return out;
}

void RadioButton::nextCheckState() {
    if (!automatic)
        return;
    setChecked(true);
    // setChecked does not emit clicked, so the buttons switched off here send no BN_CLICKED of
    // their own.
    for (QWidget* w : RadioGroupOf(this)) {
        auto* r = dynamic_cast<RadioButton*>(w);
        if (r && r != this && r->automatic && r->isChecked())
            r->setChecked(false);
    }
}

QString ComboBox::kvText() const {
    return isEditable() ? currentText() : itemText(currentIndex());
}

// A drop-down list ignores the call, since its text is that of the selected item.
void ComboBox::kvSetText(const QString& t) {
    if (isEditable())
        setEditText(t);
}

void ComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    PostCommand(this, CBN_SETFOCUS);
}

void ComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    PostCommand(this, CBN_KILLFOCUS);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

QString ListBox::kvText() const {
    QListWidgetItem* i = currentItem();
    return i ? i->text() : QString();
}

// Makes the tree widget look like a flat report list: no expanders, whole rows selected, and no
// columns until they are added. The last column is not stretched, so it keeps the width it is
// given.
ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

// Texts and alignments come from the item's own vectors, where a column beyond the end reads as
// unset. Item data and image are held for column 0 only, and the base class answers for all other
// cases.
QVariant ListItem::data(int column, int role) const {
    if (column < 0)
        return QVariant();
    const auto c = size_t(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c < texts.size() ? QVariant(texts[c]) : QVariant();
    case Qt::TextAlignmentRole:
        return c < aligns.size() && aligns[c] >= 0 ? QVariant(aligns[c]) : QVariant();
    case kRoleData:
        return column == 0 ? itemData : QTreeWidgetItem::data(column, role);
    case kRoleImage:
        return column == 0 ? image : QTreeWidgetItem::data(column, role);
    default:
        return QTreeWidgetItem::data(column, role);
    }
}

void ListItem::setData(int column, int role, const QVariant& value) {
    if (column < 0)
        return;
    const auto c = size_t(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The vector grows on demand: setting column 3 of an empty item creates four entries, the
        // first three blank.
        if (texts.size() <= c)
            texts.resize(c + 1);
        texts[c] = value.toString();
        break;
    case Qt::TextAlignmentRole:
        // Gaps are filled with -1, which data() reports as no alignment; 0 would count as a set
        // value.
        if (aligns.size() <= c)
            aligns.resize(c + 1, -1);
        aligns[c] = value.isValid() ? value.toInt() : -1;
        break;
    case kRoleData:
    case kRoleImage:
        // Other columns have no field here, so the base class stores the value and the return
        // skips the second store at the end.
        if (column != 0) {
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        (role == kRoleData ? itemData : image) = value;
        break;
    default:
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    // In a list the base class keeps a copy too, and its change tells the view.
    if (treeWidget())
        QTreeWidgetItem::setData(column, role, value);
}

UINT ListView::RowState(int row) const {
    QTreeWidgetItem* it = topLevelItem(row);
    if (!it)
        return 0;
    UINT s = 0;
    if (it->isSelected())
        s |= LVIS_SELECTED;
    if (currentItem() == it)
        s |= LVIS_FOCUSED;
    return s;
}

// Compares each row with the state last reported and sends LVN_ITEMCHANGED for the differences.
// When the selection and focus move from row 2 to row 5, the first pass reports that row 2 lost
// both flags and the second that row 5 gained them. A row that loses one flag and gains the other
// counts as a loss.
void ListView::SendStateChanges() {
    // Cleared before anything is sent, so a change made by a handler can queue another round.
    changesPosted = false;
    int n = topLevelItemCount();
    // New rows start as 0, neither selected nor focused, and entries of removed rows are cut off.
    sentStates.resize(size_t(n), 0);
    // Losses first, then gains, as the original control reports a moved selection.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < n && row < int(sentStates.size()); ++row) {
            UINT now = RowState(row), before = sentStates[size_t(row)];
            if (now == before)
                continue;
            bool loss = (before & ~now) != 0;
            if ((pass == 0) != loss)
                continue;
            // Recorded before the notification, so a nested call does not report the same change
            // twice.
            sentStates[size_t(row)] = now;
            NMLISTVIEW nm{};
            nm.hdr.code = LVN_ITEMCHANGED;
            nm.iItem = row;
            nm.iSubItem = 0;
            nm.uNewState = now;
            nm.uOldState = before;
            nm.uChanged = LVIF_STATE;
            nm.lParam = LPARAM(topLevelItem(row)->data(0, kRoleData).toULongLong());
            NotifyParent(this, &nm.hdr);
            // A handler that added or removed rows has made the row numbers stale, so the loop
            // stops.
            if (topLevelItemCount() != n)
                return;
        }
    }
}

// Skips the item view's own focus handling, which would make an item current when none is and so
// cause a change the user did not make. The repaint updates the look of the rows.
void ListView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    viewport()->update();
}

void TreeView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    viewport()->update();
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

// Compares the item with selected, so that field has to be updated before the icons of the old and
// new item are refreshed.
void TreeView::UpdateIcon(QTreeWidgetItem* item) {
    if (!item || !images)
        return;
    int img = item->data(0, kRoleImage).toInt();
    int sel = item->data(0, kRoleSelImage).toInt();
    item->setIcon(0, ImageListIcon(images, item == selected ? sel : img));
}

// The selection signal fires inside the base call, and its handler reads this flag to tell a click
// from other causes.
void TreeView::mousePressEvent(QMouseEvent* e) {
    byMouse = true;
    QTreeWidget::mousePressEvent(e);
    byMouse = false;
}

SpinWidget::SpinWidget(QWidget* parent, bool horizontal) : QWidget(parent) {
    upButton = new QToolButton(this);
    downButton = new QToolButton(this);
    upButton->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    downButton->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {upButton, downButton}) {
        // Clicking an arrow leaves the focus in the field being edited, and holding it down
        // repeats the step.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    QObject::connect(upButton, &QToolButton::clicked, this, [this] { Step(true); });
    QObject::connect(downButton, &QToolButton::clicked, this, [this] { Step(false); });
    setProperty("kvhorz", horizontal);
}

// With lower 0 and upper 100 the up arrow asks for +1, with lower 100 and upper 0 for -1. The
// owner hears of the step first and may refuse it or change its size. At position 10 in a range of
// 0 to 10, a step of +1 ends at 0 when wrapping and at 10 otherwise.
void SpinWidget::Step(bool up) {
    // Up moves toward the upper end of the range, which may be the smaller number.
    int delta = (upper >= lower) == up ? 1 : -1;
    NMUPDOWN nm{};
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = pos;
    nm.iDelta = delta;
    // The handler may delete this widget; the guarded pointer then reads null, and no member may
    // be touched any more.
    QPointer<SpinWidget> self(this);
    LRESULT refused = NotifyParent(this, &nm.hdr);
    if (!self || refused)
        return;
    int lo = lower < upper ? lower : upper, hi = lower < upper ? upper : lower;
    // The step is read back from the structure because the handler may have altered it.
    int next = pos + nm.iDelta;
    if (next > hi)
        next = wrap ? lo : hi;
    if (next < lo)
        next = wrap ? hi : lo;
    pos = next;
}

QWidget* CreatePlainWindow(QWidget* parent, DWORD style) {
    auto* w = new PlainWindow(parent);
    // A window without a parent, or with WS_POPUP, becomes a frameless top-level window; all
    // others remain child widgets.
    if (!parent || (style & WS_POPUP))
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    return w;
}

// Each case builds one kind of control and sets its style-dependent behaviour, and the common part
// below applies focus, font, geometry and state. An unknown kind returns null before anything is
// created. Initial texts are set before the signals are connected, so creating a control sends no
// change notification.
QWidget* CreateControlWidget(int kind, int id, DWORD style, const QString& text, int image,
                             const QRect& rect, QWidget* parent) {
    QWidget* w = nullptr;
    int ctlKind = kKindNone;
    // Without WS_TABSTOP the Tab key skips the control, but a click can still focus it.
    Qt::FocusPolicy focus = (style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    switch (kind) {
    case KC_STATIC: {
        auto* s = new StaticWidget(parent);
        s->text = text;
        DWORD type = style & SS_TYPEMASK;
        if ((type == SS_BITMAP || type == SS_ICON) && image) {
            s->image = LoadResImage(UINT(image));
        }
        w = s;
        ctlKind = kKindStatic;
        focus = Qt::NoFocus;
        break;
    }
    case KC_EDIT: {
        ctlKind = kKindEdit;
        if (style & ES_MULTILINE) {
            auto* e = new TextEdit(parent);
            e->kvSetText(text);
            e->setReadOnly(style & ES_READONLY);
            e->setTabChangesFocus(true);
            e->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
            e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                        : QPlainTextEdit::WidgetWidth);
            // Disabled text as Windows greys it (109, 109, 109), readable on the grey face.
            QPalette pal = e->palette();
            pal.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
            e->setPalette(pal);
            // Text over the limit is cut with signals blocked, since setPlainText would otherwise
            // call this handler again. It also moves the cursor to the start, hence the jump to
            // the end. The owner gets one EN_CHANGE, after the cut.
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
                if (e->limit > 0 && e->toPlainText().size() > e->limit) {
                    QString t = e->toPlainText().left(e->limit);
                    QSignalBlocker block(e);
                    e->setPlainText(t);
                    e->moveCursor(QTextCursor::End);
                }
                NotifyCommand(e, EN_CHANGE);
            });
            w = e;
        } else {
            auto* e = new LineEdit(parent);
            e->setText(text);
            e->setReadOnly(style & ES_READONLY);
            // Must follow setReadOnly, because the colours depend on that state.
            e->applyReadOnlyLook();
            e->setFrame(style & WS_BORDER);
            e->setAlignment(EditAlignment(style));
            if (style & ES_PASSWORD)
                e->setEchoMode(QLineEdit::Password);
            if (style & ES_NUMBER)
                e->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), e));
            QObject::connect(e, &QLineEdit::textChanged, e, [e] { NotifyCommand(e, EN_CHANGE); });
            w = e;
        }
        break;
    }
    case KC_BUTTON: {
        DWORD type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            auto* g = new GroupBox(parent);
            g->setTitle(text);
            // Lets clicks pass through to controls that lie beneath the box, as it may cover the
            // ones it frames.
            g->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = g;
            ctlKind = kKindGroupBox;
            focus = Qt::NoFocus;
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                   type == BS_AUTO3STATE) {
            auto* c = new CheckBox(parent);
            c->setText(text);
            c->automatic = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE;
            c->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            QObject::connect(c, &QAbstractButton::clicked, c,
                             [c] { NotifyCommand(c, BN_CLICKED); });
            w = c;
            ctlKind = kKindCheckBox;
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            auto* r = new RadioButton(parent);
            r->setText(text);
            r->automatic = type == BS_AUTORADIOBUTTON;
            QObject::connect(r, &QAbstractButton::clicked, r,
                             [r] { NotifyCommand(r, BN_CLICKED); });
            w = r;
            ctlKind = kKindRadioButton;
        } else {
            auto* b = new PushButton(parent);
            b->setText(text);
            // Qt would otherwise let a focused push button in a dialog take over as the default
            // button.
            b->setAutoDefault(false);
            b->setDefault(type == BS_DEFPUSHBUTTON);
            if ((style & BS_BITMAP) && image)
                b->setIcon(QIcon(QPixmap::fromImage(LoadResImage(UINT(image)))));
            QObject::connect(b, &QAbstractButton::clicked, b,
                             [b] { NotifyCommand(b, BN_CLICKED); });
            w = b;
            ctlKind = kKindPushButton;
        }
        break;
    }
    case KC_COMBOBOX: {
        auto* c = new ComboBox(parent);
        // The low two bits give the combo type, and every type other than the plain drop-down list
        // gets a text field.
        DWORD type = style & 0x3;
        c->setEditable(type != CBS_DROPDOWNLIST);
        if (c->isEditable()) {
            // Without this, pressing Enter would add the typed text to the list.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
            // textEdited and activated fire for user actions only, so texts and selections set by
            // the program send neither CBN_EDITCHANGE nor CBN_SELCHANGE.
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c,
                             [c] { NotifyCommand(c, CBN_EDITCHANGE); });
        }
        c->sorted = style & CBS_SORT;
        QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c,
                         [c](int) { NotifyCommand(c, CBN_SELCHANGE); });
        w = c;
        ctlKind = kKindComboBox;
        break;
    }
    case KC_LISTBOX: {
        auto* l = new ListBox(parent);
        l->sorted = style & LBS_SORT;
        l->ownerDraw = style & LBS_OWNERDRAWFIXED;
        if (l->ownerDraw)
            l->setItemDelegate(new OwnerDrawDelegate(l));
        l->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        if (style & LBS_NOTIFY) {
            QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] {
                if (!l->quiet)
                    NotifyCommand(l, LBN_SELCHANGE);
            });
            QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                             [l](QListWidgetItem*) { NotifyCommand(l, LBN_DBLCLK); });
        }
        w = l;
        ctlKind = kKindListBox;
        break;
    }
    case KC_LISTVIEW: {
        auto* v = new ListView(parent);
        v->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
        v->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
        v->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
        v->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        // One click can change both the selection and the current row. The flag merges such
        // signals into a single queued call, which runs once the view has settled and compares the
        // final states.
        auto post = [v] {
            if (v->quiet || v->changesPosted)
                return;
            v->changesPosted = true;
            // The queued call belongs to the application object, so it can outlive the list view;
            // the guarded pointer turns it into nothing in that case.
            QPointer<ListView> p(v);
            MarkActivity();
            QMetaObject::invokeMethod(
                qApp,
                [p] {
                    if (p)
                        p->SendStateChanges();
                },
                Qt::QueuedConnection);
        };
        QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, v, post);
        QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, v, post);
        QObject::connect(v->header(), &QHeaderView::sectionClicked, v, [v](int section) {
            NMLISTVIEW nm{};
            nm.hdr.code = LVN_COLUMNCLICK;
            // A click on a header concerns no row, so the item is -1 and the column goes into
            // iSubItem.
            nm.iItem = -1;
            nm.iSubItem = section;
            NotifyParent(v, &nm.hdr);
        });
        QObject::connect(v, &QTreeWidget::itemDoubleClicked, v,
                         [v](QTreeWidgetItem* item, int col) {
                             NMITEMACTIVATE nm{};
                             nm.hdr.code = NM_DBLCLK;
                             nm.iItem = item ? v->indexOfTopLevelItem(item) : -1;
                             nm.iSubItem = col;
                             NotifyParent(v, &nm.hdr);
                         });
        w = v;
        ctlKind = kKindListView;
        break;
    }
    case KC_TREEVIEW: {
        auto* t = new TreeView(parent);
        t->setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
        t->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        QObject::connect(t, &QTreeWidget::itemSelectionChanged, t, [t] {
            QTreeWidgetItem* now = t->selectedItems().value(0, nullptr);
            if (now == t->selected)
                return;
            // The old item is still read below for its icon and data, so selected must not point
            // to a deleted item when this runs.
            QTreeWidgetItem* old = t->selected;
            t->selected = now;
            t->UpdateIcon(old);
            t->UpdateIcon(now);
            // The icons and the remembered item are brought up to date even in quiet mode; only
            // the notification is left out.
            if (t->quiet)
                return;
            NMTREEVIEW nm{};
            nm.hdr.code = TVN_SELCHANGED;
            nm.action = t->byMouse ? TVC_BYMOUSE : TVC_UNKNOWN;
            // A tree handle is the item pointer itself, so it is valid only as long as the item
            // exists.
            nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(old);
            nm.itemOld.lParam = old ? LPARAM(old->data(0, kRoleData).toLongLong()) : 0;
            nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
            nm.itemNew.lParam = now ? LPARAM(now->data(0, kRoleData).toLongLong()) : 0;
            nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
            nm.itemNew.state = now ? TVIS_SELECTED : 0;
            NotifyParent(t, &nm.hdr);
        });
        w = t;
        ctlKind = kKindTreeView;
        break;
    }
    case KC_UPDOWN: {
        auto* s = new SpinWidget(parent, style & UDS_HORZ);
        s->wrap = style & UDS_WRAP;
        w = s;
        ctlKind = kKindSpin;
        focus = Qt::NoFocus;
        break;
    }
    default:
        return nullptr;
    }
    SetControlInfo(w, ctlKind, id, style);
    w->setFocusPolicy(focus);
    // Comes before the geometry, because the height of a combo box is taken from its size hint,
    // which depends on the font.
    if (parent)
        w->setFont(parent->font());
    QRect g = rect;
    // The height given for a Windows combo box includes the opened list, so the closed height
    // comes from the widget instead.
    if (kind == KC_COMBOBOX)
        g.setHeight(w->sizeHint().height());
    // A bitmap that is not centred sets the size of its control, whatever the given rectangle
    // says.
    if (auto* s = dynamic_cast<StaticWidget*>(w);
        s && !s->image.isNull() && (style & SS_TYPEMASK) == SS_BITMAP && !(style & SS_CENTERIMAGE))
        g.setSize(s->image.size());
    w->setGeometry(g);
    if (kind == KC_UPDOWN) {
        auto* s = static_cast<SpinWidget*>(w);
        if (s->property("kvhorz").toBool()) {
            // The second button takes the remainder so that no gap is left: at a width of 17 the
            // down button gets 8 and the up button 9.
            s->downButton->setGeometry(0, 0, g.width() / 2, g.height());
            s->upButton->setGeometry(g.width() / 2, 0, g.width() - g.width() / 2, g.height());
        } else {
            s->upButton->setGeometry(0, 0, g.width(), g.height() / 2);
            s->downButton->setGeometry(0, g.height() / 2, g.width(), g.height() - g.height() / 2);
        }
    }
    if (style & WS_DISABLED)
        w->setEnabled(false);
    // An explicit hide keeps the control hidden when its parent is shown later.
    if (style & KS_INVISIBLE)
        w->hide();
    if (parent)
        AddControl(parent, w);
    return w;
}

BOOL CreateControlFor(CWnd* wnd, int kind, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      const wchar_t* text) {
    // An object that already has a window is refused, since attaching a second widget would lose
    // the link to the first.
    if (wnd->m_hWnd)
        return FALSE;
    QWidget* w =
        CreateControlWidget(kind, int(id), style, ToQ(text), 0, ToQRect(rect), WidgetOf(parent));
    if (!w)
        return FALSE;
    AttachWidget(wnd, w, true);
    // Visibility follows WS_VISIBLE here, so a control created without that bit stays hidden until
    // it is shown.
    w->setVisible(style & WS_VISIBLE);
    return TRUE;
}

// An empty face name falls back to MS Sans Serif, and a size of zero or less to 8 points.
QFont DialogFont(const QString& face, int pointSize) {
    QFont f(face.isEmpty() ? QStringLiteral("MS Sans Serif") : face);
    f.setPointSize(pointSize > 0 ? pointSize : 8);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace kvui
