#pragma once
// Device-independent bitmaps: a packed DIB in memory (40-byte information header, colour
// table for 1, 4 and 8 bits per pixel, bottom-up rows padded to 4 bytes).
#include <cstddef>
#include <cstdint>
#include <vector>

// The same types as platform/ui/DC.h's, so both headers may be included together.
#ifndef KV_DIB_TYPES
#define KV_DIB_TYPES
constexpr uint32_t BI_RGB = 0;

// The 40-byte information header of a DIB.
struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// One colour-table entry.
struct RGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
};
static_assert(sizeof(RGBQUAD) == 4);
#endif

// A bitmap of 1, 4, 8, 24 or 32 bits per pixel held as one packed DIB.
class CDib {
public:
    // Largest side and largest pixel buffer that Create accepts.
    static constexpr int kMaxSide = 32768;
    static constexpr size_t kMaxBits = size_t(256) << 20;

    CDib() = default;
    virtual ~CDib() = default;

    // A new bitmap, all bits zero, colour table black; false (and empty) for a size or depth
    // it cannot hold.
    bool Create(int width, int height, int bitsPerPixel);
    void Clear();
    bool IsEmpty() const { return m_data.empty(); }

    int GetWidth() const;
    int GetHeight() const;
    int GetBitsPerPixel() const;
    // Bytes of one row, padded to a multiple of 4.
    int GetBytesPerLine() const;
    // Entries of the colour table: 2 to the power of the depth up to 8 bits, else 0.
    int GetNumColors() const;

    const BITMAPINFOHEADER* GetInfoHeader() const;
    RGBQUAD* GetColorTable();
    const RGBQUAD* GetColorTable() const;
    void SetColorTableEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
    // The pixel rows, the bottom row first.
    uint8_t* GetBits();
    const uint8_t* GetBits() const;
    // Row y counted from the top.
    uint8_t* GetLine(int y);
    const uint8_t* GetLine(int y) const;

    // The colour of a pixel (through the colour table for indexed depths); false outside
    // the bitmap.
    bool GetPixel(int x, int y, uint8_t& red, uint8_t& green, uint8_t& blue) const;
    // Sets a pixel of a 24- or 32-bit bitmap; false outside it or for other depths.
    bool SetPixel(int x, int y, uint8_t red, uint8_t green, uint8_t blue);

    // Header, colour table and bits in one block.
    const uint8_t* GetPackedDib() const { return m_data.data(); }
    size_t GetPackedSize() const { return m_data.size(); }

private:
    size_t BitsOffset() const;

    std::vector<uint8_t> m_data;
};
