#pragma once

#include "platform/ui/DC.h"

#include <cstddef>
#include <cstdint>

// A packed device-independent bitmap in one zero-initialised memory block: the 40-byte
// header, the colour table (none for 24 bits per pixel) and the rows bottom-up, each padded
// to 4 bytes.
class TQ_C_Dib {
public:
    TQ_C_Dib() = default;
    TQ_C_Dib(const TQ_C_Dib& other);
    TQ_C_Dib& operator=(const TQ_C_Dib& other);
    ~TQ_C_Dib();

    void Free();
    bool IsValid() const { return m_block && m_size; }
    // Takes the pixels of a bitmap; bit count 0 takes the bitmap's own depth, and 16 or more
    // than 24 bits become 24. A failure leaves the DIB empty.
    bool FromBitmap(CBitmap* bitmap, CPalette* palette, DWORD compression, WORD bitCount);
    // A palette of the colour table; false when there is no table.
    bool CreatePalette(CPalette& palette) const;
    // A bitmap of the pixels and, when there is a colour table, its palette; both belong to
    // the caller.
    bool CreateBitmap(CBitmap& bitmap, CPalette& palette) const;

    const BITMAPINFOHEADER* Header() const;
    int ColorCount() const;
    std::uint8_t* Bits();
    const std::uint8_t* Bits() const;
    const std::uint8_t* Data() const { return m_block; }
    std::size_t Size() const { return m_size; }
    int Width() const;
    int Height() const;
    int BitCount() const;
    // The colour of a pixel, row 0 at the top; CLR_INVALID outside the bitmap.
    COLORREF GetPixel(int x, int y) const;

private:
    std::uint8_t* m_block = nullptr;
    std::size_t m_size = 0;
};
