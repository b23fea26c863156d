/*
 * Implements the tree control on a Qt tree widget, where an item handle is simply the address of
 * its QTreeWidgetItem. Calls turn the handle into an item, work on it through Qt and turn results
 * back into handles. Item data and image numbers live in data roles on the item, while the
 * selected item and the image list are kept in the TreeView. A handle is therefore valid only
 * until its item is deleted, and the recorded selection must be cleared before that happens.
 */
#include "platform/ui/TreeCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ImageList.h"

using namespace kvui;

// Marker values, not addresses of items; Item() filters them out before a handle is dereferenced.
const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(intptr_t(-0x10000));
const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF));
const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE));
const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFD));

namespace {

// Raises the tree's quiet count for the length of a scope. Being a count rather than a flag, it
// allows nested scopes, and the destructor restores it on every return path.
struct Quiet {
    explicit Quiet(TreeView* t) : tree(t) { ++tree->quiet; }
    ~Quiet() { --tree->quiet; }
    TreeView* tree;
};

// Null and the four markers all become null, so callers that accept the root treat a null result
// as the invisible root item.
QTreeWidgetItem* Item(HTREEITEM h) {
    if (!h || h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT)
        return nullptr;
    return reinterpret_cast<QTreeWidgetItem*>(h);
}

HTREEITEM Handle(QTreeWidgetItem* it) {
    return reinterpret_cast<HTREEITEM>(it);
}

// Counts descendants without the item itself: two children, one of them with three of its own,
// give (1 + 3) + (1 + 0) = 5.
int CountAll(QTreeWidgetItem* it) {
    int n = 0;
    for (int i = 0; i < it->childCount(); ++i)
        n += 1 + CountAll(it->child(i));
    return n;
}

// Walks up from it, so an item contains itself, and a null it gives false.
bool Contains(QTreeWidgetItem* ancestor, QTreeWidgetItem* it) {
    for (; it; it = it->parent())
        if (it == ancestor)
            return true;
    return false;
}

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFor(this, KC_TREEVIEW, style, rect, parent, id, L"");
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0,
                      0, parent, after);
}

