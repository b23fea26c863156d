#pragma once
// Words drawn onto the pictures of the splash page and the main window at run time, so that
// they come from the string table in the user's language.
#include "platform/String.h"
#include "platform/ui/DC.h"

// Draws the text into the rectangle, transparent, in an Arial of that pixel height.
void DrawPictureText(CDC* dc, const CString& text, CRect rect, int pixels, int weight,
                     COLORREF color, UINT format);

// Where a picture of size w x h goes to fill the client area without distortion: scaled to
// cover it, its left edge on the area's left, centred from top to bottom.
CRect CoverPlacement(const CRect& client, int w, int h);
