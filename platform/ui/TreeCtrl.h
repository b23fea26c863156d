/*
 * Declares a window class that works a tree through opaque item handles. Inserting returns the
 * handle, and walking, selecting, expanding and the text, data and image calls take it back, so a
 * caller keeps the handle rather than a position.
 */
#pragma once
// Tree controls: items with images and data, selection, expansion and walking.
#include "platform/ui/Wnd.h"

class CImageList;

// A tree control.
class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // Two int arguments select this overload even when both are 0: an exact int match beats
    // turning 0 into a null handle, so InsertItem(text, 0, 0) means images 0 and 0.
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage,
                         HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, const wchar_t* text, int image, int selectedImage, UINT state,
                         UINT stateMask, LPARAM param, HTREEITEM parent, HTREEITEM after);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    // Selects (and shows) the item; null removes the selection.
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const wchar_t* text);
    // The value is as wide as a pointer, so it can carry one; the type itself says nothing about
    // who frees it.
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL EnsureVisible(HTREEITEM item);
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
};
