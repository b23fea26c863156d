/*
 * Implements the list box calls on a ListBox widget, looked up anew in each call; without a widget
 * or with a bad index most calls return LB_ERR. Calls that change the rows or the selection hold a
 * Quiet guard meanwhile. The caller's data value is stored with its item under kRoleData, so it
 * moves and disappears together with the row.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

#include <QScrollBar>

using namespace kvui;

namespace {

// Raises the widget's quiet count for the length of a scope. It is a count and not a flag, so a
// guard inside another one does not end the outer one early.
struct Quiet {
    explicit Quiet(ListBox* l) : box(l) { ++box->quiet; }
    ~Quiet() { --box->quiet; }
    ListBox* box;
};

// Searches in a circle, beginning after start and ending with start itself. With 5 items and start
// 3 the order is 4, 0, 1, 2, 3. A start of -1 or one out of range begins at item 0.
int Search(const ListBox* l, int start, const QString& text, bool exact) {
    int n = l->count();
    if (n == 0)
        return LB_ERR;
    int from = (start < -1 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        QString t = l->item(i)->text();
        if (exact ? QString::compare(t, text, Qt::CaseInsensitive) == 0
                  : t.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_LISTBOX, style, rect, parent, id, L"");
}

int CListBox::AddString(const wchar_t* text) {
    auto* l = As<ListBox>(this);
    if (!l)
        return LB_ERR;
    QString t = ToQ(text);
    int i = l->count();
    // In a sorted box the new text goes behind all entries that compare less or equal, ignoring
    // case, so equal texts keep the order in which they were added. Adding "b" to a, b, c gives
    // index 2.
    if (l->sorted) {
        i = 0;
        while (i < l->count() && QString::compare(l->item(i)->text(), t, Qt::CaseInsensitive) <= 0)
            ++i;
    }
    return InsertString(i, text);
}

// Inserts at the given place even in a sorted box. A negative index appends, while one beyond the
// end fails.
int CListBox::InsertString(int index, const wchar_t* text) {
    auto* l = As<ListBox>(this);
    if (!l || index > l->count())
        return LB_ERR;
    if (index < 0)
        index = l->count();
    Quiet q(l);
    auto* item = new QListWidgetItem(ToQ(text));
    // Starts the data at 0, so GetItemData has a defined value before SetItemData is called.
    item->setData(kRoleData, qulonglong(0));
    // Gives a new row the height chosen earlier with SetItemHeight. Owner-drawn boxes get no hint,
    // here or there.
    if (!l->ownerDraw && l->itemHeight != 16)
        item->setSizeHint(QSize(0, l->itemHeight));
    l->insertItem(index, item);
    return index;
}

int CListBox::DeleteString(UINT index) {
    auto* l = As<ListBox>(this);
    if (!l || int(index) >= l->count())
        return LB_ERR;
    Quiet q(l);
    // takeItem hands the item over to the caller, so it has to be deleted here. The return value
    // is the number of items left.
    delete l->takeItem(int(index));
    return l->count();
}

void CListBox::ResetContent() {
    if (auto* l = As<ListBox>(this)) {
        Quiet q(l);
        l->clear();
    }
}

int CListBox::GetCount() const {
    auto* l = As<ListBox>(this);
    return l ? l->count() : LB_ERR;
}

int CListBox::GetCurSel() const {
    auto* l = As<ListBox>(this);
    if (!l)
        return LB_ERR;
    // Reads the selection and not Qt's current row, because an item can be current without being
    // selected.
    auto sel = l->selectedItems();
    return sel.isEmpty() ? LB_ERR : l->row(sel.first());
}

int CListBox::SetCurSel(int index) {
    auto* l = As<ListBox>(this);
    if (!l)
        return LB_ERR;
    Quiet q(l);
    // An index of -1 is the regular way to clear the selection and returns 0. An index past the
    // end clears it too, but reports LB_ERR.
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1, QItemSelectionModel::Clear);
        return index < 0 ? 0 : LB_ERR;
    }
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    l->scrollToItem(l->item(index));
    return index;
}

int CListBox::GetText(int index, CString& text) const {
    auto* l = As<ListBox>(this);
    if (!l || index < 0 || index >= l->count()) {
        // The text is emptied on failure, so the caller never sees an old value. GetTextLen passes
        // on the LB_ERR from here.
        text.Empty();
        return LB_ERR;
    }
    text = FromQ(l->item(index)->text());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const {
    CString t;
    return GetText(index, t);
}

DWORD_PTR CListBox::GetItemData(int index) const {
    auto* l = As<ListBox>(this);
    // LB_ERR is converted to the unsigned type, so the failure value has all bits set.
    if (!l || index < 0 || index >= l->count())
        return DWORD_PTR(LB_ERR);
    return DWORD_PTR(l->item(index)->data(kRoleData).toULongLong());
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    auto* l = As<ListBox>(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setData(kRoleData, qulonglong(data));
    return 0;
}

int CListBox::FindString(int start, const wchar_t* text) const {
    auto* l = As<ListBox>(this);
    // Matches the beginning of an item, ignoring case; an empty text therefore matches the first
    // item searched.
    return l ? Search(l, start, ToQ(text), false) : LB_ERR;
}

int CListBox::FindStringExact(int start, const wchar_t* text) const {
    auto* l = As<ListBox>(this);
    return l ? Search(l, start, ToQ(text), true) : LB_ERR;
}

int CListBox::SelectString(int start, const wchar_t* text) {
    int i = FindString(start, text);
    // When nothing matches, the present selection stays as it is.
    if (i != LB_ERR)
        SetCurSel(i);
    return i;
}

// The index is ignored, as one height from 1 to 255 holds for all rows. Existing rows are updated
// here and later ones in InsertString.
int CListBox::SetItemHeight(int, UINT height) {
    auto* l = As<ListBox>(this);
    if (!l || height == 0 || height > 255)
        return LB_ERR;
    l->itemHeight = int(height);
    if (!l->ownerDraw)
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSizeHint(QSize(0, int(height)));
    l->doItemsLayout();
    return 0;
}

int CListBox::GetItemHeight(int) const {
    auto* l = As<ListBox>(this);
    return l ? l->itemHeight : LB_ERR;
}

int CListBox::GetItemRect(int index, LPRECT r) const {
    auto* l = As<ListBox>(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    *r = FromQRect(l->visualItemRect(l->item(index)));
    return 0;
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    auto* l = As<ListBox>(this);
    // Starts as outside and is cleared only on a real hit, so an empty box returns 0 with outside
    // set.
    outside = TRUE;
    if (!l || l->count() == 0)
        return 0;
    QListWidgetItem* item = l->itemAt(QPoint(point.x, point.y));
    if (item && l->viewport()->rect().contains(QPoint(point.x, point.y))) {
        outside = FALSE;
        return UINT(l->row(item));
    }
    // Beside or below the items the row is estimated from the scroll position, taken as the first
    // visible row. With position 3, height 16 and y = 40 it is 3 + 40 / 16 = 5, then limited to
    // the existing rows.
    int row = l->verticalScrollBar() ? l->verticalScrollBar()->value() : 0;
    row += l->itemHeight > 0 ? point.y / l->itemHeight : 0;
    if (row < 0)
        row = 0;
    if (row >= l->count())
        row = l->count() - 1;
    return UINT(row);
}

int CListBox::GetTopIndex() const {
    auto* l = As<ListBox>(this);
    if (!l)
        return LB_ERR;
    // Tests a point just inside the corner; when no item lies there, as in an empty box, the
    // result is 0.
    QListWidgetItem* top = l->itemAt(QPoint(1, 1));
    return top ? l->row(top) : 0;
}

int CListBox::SetTopIndex(int index) {
    auto* l = As<ListBox>(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}
