/*
 * Derives column and row positions from the measured text size, so the font must be selected
 * beforehand.
 */
#include "modules/common/SheetGrid.h"

#include "platform/String.h"
#include "platform/ui/DC.h"

SheetGrid::SheetGrid(CDC* dc, const CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    w = xg.cx;
    h = xg.cy;
    x0 = rect.left + 2 * w;
    xM = (rect.left + rect.right) / 2 + 2 * w;
    y0 = rect.top + 3 * h;
}
