/*
 * Draws text with a temporary font and leaves the device context as it was, and works out where a
 * picture lies when it covers an area.
 */
#include "ui/PictureText.h"

#include <algorithm>
#include <cmath>

void DrawPictureText(CDC* dc, const CString& text, CRect rect, int pixels, int weight,
                     COLORREF color, UINT format) {
    CFont font;
    // A negative height asks for the character height instead of the cell height. The minimum of 1
    // avoids 0, which would select a default size.
    font.CreateFont(-std::max(1, pixels), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, L"Arial");
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColor = dc->SetTextColor(color);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, &rect, format | DT_NOPREFIX);
    dc->SetBkMode(oldBk);
    dc->SetTextColor(oldColor);
    // The old font goes back before the local one is destroyed, as a font must not be deleted
    // while selected.
    dc->SelectObject(oldFont);
}

CRect CoverPlacement(const CRect& client, int w, int h) {
    if (w <= 0 || h <= 0 || client.Width() <= 0 || client.Height() <= 0)
        return CRect(client.left, client.top, client.left, client.top);
    // The larger ratio covers both directions: 400 x 200 in an 800 x 300 area scales by 2 to 800 x
    // 400, with the top at -50.
    const double scale = std::max(double(client.Width()) / w, double(client.Height()) / h);
    const int sw = int(std::lround(w * scale)), sh = int(std::lround(h * scale));
    const int top = client.top + (client.Height() - sh) / 2;
    return CRect(client.left, top, client.left + sw, top + sh);
}
