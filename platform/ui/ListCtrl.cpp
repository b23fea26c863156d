/*
 * Implements the report list calls on a ListView, a Qt tree widget whose top-level items are the
 * rows. The view's sentStates holds one state per row, as last reported to the parent, and must
 * stay in step with the rows. Calls that insert or delete rows therefore hold a Quiet guard and
 * then adjust sentStates, while SetItemState reports the change to the parent. Columns have to
 * exist before rows can be inserted.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ImageList.h"

#include <QHeaderView>

#include <algorithm>

using namespace kvui;

namespace {

// Raises the view's quiet count for a scope; guards may be nested. The destructor writes to the
// view, so the view must outlive the guard.
struct Quiet {
    explicit Quiet(ListView* v) : view(v) { ++view->quiet; }
    ~Quiet() { --view->quiet; }
    ListView* view;
};

// After a change that the original control does not report: take the states as sent.
void Resync(ListView* v) {
    // Rebuilds the state of every row, so the cost grows with the length of the list; InsertItems
    // avoids it where it can.
    int n = v->topLevelItemCount();
    v->sentStates.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        v->sentStates[size_t(i)] = v->RowState(i);
}

Qt::Alignment ColumnAlignment(int format) {
    // Only the two low bits hold the alignment. Masking them lets other format bits pass without
    // effect: LVCFMT_RIGHT | LVCFMT_IMAGE still aligns right.
    if ((format & 3) == LVCFMT_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    if ((format & 3) == LVCFMT_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_LISTVIEW, style, rect, parent, id, L"");
}

// Raising the column count adds a column at the right end, so a column in the middle is made by
// shifting. Headings, widths and alignments are copied out, the new one is put into the copies,
// and all are written back. Inserting at 1 into A, B, C gives A, new, B, C.
int CListCtrl::InsertColumn(int index, const wchar_t* heading, int format, int width, int) {
    auto* v = As<ListView>(this);
    if (!v || index < 0)
        return -1;
    int n = v->columnCount();
    if (index > n)
        index = n;
    QTreeWidgetItem* head = v->headerItem();
    std::vector<QString> heads;
    std::vector<int> widths;
    std::vector<QVariant> aligns;
    for (int c = 0; c < n; ++c) {
        heads.push_back(head->text(c));
        widths.push_back(v->header()->sectionSize(c));
        aligns.push_back(head->data(c, Qt::TextAlignmentRole));
    }
    heads.insert(heads.begin() + index, ToQ(heading));
    // A negative width stands for the default of 100 pixels.
    widths.insert(widths.begin() + index, width < 0 ? 100 : width);
    aligns.insert(aligns.begin() + index, QVariant(int(ColumnAlignment(format))));
    v->setColumnCount(n + 1);
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        // Runs from right to left so that each cell is read before it is overwritten. With 3 old
        // columns and index 1, cell 3 takes cell 2 and then cell 2 takes cell 1.
        for (int c = n; c > index; --c) {
            it->setText(c, it->text(c - 1));
            it->setTextAlignment(c, Qt::Alignment(it->textAlignment(c - 1)));
        }
        it->setText(index, QString());
        it->setTextAlignment(index, ColumnAlignment(format));
    }
    for (int c = 0; c <= n; ++c) {
        head->setText(c, heads[size_t(c)]);
        head->setData(c, Qt::TextAlignmentRole, aligns[size_t(c)]);
        v->header()->resizeSection(c, widths[size_t(c)]);
    }
    return index;
}

BOOL CListCtrl::DeleteColumn(int index) {
    auto* v = As<ListView>(this);
    if (!v || index < 0 || index >= v->columnCount())
        return FALSE;
    int n = v->columnCount();
    QTreeWidgetItem* head = v->headerItem();
    // The widths are saved before the column count changes and are set again for the columns that
    // remain: 50, 80, 60 without column 1 become 50, 60.
    std::vector<int> widths;
    for (int c = 0; c < n; ++c)
        widths.push_back(v->header()->sectionSize(c));
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        // Here the shift runs from left to right, each cell taking its right neighbour's text; the
        // last column is then left over and is cut off by the lower column count.
        for (int c = index; c + 1 < n; ++c)
            it->setText(c, it->text(c + 1));
    }
    for (int c = index; c + 1 < n; ++c)
        head->setText(c, head->text(c + 1));
    widths.erase(widths.begin() + index);
    v->setColumnCount(n - 1);
    for (int c = 0; c < n - 1; ++c)
        v->header()->resizeSection(c, widths[size_t(c)]);
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    auto* v = As<ListView>(this);
    return v ? v->columnCount() : 0;
}

int CListCtrl::GetColumnWidth(int index) const {
    auto* v = As<ListView>(this);
    return v && index >= 0 && index < v->columnCount() ? v->header()->sectionSize(index) : 0;
}

BOOL CListCtrl::SetColumnWidth(int index, int width) {
    auto* v = As<ListView>(this);
    if (!v || index < 0 || index >= v->columnCount())
        return FALSE;
    v->header()->resizeSection(index, width);
    return TRUE;
}

int CListCtrl::GetStringWidth(const wchar_t* text) const {
    auto* v = As<ListView>(this);
    // Measures with the header's font and returns the bare text width, without any margin of a
    // cell.
    return v ? v->header()->fontMetrics().horizontalAdvance(ToQ(text)) : 0;
}

CString CListCtrl::GetColumnText(int index) const {
    auto* v = As<ListView>(this);
    return v && index >= 0 && index < v->columnCount() ? FromQ(v->headerItem()->text(index))
                                                       : CString();
}

// A single row goes through the same path as a batch, so the states are kept in step in one place
// only.
int CListCtrl::InsertItem(int index, const wchar_t* text, int image) {
    ListCtrlRow row;
    row.texts.emplace_back(text);
    row.image = image;
    return InsertItems(index, std::vector<ListCtrlRow>{std::move(row)});
}

int CListCtrl::InsertItems(int index, const std::vector<ListCtrlRow>& rows) {
    std::vector<const ListCtrlRow*> refs;
    refs.reserve(rows.size());
    // Only pointers to the caller's rows are collected; they are used during this call and not
    // kept.
    for (const ListCtrlRow& row : rows)
        refs.push_back(&row);
    return InsertItems(index, refs.data(), refs.size());
}

// Returns the index of the first new row, or -1 when there is no column yet. An index that is
// negative or past the end appends. An empty batch changes nothing and returns the place where it
// would have gone.
int CListCtrl::InsertItems(int index, const ListCtrlRow* const* rows, size_t count) {
    auto* v = As<ListView>(this);
    if (!v || v->columnCount() == 0)
        return -1;
    Quiet q(v);
    const int n = v->topLevelItemCount();
    if (index < 0 || index > n)
        index = n;
    if (count == 0)
        return index;
    const int columns = v->columnCount();
    // The alignments are read from the header once per batch and then given to each row.
    std::vector<int> aligns(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        aligns[size_t(c)] = v->headerItem()->data(c, Qt::TextAlignmentRole).toInt();
    // The rows are complete before the view sees them: one insertion, no change per cell.
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(count));
    for (size_t r = 0; r < count; ++r) {
        const ListCtrlRow& row = *rows[r];
        auto* it = new ListItem;
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The first column always has a text; the others as far as given.
        it->texts.resize(std::max<size_t>(1, std::min(size_t(columns), row.texts.size())));
        it->texts[0] = ToQ(L"", 0);
        // Texts beyond the last column are dropped: with 3 columns, a row of 5 texts keeps 3 and a
        // row of 2 keeps 2.
        for (size_t c = 0; c < it->texts.size() && c < row.texts.size(); ++c)
            it->texts[c] = ToQ(row.texts[c]);
        it->aligns = aligns;
        it->itemData = QVariant(qulonglong(row.data));
        // The index is stored even when no small image list is set, not only when an icon can be
        // shown now.
        it->image = QVariant(row.image);
        if (v->smallImages && row.image >= 0)
            it->setIcon(0, ImageListIcon(v->smallImages, row.image));
        items.append(it);
    }
    // Must be determined before the insertion, against the old row count. Only when each old row
    // has its entry does inserting at index put the new states beside the right rows.
    const bool inStep = v->sentStates.size() == size_t(n);
    // The view takes ownership of the items here.
    v->insertTopLevelItems(index, items);
    // Only the new rows' states are new: refilling a long list stays linear.
    if (inStep) {
        std::vector<UINT> added(count);
        for (size_t r = 0; r < count; ++r)
            added[r] = v->RowState(index + int(r));
        // Old entries from index on move back along with their rows: 3 rows inserted at 2 into a
        // list of 5 take entries 2 to 4, and the old entries 2 to 4 become 5 to 7.
        v->sentStates.insert(v->sentStates.begin() + index, added.begin(), added.end());
    } else {
        Resync(v);
    }
    return index;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text) {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount() || subItem < 0 ||
        subItem >= v->columnCount())
        return FALSE;
    v->topLevelItem(item)->setText(subItem, ToQ(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount() || subItem < 0 ||
        subItem >= v->columnCount())
        return CString();
    return FromQ(v->topLevelItem(item)->text(subItem));
}

BOOL CListCtrl::DeleteItem(int item) {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount())
        return FALSE;
    Quiet q(v);
    // Taking the row out passes ownership to this call, so it is deleted here. The rows behind it
    // move up by one, which is why all states are read again afterwards.
    delete v->takeTopLevelItem(item);
    Resync(v);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    auto* v = As<ListView>(this);
    if (!v)
        return FALSE;
    Quiet q(v);
    // Removes the rows only; the columns and their headings stay.
    v->clear();
    Resync(v);
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    auto* v = As<ListView>(this);
    return v ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount())
        return FALSE;
    v->topLevelItem(item)->setData(0, kRoleData, qulonglong(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    auto* v = As<ListView>(this);
    // A missing row gives 0, the same as a row whose data is 0.
    if (!v || item < 0 || item >= v->topLevelItemCount())
        return 0;
    return DWORD_PTR(v->topLevelItem(item)->data(0, kRoleData).toULongLong());
}

// The mask names the bits to change and state gives their new values; bits outside the mask stay.
// State LVIS_SELECTED with mask LVIS_SELECTED | LVIS_FOCUSED selects the row and takes the focus
// from it. Item -1 means all rows.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    auto* v = As<ListView>(this);
    if (!v || item < -1 || item >= v->topLevelItemCount())
        return FALSE;
    // The parent's handler may destroy the view while it is being notified. The guard then turns
    // null, and the view must not be touched after the notification.
    QPointer<ListView> guard(v);
    auto apply = [&](int row) {
        QTreeWidgetItem* it = v->topLevelItem(row);
        if (mask & LVIS_SELECTED)
            it->setSelected(state & LVIS_SELECTED);
        if (mask & LVIS_FOCUSED) {
            // NoUpdate moves the focus without touching the selection, which has its own bit.
            // Removing the focus acts only if this very row has it, so another row's focus is left
            // alone.
            if (state & LVIS_FOCUSED)
                v->setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
            else if (v->currentItem() == it)
                v->setCurrentIndex(QModelIndex());
        }
    };
    {
        // The scope ends the quiet phase before the parent is notified below, when all requested
        // bits are in place.
        Quiet q(v);
        if (item == -1) {
            for (int r = 0; r < v->topLevelItemCount(); ++r)
                apply(r);
        } else {
            apply(item);
        }
    }
    if (item == -1) {
        // A change to all rows is reported once with item -1 instead of row by row. The states are
        // taken as sent first, so the same changes are not still open when the parent's handler
        // runs.
        Resync(v);
        NMLISTVIEW nm{};
        nm.hdr.code = LVN_ITEMCHANGED;
        nm.iItem = -1;
        nm.uNewState = state & mask;
        nm.uChanged = LVIF_STATE;
        NotifyParent(v, &nm.hdr);
    } else {
        // No Resync on this path: it would mark the new state as already sent before it has been
        // reported.
        v->SendStateChanges();
    }
    return guard ? TRUE : FALSE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    auto* v = As<ListView>(this);
    return v ? v->RowState(item) & mask : 0;
}

int CListCtrl::GetNextItem(int item, UINT flags) const {
    auto* v = As<ListView>(this);
    if (!v)
        return -1;
    // The search begins after item, so -1 starts at the top. Both flags together must be met by
    // the same row, and without flags the next row is returned whatever its state.
    for (int r = item + 1; r < v->topLevelItemCount(); ++r) {
        UINT s = v->RowState(r);
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED))
            continue;
        return r;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    auto* v = As<ListView>(this);
    return v ? UINT(v->selectedItems().size()) : 0;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int r = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row number plus one, so that row 0 becomes 1 and stays distinct from the
    // null that marks the end.
    return r < 0 ? nullptr : reinterpret_cast<POSITION>(uintptr_t(r) + 1);
}

// Returns the row of pos and looks ahead for the next one. With rows 0 and 4 selected, position 1
// returns 0 and becomes 5, which returns 4 and becomes null. Because the next row number is fixed
// in advance, deleting rows inside such a loop shifts what it points to. A null pos must not be
// passed: it yields -1 and starts the walk over.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int r = int(reinterpret_cast<uintptr_t>(pos)) - 1;
    int next = GetNextItem(r, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(uintptr_t(next) + 1);
    return r;
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
    auto* v = As<ListView>(this);
    if (!v || !find)
        return -1;
    // Searches from the row after start to the end without wrapping round, unlike the list box
    // search.
    for (int r = start + 1; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        // A search by data value takes precedence; texts are then not compared, even if a string
        // flag is set too.
        if (find->flags & LVFI_PARAM) {
            if (LPARAM(it->data(0, kRoleData).toULongLong()) == find->lParam)
                return r;
        } else if (find->flags & (LVFI_STRING | LVFI_PARTIAL)) {
            // Only the first column is compared, ignoring case. LVFI_PARTIAL is enough by itself
            // for a search by beginning.
            QString t = it->text(0), want = ToQ(find->psz);
            bool hit = (find->flags & LVFI_PARTIAL)
                           ? t.startsWith(want, Qt::CaseInsensitive)
                           : QString::compare(t, want, Qt::CaseInsensitive) == 0;
            if (hit)
                return r;
        }
    }
    return -1;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount())
        return FALSE;
    v->scrollToItem(v->topLevelItem(item));
    return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    auto* v = As<ListView>(this);
    if (!v)
        return 0;
    DWORD old = v->extendedStyle;
    // Replaces the whole set of bits. To add one, combine it with the result of GetExtendedStyle.
    v->extendedStyle = style;
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    auto* v = As<ListView>(this);
    return v ? v->extendedStyle : 0;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    auto* v = As<ListView>(this);
    if (!v)
        return nullptr;
    // Any kind other than LVSIL_SMALL uses the second slot. The view keeps a bare pointer, so the
    // list must live for as long as it is set.
    CImageList*& slot = kind == LVSIL_SMALL ? v->smallImages : v->normalImages;
    CImageList* old = slot;
    slot = list;
    if (kind == LVSIL_SMALL) {
        // The rows show small images only, so their icons are looked up again from each row's
        // stored image index. A null list clears the icons and sets the size back to 16 x 16.
        v->setIconSize(ImageListSize(list));
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = v->topLevelItem(r);
            it->setIcon(0, ImageListIcon(list, it->data(0, kRoleImage).toInt()));
        }
    }
    return old;
}

CImageList* CListCtrl::GetImageList(int kind) const {
    auto* v = As<ListView>(this);
    return v ? (kind == LVSIL_SMALL ? v->smallImages : v->normalImages) : nullptr;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT r, UINT) const {
    auto* v = As<ListView>(this);
    if (!v || item < 0 || item >= v->topLevelItemCount())
        return FALSE;
    QRect q = v->visualItemRect(v->topLevelItem(item));
    // Qt gives the rectangle relative to the viewport, which lies below the header. Adding the
    // viewport's position makes it relative to the control: with a header 20 pixels high, a row at
    // y = 0 is returned at y = 20.
    q.translate(v->viewport()->pos());
    *r = FromQRect(q);
    return TRUE;
}
