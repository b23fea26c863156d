#pragma once
// The owner-drawn column of picture buttons inside a toolbar picker.
#include "app/CustomBitmapItem.h"
#include "platform/ui/ListBox.h"

// Draws each entry as its normal or, when selected, highlighted picture.
class CCustomListBox : public CListBox {
public:
    void SetItems(CCustomBitmapItemList* items) { m_pItems = items; }
    void SetItemSize(UINT height) { m_nItemHeight = height; }
    UINT GetItemSize() const { return m_nItemHeight; }

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;

private:
    CCustomBitmapItemList* m_pItems = nullptr;
    UINT m_nItemHeight = 16;
};
