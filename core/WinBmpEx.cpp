/*
 * Draws a bitmap into a device context, whole, in part or scaled. The convenience methods only
 * work out a destination rectangle and hand over to DrawToDC, which selects a palette, copies the
 * pixels in one of two ways and puts the old palette back. The bitmap's own palette is built at
 * the first drawing that is given none, then reused until an assignment replaces the picture.
 */
#include "core/WinBmpEx.h"

#include <cstdlib>
#include <vector>

CWinBmpEx::CWinBmpEx() = default;
CWinBmpEx::~CWinBmpEx() = default;

// The copy makes its own palette when it first draws.
CWinBmpEx::CWinBmpEx(const CWinBmpEx& other) : CDIBSection(other) {}

CWinBmpEx& CWinBmpEx::operator=(const CWinBmpEx& other) {
    if (this != &other) {
        CDIBSection::operator=(other);
        // The cached palette was made from the former picture's colours, so it must go; the next
        // drawing builds a new one. The self-assignment check above keeps a palette that still
        // fits.
        m_palette.reset();
    }
    return *this;
}

CPalette* CWinBmpEx::OwnPalette(CDC* dc) {
    if (m_palette)
        return m_palette.get();
    m_palette = std::make_unique<CPalette>();
    const RGBQUAD* table = GetPalette();
    // Up to 8 bits the pixels are indexes into a colour table, which is copied, 16 entries for 4
    // bits. Deeper bitmaps have no such table and get a halftone palette.
    if (table && GetBitsPerPixel() <= 8) {
        const int count = 1 << GetBitsPerPixel();
        const int known = GetNumColors();
        // LOGPALETTE ends in an entry array of variable length, so it is laid over a raw buffer
        // sized for all entries.
        std::vector<uint8_t> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(count));
        auto* lp = reinterpret_cast<LOGPALETTE*>(buffer.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = WORD(count);
        for (int i = 0; i < count; ++i) {
            // A shortened colour table leaves the rest of the entries black.
            RGBQUAD c = i < known ? table[i] : RGBQUAD{0, 0, 0, 0};
            lp->palPalEntry[i] = PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
        }
        m_palette->CreatePalette(lp);
    } else {
        m_palette->CreateHalftonePalette(dc);
    }
    return m_palette.get();
}

BOOL CWinBmpEx::DrawToDC(CDC* dc, const RECT* dest, const RECT* source, CPalette* palette,
                         BOOL foreground, int stretchMode, DWORD rop) {
    if (!dc || IsEmpty())
        return FALSE;
    CPalette* pal = palette ? palette : OwnPalette(dc);
    // The second argument asks for a background palette, hence the negation.
    CPalette* oldPalette = dc->SelectPalette(pal, !foreground);
    dc->RealizePalette();

    const RECT src = source ? *source : RECT{0, 0, GetWidth(), GetHeight()};
    // Without a destination the source's position is used too: a source from (10, 10) to (30, 20)
    // lands at (10, 10), 20 by 10.
    const RECT dst = dest ? *dest : src;
    const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    const int sw = src.right - src.left, sh = src.bottom - src.top;

    BOOL result = FALSE;
    if (stretchMode >= 0) {
        int oldMode = 0;
        if (stretchMode > 0)
            oldMode = dc->SetStretchBltMode(stretchMode);
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap section;
        // Our bitmap handle already carries the colour table, so the memory context needs
        // no colours of its own.
        if (section.CreateFromHandle(GetHandle())) {
            CBitmap* old = memory.SelectObject(&section);
            result =
                dc->StretchBlt(dst.left, dst.top, dw, dh, &memory, src.left, src.top, sw, sh, rop);
            // The section must be deselected before the context and the bitmap object go away, as
            // a selected bitmap cannot be deleted.
            memory.SelectObject(old);
        }
        memory.DeleteDC();
        if (stretchMode > 0)
            dc->SetStretchBltMode(oldMode);
    } else {
        m_drawingOpen = true;
        // The source is given from the top; the rows are stored from the bottom.
        const int ys = GetHeight() - src.bottom;
        // With height 100 and a source bottom of 30, ys is 70. The call returns a count of rows,
        // which the comparison turns into a success flag.
        result = dc->StretchDIBits(dst.left, dst.top, dw, dh, src.left, ys, sw, sh, GetBits(),
                                   GetBitmapInfo(), DIB_RGB_COLORS, SRCCOPY) > 0;
    }

    dc->SelectPalette(oldPalette, TRUE);
    return result;
}

void CWinBmpEx::Draw(CDC* dc, int x, int y, DWORD) {
    RECT dest{x, y, x + GetWidth(), y + GetHeight()};
    DrawToDC(dc, &dest, nullptr, nullptr, TRUE, -1, SRCCOPY);
}

BOOL CWinBmpEx::DrawExtract(CDC* dc, POINT dest, RECT source) {
    // Absolute sizes keep the destination upright even if the source's edges are swapped.
    const int w = std::abs(int(source.right - source.left));
    const int h = std::abs(int(source.bottom - source.top));
    RECT to{dest.x, dest.y, dest.x + w, dest.y + h};
    return DrawToDC(dc, &to, &source, nullptr, TRUE, -1, SRCCOPY);
}

void CWinBmpEx::StretchDraw(CDC* dc, int x, int y, double factor, DWORD) {
    // The scaled size is cut, not rounded: width 15 at factor 0.5 gives 7.
    RECT dest{x, y, x + int(GetWidth() * factor), y + int(GetHeight() * factor)};
    DrawToDC(dc, &dest, nullptr, nullptr, TRUE, -1, SRCCOPY);
}

void CWinBmpEx::StretchDraw(CDC* dc, int x, int y, int w, int h, DWORD) {
    RECT dest{x, y, x + w, y + h};
    DrawToDC(dc, &dest, nullptr, nullptr, TRUE, -1, SRCCOPY);
}
