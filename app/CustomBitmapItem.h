#pragma once
// The picture buttons of the toolbar pickers.
#include "platform/ui/DC.h"

#include <memory>
#include <vector>

// One entry of a picker: its command, normal and highlighted picture, and tooltip text id.
class CCustomBitmapItem {
public:
    // A highlighted id of 0 loads the normal picture a second time.
    CCustomBitmapItem(UINT command, UINT normalBitmap, UINT highlightedBitmap, UINT tooltip);
    virtual ~CCustomBitmapItem() = default;

    UINT GetCommand() const { return m_nCommand; }
    UINT GetTooltip() const { return m_nTooltip; }
    CBitmap& GetNormal() { return m_bmpNormal; }
    CBitmap& GetHighlighted() { return m_bmpHighlighted; }

private:
    UINT m_nCommand;
    CBitmap m_bmpNormal;
    CBitmap m_bmpHighlighted;
    UINT m_nTooltip;
};

// The owned entries of a picker in insertion order.
class CCustomBitmapItemList {
public:
    void Add(std::unique_ptr<CCustomBitmapItem> item) { m_items.push_back(std::move(item)); }
    // Throws std::out_of_range for an index outside the list.
    CCustomBitmapItem& Get(size_t index) const { return *m_items.at(index); }
    size_t GetCount() const { return m_items.size(); }
    bool Contains(UINT command) const;

private:
    std::vector<std::unique_ptr<CCustomBitmapItem>> m_items;
};
