#pragma once
// Prints a view's page onto a recording sheet instead of a printer: every text, line and
// picture drawn, in device units of the sheet (tests, measurements of the print frame).
#include "platform/String.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiTypes.h"

#include <vector>

class CView;

// One drawing call on the recorded sheet.
struct RecordedDrawing {
    enum Kind { text, line, picture } kind;
    CString string;     // text
    CRect rect;         // text: its box (top = baseline - ascent); line: from (left, top) to
                        // (right, bottom); picture: the target rectangle
    int fontPixels;     // text: the font's pixel size
    int fontWeight;     // text: 400 normal, 500 medium, 700 bold
    CString fontFace;   // text: the face asked for
    int fontStretch;    // text: the width in percent of the font's own (100 unsqueezed)
    CRect inked;        // text: its box without leading and trailing blanks (empty: blanks only)
    COLORREF color = 0; // text: its colour
};

// An A4 portrait sheet of the given resolution; the whole sheet is the drawing rectangle.
// Runs the view's begin-printing, prepare, print and end-printing steps for page 1 and
// returns what was drawn; the drawing rectangle the view handed back goes to *rectAfter.
std::vector<RecordedDrawing> RecordPrintedPage(CView* view, int dpi, CRect* rectAfter = nullptr);