// The mask decides which arguments count; those left out are stored as empty text or 0. A null
// parent or TVI_ROOT puts the item at the top level.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, const wchar_t* text, int image, int selectedImage,
                                UINT state, UINT stateMask, LPARAM param, HTREEITEM parent,
                                HTREEITEM after) {
    auto* t = As<TreeView>(this);
    if (!t)
        return nullptr;
    Quiet q(t);
    QTreeWidgetItem* p = Item(parent);
    QTreeWidgetItem* root = p ? p : t->invisibleRootItem();
    QString label = (mask & TVIF_TEXT) ? ToQ(text) : QString();
    // Appending is the fallback: it serves TVI_LAST, null, and an after item that is not a child
    // of this parent.
    int index = root->childCount();
    if (after == TVI_FIRST) {
        index = 0;
    } else if (after == TVI_SORT) {
        // Stops at the first sibling that sorts later, so the siblings must already be in order.
        // "Banana" among "Apple" and "cherry" gets index 1; a text equal but for case goes behind
        // the existing one.
        index = 0;
        while (index < root->childCount() &&
               QString::compare(root->child(index)->text(0), label, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (QTreeWidgetItem* a = Item(after)) {
        int i = root->indexOfChild(a);
        if (i >= 0)
            index = i + 1;
    }
    auto* it = new QTreeWidgetItem;
    it->setText(0, label);
    it->setData(0, kRoleData, qlonglong((mask & TVIF_PARAM) ? param : 0));
    it->setData(0, kRoleImage, (mask & TVIF_IMAGE) ? image : 0);
    it->setData(0, kRoleSelImage, (mask & TVIF_SELECTEDIMAGE) ? selectedImage : 0);
    root->insertChild(index, it);
    t->UpdateIcon(it);
    // Qt keeps the expanded state in the view, so this has to follow insertChild.
    if ((mask & TVIF_STATE) && (stateMask & TVIS_EXPANDED))
        it->setExpanded(state & TVIS_EXPANDED);
    return Handle(it);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    auto* t = As<TreeView>(this);
    if (!t)
        return FALSE;
    // Null clears the whole tree just as TVI_ROOT does, so a caller must not pass an unchecked
    // lookup result.
    if (item == TVI_ROOT || !item)
        return DeleteAllItems();
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return FALSE;
    Quiet q(t);
    // Deleting an item also deletes its descendants, so a selection anywhere below it would
    // dangle. The test needs the parent links and must run before the delete.
    if (Contains(it, t->selected))
        t->selected = nullptr;
    delete it;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    auto* t = As<TreeView>(this);
    if (!t)
        return FALSE;
    Quiet q(t);
    // clear() destroys the items, so the recorded selection is dropped first.
    t->selected = nullptr;
    t->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    auto* t = As<TreeView>(this);
    return t ? UINT(CountAll(t->invisibleRootItem())) : 0;
}

// Gives the first top-level item, not TVI_ROOT; null when the tree is empty.
HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* t = As<TreeView>(this);
    return t && t->topLevelItemCount() ? Handle(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    auto* t = As<TreeView>(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* it = Item(item);
    // Null or TVI_ROOT asks for the first top-level item.
    QTreeWidgetItem* p = it ? it : t->invisibleRootItem();
    return p->childCount() ? Handle(p->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = As<TreeView>(this);
    QTreeWidgetItem* it = Item(item);
    if (!t || !it)
        return nullptr;
    // Qt reports no parent for a top-level item; its siblings are found under the invisible root.
    QTreeWidgetItem* p = it->parent() ? it->parent() : t->invisibleRootItem();
    int i = p->indexOfChild(it);
    return i + 1 < p->childCount() ? Handle(p->child(i + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    auto* t = As<TreeView>(this);
    QTreeWidgetItem* it = Item(item);
    if (!t || !it)
        return nullptr;
    QTreeWidgetItem* p = it->parent() ? it->parent() : t->invisibleRootItem();
    int i = p->indexOfChild(it);
    return i > 0 ? Handle(p->child(i - 1)) : nullptr;
}

// Top-level items give null, not TVI_ROOT, which ends a walk up the tree.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    QTreeWidgetItem* it = Item(item);
    return it ? Handle(it->parent()) : nullptr;
}

// The root and caret codes ignore item; an unknown code gives null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    QTreeWidgetItem* it = Item(item);
    return it && it->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = As<TreeView>(this);
    return t ? Handle(t->selected) : nullptr;
}

// A null or marker handle clears the selection; otherwise the item becomes current and is brought
// into view.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = As<TreeView>(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* it = Item(item);
    if (!it) {
        t->clearSelection();
        t->setCurrentItem(nullptr);
        if (t->selected) {
            // The original reports the loss of the selection too.
            QTreeWidgetItem* old = t->selected;
            // Cleared before the notification, so a handler that calls GetSelectedItem already
            // gets null. The old item still exists, and its handle and data go into itemOld;
            // itemNew is not filled in.
            t->selected = nullptr;
            t->UpdateIcon(old);
            NMTREEVIEW nm{};
            nm.hdr.code = TVN_SELCHANGED;
            nm.action = TVC_UNKNOWN;
            nm.itemOld.hItem = Handle(old);
            nm.itemOld.lParam = LPARAM(old->data(0, kRoleData).toLongLong());
            NotifyParent(t, &nm.hdr);
        }
        return TRUE;
    }
    // Collapsed ancestors would hide the item, so they are opened before scrolling.
    for (QTreeWidgetItem* p = it->parent(); p; p = p->parent())
        p->setExpanded(true);
    // This branch neither writes t->selected nor sends a notification itself, unlike the clearing
    // branch above.
    t->setCurrentItem(it);
    t->scrollToItem(it);
    return TRUE;
}

// Codes other than these three change nothing but still return TRUE for a valid item.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return FALSE;
    if (code == TVE_EXPAND)
        it->setExpanded(true);
    else if (code == TVE_COLLAPSE)
        it->setExpanded(false);
    else if (code == TVE_TOGGLE)
        it->setExpanded(!it->isExpanded());
    return TRUE;
}

// Reports only the expanded and selected states; other bits in mask come back as 0.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    auto* t = As<TreeView>(this);
    QTreeWidgetItem* it = Item(item);
    if (!t || !it)
        return 0;
    UINT s = 0;
    if (it->isExpanded())
        s |= TVIS_EXPANDED;
    if (it == t->selected)
        s |= TVIS_SELECTED;
    return s & mask;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    QTreeWidgetItem* it = Item(item);
    return it ? FromQ(it->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const wchar_t* text) {
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return FALSE;
    it->setText(0, ToQ(text));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    QTreeWidgetItem* it = Item(item);
    return it ? DWORD_PTR(it->data(0, kRoleData).toLongLong()) : 0;
}

// Data is held as a signed 64-bit number and cast back in GetItemData, so pointers survive the
// round trip.
BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return FALSE;
    it->setData(0, kRoleData, qlonglong(data));
    return TRUE;
}

// On failure both output arguments keep their former values.
BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return FALSE;
    image = it->data(0, kRoleImage).toInt();
    selectedImage = it->data(0, kRoleSelImage).toInt();
    return TRUE;
}

// Opens the ancestors and scrolls, leaving the selection alone.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    auto* t = As<TreeView>(this);
    QTreeWidgetItem* it = Item(item);
    if (!t || !it)
        return FALSE;
    for (QTreeWidgetItem* p = it->parent(); p; p = p->parent())
        p->setExpanded(true);
    t->scrollToItem(it);
    return TRUE;
}

// The kind argument is ignored: the tree has one list. Only the pointer is stored, so the list
// must outlive its use here; the previous one is returned, not deleted.
CImageList* CTreeCtrl::SetImageList(CImageList* list, int) {
    auto* t = As<TreeView>(this);
    if (!t)
        return nullptr;
    CImageList* old = t->images;
    t->images = list;
    t->setIconSize(ImageListSize(list));
    // Icons are set per item, so each one is refreshed once the new list is in place, including
    // items under collapsed parents.
    QTreeWidgetItemIterator iter(t);
    while (*iter) {
        t->UpdateIcon(*iter);
        ++iter;
    }
    return old;
}

CImageList* CTreeCtrl::GetImageList(int) const {
    auto* t = As<TreeView>(this);
    return t ? t->images : nullptr;
}
