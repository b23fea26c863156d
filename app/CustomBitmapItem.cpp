/*
 * Loads both pictures when an entry is constructed and searches the entries by command, which lets
 * the picker refuse duplicates before it builds a second item.
 */
#include "app/CustomBitmapItem.h"

CCustomBitmapItem::CCustomBitmapItem(UINT command, UINT normalBitmap, UINT highlightedBitmap,
                                     UINT tooltip)
    : m_nCommand(command), m_nTooltip(tooltip) {
    m_bmpNormal.LoadBitmap(normalBitmap);
    m_bmpHighlighted.LoadBitmap(highlightedBitmap ? highlightedBitmap : normalBitmap);
}

bool CCustomBitmapItemList::Contains(UINT command) const {
    for (const auto& item : m_items)
        if (item->GetCommand() == command)
            return true;
    return false;
}
