#pragma once
// The grid of an input page's half of the calculation sheet.
#include "platform/ui/Rect.h"

class CDC;

// Measured in the current font's "Xg": the left and the middle column two widths in, the first
// row three heights down.
struct SheetGrid {
    SheetGrid(CDC* dc, const CRect& rect);
    // The top of row k (fractions allowed).
    int Row(double k) const { return static_cast<int>(y0 + k * h); }

    int w = 0, h = 0;
    int x0 = 0, xM = 0, y0 = 0;
};
