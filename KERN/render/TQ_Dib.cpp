/*
 * Holds a bitmap in one heap block and converts it from and to GDI bitmaps and palettes.
 * FromBitmap calls GetDIBits twice, first for the header and then for the pixels. The accessors
 * find the colour table and rows from the header inside the block, and on an empty object they
 * answer null, zero or CLR_INVALID. Assignment and FromBitmap release the old block before they
 * build a new one.
 */
#include "KERN/render/TQ_Dib.h"

#include "platform/ui/DibBits.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kHeaderSize = 40;

int TableEntries(const BITMAPINFOHEADER& h) {
    // A non-zero biClrUsed overrides the full table size that belongs to the depth.
    if (h.biClrUsed)
        return static_cast<int>(h.biClrUsed);
    switch (h.biBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

} // namespace

// The default member initialisers have already made the object empty, so the Free inside the
// assignment has nothing to release.
TQ_C_Dib::TQ_C_Dib(const TQ_C_Dib& other) {
    *this = other;
}

TQ_C_Dib& TQ_C_Dib::operator=(const TQ_C_Dib& other) {
    // Without this test, self-assignment would free the block it is about to copy.
    if (this == &other)
        return *this;
    Free();
    if (other.IsValid()) {
        m_block = static_cast<std::uint8_t*>(std::calloc(other.m_size, 1));
        // When the allocation fails the object stays empty, and the caller can tell only through
        // IsValid().
        if (m_block) {
            std::memcpy(m_block, other.m_block, other.m_size);
            m_size = other.m_size;
        }
    }
    return *this;
}

TQ_C_Dib::~TQ_C_Dib() {
    Free();
}

void TQ_C_Dib::Free() {
    std::free(m_block);
    m_block = nullptr;
    m_size = 0;
}

bool TQ_C_Dib::FromBitmap(CBitmap* bitmap, CPalette* palette, DWORD compression, WORD bitCount) {
    Free();
    if (!bitmap || !bitmap->IsCreated())
        return false;
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CPalette defaultPalette;
    CPalette* used = palette ? palette : &defaultPalette;
    CPalette* previous = screen.SelectPalette(used, FALSE);
    screen.RealizePalette();

    BITMAP bm{};
    bitmap->GetBitmap(&bm);
    WORD bits = bitCount;
    // A bitmap's own depth can be 32, so the result is tested again below: a 32-bit bitmap with
    // bitCount 0 ends at 24, as does a request for 16.
    if (bits == 0)
        bits = static_cast<WORD>(bm.bmBitsPixel * bm.bmPlanes);
    else if (bits != 1 && bits != 4 && bits != 8)
        bits = 24;
    if (bits == 16 || bits > 24)
        bits = 24;

    BITMAPINFOHEADER header{};
    header.biSize = kHeaderSize;
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = compression;
    const std::size_t table = std::size_t(TableEntries(header)) * sizeof(RGBQUAD);

    bool ok = false;
    // The spare RGBQUAD keeps the block at least as large as a BITMAPINFO even when there is no
    // colour table.
    auto* info = static_cast<BITMAPINFO*>(std::calloc(kHeaderSize + table + sizeof(RGBQUAD), 1));
    if (info) {
        std::memcpy(&info->bmiHeader, &header, sizeof header);
        // With a null pixel pointer GetDIBits only fills in the header, from which the block size
        // is then worked out.
        if (GetDIBits(&screen, bitmap, 0, UINT(bm.bmHeight), nullptr, info, DIB_RGB_COLORS)) {
            // Rows are rounded up to 32 bits when the size was left at zero: 5 pixels of 24 bits
            // are 120 bits, which take 4 words or 16 bytes.
            if (info->bmiHeader.biSizeImage == 0)
                info->bmiHeader.biSizeImage =
                    DWORD(((bits * bm.bmWidth + 31) / 32) * 4 * bm.bmHeight);
            const std::size_t total = kHeaderSize + table + info->bmiHeader.biSizeImage;
            m_block = static_cast<std::uint8_t*>(std::calloc(total, 1));
            if (m_block) {
                std::memcpy(m_block, info, kHeaderSize + table);
                // The size has to be set before Bits() is called, because IsValid() tests it and
                // Bits() would otherwise answer null; Bits() also reads the header copied just
                // above.
                m_size = total;
                ok = GetDIBits(&screen, bitmap, 0, UINT(bm.bmHeight), Bits(),
                               reinterpret_cast<BITMAPINFO*>(m_block), DIB_RGB_COLORS) > 0;
            }
        }
        std::free(info);
    }
    // Drops a block whose pixels could not be read, so that no half-filled bitmap remains.
    if (!ok)
        Free();
    // The previous palette goes back first, so that defaultPalette is no longer selected when it
    // is destroyed.
    screen.SelectPalette(previous, FALSE);
    screen.DeleteDC();
    return ok;
}

bool TQ_C_Dib::CreatePalette(CPalette& palette) const {
    const int n = ColorCount();
    if (!IsValid() || n == 0)
        return false;
    std::size_t bytes = sizeof(LOGPALETTE) + std::size_t(n) * sizeof(PALETTEENTRY);
    auto* lp = static_cast<LOGPALETTE*>(std::calloc(bytes, 1));
    if (!lp)
        return false;
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(n);
    const auto* colors = reinterpret_cast<const RGBQUAD*>(m_block + Header()->biSize);
    // RGBQUAD stores blue first and PALETTEENTRY red first, so the entries are copied field by
    // field.
    for (int i = 0; i < n; ++i) {
        lp->palPalEntry[i].peRed = colors[i].rgbRed;
        lp->palPalEntry[i].peGreen = colors[i].rgbGreen;
        lp->palPalEntry[i].peBlue = colors[i].rgbBlue;
        lp->palPalEntry[i].peFlags = 0;
    }
    const bool ok = palette.CreatePalette(lp);
    std::free(lp);
    return ok;
}

bool TQ_C_Dib::CreateBitmap(CBitmap& bitmap, CPalette& palette) const {
    if (!IsValid())
        return false;
    // The answer is not tested, since a bitmap without a colour table has no palette and can still
    // be created.
    CreatePalette(palette);
    if (!CreateDIBitmap(bitmap, reinterpret_cast<const BITMAPINFO*>(m_block), Bits())) {
        // Releases the palette made above, so a failure leaves the caller nothing to clean up.
        palette.DeleteObject();
        return false;
    }
    return true;
}

const BITMAPINFOHEADER* TQ_C_Dib::Header() const {
    return IsValid() ? reinterpret_cast<const BITMAPINFOHEADER*>(m_block) : nullptr;
}

int TQ_C_Dib::ColorCount() const {
    return IsValid() ? TableEntries(*Header()) : 0;
}

std::uint8_t* TQ_C_Dib::Bits() {
    // The pixels follow the header and the table: at offset 40 for 24 bits, and at 40 + 256 * 4 =
    // 1064 for a full 8-bit table.
    return IsValid() ? m_block + Header()->biSize + ColorCount() * sizeof(RGBQUAD) : nullptr;
}

const std::uint8_t* TQ_C_Dib::Bits() const {
    return IsValid() ? m_block + Header()->biSize + ColorCount() * sizeof(RGBQUAD) : nullptr;
}

int TQ_C_Dib::Width() const {
    return IsValid() ? Header()->biWidth : 0;
}

int TQ_C_Dib::Height() const {
    return IsValid() ? Header()->biHeight : 0;
}

int TQ_C_Dib::BitCount() const {
    return IsValid() ? Header()->biBitCount : 0;
}

COLORREF TQ_C_Dib::GetPixel(int x, int y) const {
    if (!IsValid() || x < 0 || y < 0 || x >= Width() || y >= Height())
        return CLR_INVALID;
    const int bpp = BitCount();
    const std::size_t stride = std::size_t((Width() * bpp + 31) / 32) * 4;
    // Rows are stored bottom-up, so in a bitmap 10 high, y = 0 reads stored row 9.
    const std::uint8_t* row = Bits() + stride * std::size_t(Height() - 1 - y);
    if (bpp == 24 || bpp == 32) {
        const std::uint8_t* p = row + x * (bpp / 8);
        // The bytes of a pixel lie in the order blue, green, red.
        return RGB(p[2], p[1], p[0]);
    }
    // Packed pixels start at the high end of the byte: at 4 bits x = 0 is the upper half, and at 1
    // bit x = 0 is bit 7.
    int index = 0;
    if (bpp == 8)
        index = row[x];
    else if (bpp == 4)
        index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    else if (bpp == 1)
        index = (row[x / 8] >> (7 - x % 8)) & 1;
    // A table shortened by biClrUsed may not hold the index. A depth with no table and no case
    // above also ends here, as index 0 is not below a count of 0.
    if (index >= ColorCount())
        return CLR_INVALID;
    const auto* colors = reinterpret_cast<const RGBQUAD*>(m_block + Header()->biSize);
    return RGB(colors[index].rgbRed, colors[index].rgbGreen, colors[index].rgbBlue);
}
