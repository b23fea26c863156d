#pragma once
// The frame of the printed calculation sheet: margins, header, footer and the page bodies.
#include "platform/ui/Rect.h"

class CDC;
class CKaveroView;

// 2/21 of the width on the left, 1/14 on the right, 5/297 of the height at the top and
// 1/297 at the bottom (20, 15, 5 and 1 mm on A4).
void SetPrintMargins(CRect& rect);
// Logo, firm line, project fields, module and material; the top moves below the fields.
void PrintHeader(CKaveroView* view, CDC* dc, CRect& rect);
// The disclaimer lines; the bottom moves above them.
void PrintFooter(CDC* dc, CRect& rect);
// The input page, then the result page (or the second result page).
void PrintPages(CKaveroView* view, CDC* dc, CRect& rect);
