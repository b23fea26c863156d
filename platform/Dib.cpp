/*
 * Builds and reads bitmaps held as one block of bytes: header, colour table, then pixel rows.
 * Create lays out the block, and the getters take size and depth from the header inside it, so no
 * second copy can disagree. Pixel access goes through GetLine, which turns rows counted from the
 * top into the bottom-up order of memory. Pointers handed out lead into the block and end with the
 * next Create or Clear.
 */
#include "platform/Dib.h"

#include <cstring>

namespace {

// Rounds the bits of a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, giving 4
// units or 16 bytes.
size_t RowBytes(int width, int bpp) {
    return ((static_cast<size_t>(width) * static_cast<size_t>(bpp) + 31) / 32) * 4;
}

} // namespace

// The old bitmap is dropped before the checks, so a refused size leaves the object empty.
bool CDib::Create(int width, int height, int bitsPerPixel) {
    Clear();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
        bitsPerPixel != 32)
        return false;
    size_t bits = RowBytes(width, bitsPerPixel) * static_cast<size_t>(height);
    // Sides within the limit can still be too much together: 32768 by 32768 passes at 1 bit (128
    // MiB) but not at 8 bits (1 GiB).
    if (bits > kMaxBits)
        return false;
    size_t colors = bitsPerPixel <= 8 ? (size_t(1) << bitsPerPixel) : 0;
    m_data.assign(sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD) + bits, 0);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height; // positive: bottom-up
    h.biPlanes = 1;
    h.biBitCount = static_cast<uint16_t>(bitsPerPixel);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<uint32_t>(bits);
    h.biClrUsed = static_cast<uint32_t>(colors);
    std::memcpy(m_data.data(), &h, sizeof(h));
    return true;
}

void CDib::Clear() {
    m_data.clear();
}

const BITMAPINFOHEADER* CDib::GetInfoHeader() const {
    return m_data.empty() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_data.data());
}

int CDib::GetWidth() const {
    return m_data.empty() ? 0 : GetInfoHeader()->biWidth;
}

int CDib::GetHeight() const {
    return m_data.empty() ? 0 : GetInfoHeader()->biHeight;
}

int CDib::GetBitsPerPixel() const {
    return m_data.empty() ? 0 : GetInfoHeader()->biBitCount;
}

int CDib::GetBytesPerLine() const {
    return m_data.empty() ? 0 : static_cast<int>(RowBytes(GetWidth(), GetBitsPerPixel()));
}

int CDib::GetNumColors() const {
    int bpp = GetBitsPerPixel();
    return (bpp > 0 && bpp <= 8) ? (1 << bpp) : 0;
}

// 40 bytes at 24 and 32 bits, 48 at 1 bit and 40 + 1024 = 1064 at 8 bits.
size_t CDib::BitsOffset() const {
    return sizeof(BITMAPINFOHEADER) + static_cast<size_t>(GetNumColors()) * sizeof(RGBQUAD);
}

RGBQUAD* CDib::GetColorTable() {
    if (GetNumColors() == 0)
        return nullptr;
    return reinterpret_cast<RGBQUAD*>(m_data.data() + sizeof(BITMAPINFOHEADER));
}

const RGBQUAD* CDib::GetColorTable() const {
    if (GetNumColors() == 0)
        return nullptr;
    return reinterpret_cast<const RGBQUAD*>(m_data.data() + sizeof(BITMAPINFOHEADER));
}

void CDib::SetColorTableEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
    if (index < 0 || index >= GetNumColors())
        return;
    RGBQUAD& q = GetColorTable()[index];
    q.rgbRed = red;
    q.rgbGreen = green;
    q.rgbBlue = blue;
    q.rgbReserved = 0;
}

uint8_t* CDib::GetBits() {
    return m_data.empty() ? nullptr : m_data.data() + BitsOffset();
}

const uint8_t* CDib::GetBits() const {
    return m_data.empty() ? nullptr : m_data.data() + BitsOffset();
}

uint8_t* CDib::GetLine(int y) {
    if (m_data.empty() || y < 0 || y >= GetHeight())
        return nullptr;
    // In a bitmap 10 rows high, row 0 lies 9 rows into the bits and row 9 at their start.
    return GetBits() + static_cast<size_t>(GetHeight() - 1 - y) * GetBytesPerLine();
}

const uint8_t* CDib::GetLine(int y) const {
    if (m_data.empty() || y < 0 || y >= GetHeight())
        return nullptr;
    return GetBits() + static_cast<size_t>(GetHeight() - 1 - y) * GetBytesPerLine();
}

// The colour arguments are left untouched when the result is false. An empty bitmap has width 0
// and fails the first test, so the depth is not zero in the division below.
bool CDib::GetPixel(int x, int y, uint8_t& red, uint8_t& green, uint8_t& blue) const {
    if (x < 0 || x >= GetWidth())
        return false;
    const uint8_t* line = GetLine(y);
    if (!line)
        return false;
    int bpp = GetBitsPerPixel();
    if (bpp >= 24) {
        const uint8_t* p = line + static_cast<size_t>(x) * (bpp / 8);
        blue = p[0];
        green = p[1];
        red = p[2];
        return true;
    }
    int perByte = 8 / bpp;
    uint8_t byte = line[x / perByte];
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 4 and x = 5 share byte 2, with
    // shifts of 4 and 0.
    int shift = 8 - bpp * (x % perByte + 1);
    int index = (byte >> shift) & ((1 << bpp) - 1);
    const RGBQUAD& q = GetColorTable()[index];
    red = q.rgbRed;
    green = q.rgbGreen;
    blue = q.rgbBlue;
    return true;
}

bool CDib::SetPixel(int x, int y, uint8_t red, uint8_t green, uint8_t blue) {
    int bpp = GetBitsPerPixel();
    // Also catches an empty bitmap, whose depth is 0. Indexed depths are refused because their
    // pixels hold table indexes, not colours.
    if (bpp < 24 || x < 0 || x >= GetWidth())
        return false;
    uint8_t* line = GetLine(y);
    if (!line)
        return false;
    uint8_t* p = line + static_cast<size_t>(x) * (bpp / 8);
    // Stored as blue, green, red; at 32 bits the fourth byte keeps its value.
    p[0] = blue;
    p[1] = green;
    p[2] = red;
    return true;
}
