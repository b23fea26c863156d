/*
 * Keeps an uncompressed bitmap as one packed block in m_dib: a 40-byte header, then the colour
 * table, then the pixel rows, bottom row first. Create builds an empty block and SetPackedDIB
 * takes over a checked one; sizes and pointers are worked out from that header on demand, so an
 * empty m_dib means no image. Drawing hands the block to the device context's StretchDIBits.
 * GetHandle builds a bitmap handle at first request and caches it, and edits made through the
 * setters drop that cache.
 */
#include "platform/ui/DIBSection.h"

#include "platform/ui/QtSupport.h"

#include <cstring>

using namespace kvui;

// The offsets below use the literals 40 and 4, and header and table pointers are cast straight
// onto the bytes, so the structs must have exactly these sizes.
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the DIB header is 40 bytes");
static_assert(sizeof(RGBQUAD) == 4, "colour-table entries are 4 bytes");

namespace {

// A zero biClrUsed means a full table, so 4 bits give 1 << 4 = 16 entries; above 8 bits no table
// is counted.
int TableEntries(const BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8)
        return 0;
    return h.biClrUsed ? int(h.biClrUsed) : 1 << h.biBitCount;
}

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes.
size_t Stride(int width, int bpp) {
    return size_t((width * bpp + 31) / 32) * 4;
}

} // namespace

CDIBSection::CDIBSection() = default;

CDIBSection::~CDIBSection() {
    FreeHandle();
}

// The cached handle is not copied, as both destructors would then delete it; the copy makes its
// own when asked.
CDIBSection::CDIBSection(const CDIBSection& other) : CObject(), m_dib(other.m_dib) {}

CDIBSection& CDIBSection::operator=(const CDIBSection& other) {
    if (this != &other) {
        FreeHandle();
        m_dib = other.m_dib;
    }
    return *this;
}

// Unsupported sizes or depths leave the object empty.
void CDIBSection::Create(int width, int height, int bitsPerPixel) {
    FreeHandle();
    m_dib.clear();
    if (width <= 0 || height <= 0 ||
        (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
         bitsPerPixel != 32))
        return;
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = WORD(bitsPerPixel);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(Stride(width, bitsPerPixel) * size_t(height));
    int colors = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    // Pixels and table start as zeros. For 10 x 2 at 8 bits this is 40 + 1024 + 2 * 12 = 1088
    // bytes.
    m_dib.assign(40 + size_t(colors) * 4 + h.biSizeImage, 0);
    std::memcpy(m_dib.data(), &h, 40);
}

int CDIBSection::GetWidth() const {
    return m_dib.empty() ? 0 : GetBMI()->biWidth;
}
int CDIBSection::GetHeight() const {
    return m_dib.empty() ? 0 : GetBMI()->biHeight;
}
int CDIBSection::GetBitsPerPixel() const {
    return m_dib.empty() ? 0 : GetBMI()->biBitCount;
}
int CDIBSection::GetNumColors() const {
    return m_dib.empty() ? 0 : TableEntries(*GetBMI());
}

RGBQUAD* CDIBSection::GetPalette() {
    return GetNumColors() ? reinterpret_cast<RGBQUAD*>(m_dib.data() + 40) : nullptr;
}

const RGBQUAD* CDIBSection::GetPalette() const {
    return GetNumColors() ? reinterpret_cast<const RGBQUAD*>(m_dib.data() + 40) : nullptr;
}

void CDIBSection::SetPaletteEntry(int index, BYTE r, BYTE g, BYTE b) {
    RGBQUAD* p = GetPalette();
    if (p && index >= 0 && index < GetNumColors()) {
        p[index] = RGBQUAD{b, g, r, 0};
        Changed();
    }
}

const BITMAPINFOHEADER* CDIBSection::GetBMI() const {
    return m_dib.empty() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_dib.data());
}

const BITMAPINFO* CDIBSection::GetBitmapInfo() const {
    return m_dib.empty() ? nullptr : reinterpret_cast<const BITMAPINFO*>(m_dib.data());
}

// Writing through this pointer leaves a cached handle with the old pixels until Changed is called.
// Create, SetPackedDIB and assignment may invalidate the pointer.
BYTE* CDIBSection::GetBits() {
    return m_dib.empty() ? nullptr : m_dib.data() + 40 + size_t(GetNumColors()) * 4;
}

const BYTE* CDIBSection::GetBits() const {
    return m_dib.empty() ? nullptr : m_dib.data() + 40 + size_t(GetNumColors()) * 4;
}

int CDIBSection::GetBytesPerLine() const {
    return m_dib.empty() ? 0 : int(Stride(GetWidth(), GetBitsPerPixel()));
}

BYTE* CDIBSection::GetLine(int y) {
    if (m_dib.empty() || y < 0 || y >= GetHeight())
        return nullptr;
    return GetBits() + size_t(GetHeight() - 1 - y) * size_t(GetBytesPerLine());
}

const BYTE* CDIBSection::GetLine(int y) const {
    if (m_dib.empty() || y < 0 || y >= GetHeight())
        return nullptr;
    return GetBits() + size_t(GetHeight() - 1 - y) * size_t(GetBytesPerLine());
}

COLORREF CDIBSection::GetPixelRGB(int x, int y) const {
    const BYTE* row = GetLine(y);
    if (!row || x < 0 || x >= GetWidth())
        return CLR_INVALID;
    int bpp = GetBitsPerPixel();
    if (bpp == 24)
        return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    if (bpp == 32)
        return RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is the low half of byte 1; at
    // 1 bit, x = 10 is byte 1 shifted right by 5.
    int idx = bpp == 8   ? row[x]
              : bpp == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF
                         : (row[x / 8] >> (7 - x % 8)) & 1;
    const RGBQUAD* p = GetPalette();
    // A table may be shorter than the depth allows, so an index past its end reads as black.
    if (!p || idx >= GetNumColors())
        return RGB(0, 0, 0);
    return RGB(p[idx].rgbRed, p[idx].rgbGreen, p[idx].rgbBlue);
}

void CDIBSection::SetPixelRGB(int x, int y, COLORREF c) {
    BYTE* row = GetLine(y);
    if (!row || x < 0 || x >= GetWidth())
        return;
    int bpp = GetBitsPerPixel();
    // Only 24 and 32 bits store colours directly; at palette depths the call changes nothing.
    if (bpp == 24 || bpp == 32) {
        int n = bpp / 8;
        row[x * n] = BYTE(GetBValue(c));
        row[x * n + 1] = BYTE(GetGValue(c));
        row[x * n + 2] = BYTE(GetRValue(c));
        Changed();
    }
}

// The old image is dropped before the checks, so a failure leaves the object empty.
bool CDIBSection::SetPackedDIB(const std::vector<uint8_t>& dib) {
    FreeHandle();
    m_dib.clear();
    if (dib.size() < 40)
        return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib.data(), 40);
    if (h.biSize != 40 || h.biWidth <= 0 || h.biHeight <= 0 || h.biPlanes != 1 ||
        h.biCompression != BI_RGB ||
        (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 &&
         h.biBitCount != 32) ||
        h.biWidth > 100000 || h.biHeight > 100000)
        return false;
    int colors = TableEntries(h);
    if (colors > 256)
        return false;
    size_t need = 40 + size_t(colors) * 4 + Stride(h.biWidth, h.biBitCount) * size_t(h.biHeight);
    if (dib.size() < need)
        return false;
    // Bytes beyond the computed size are left out.
    m_dib.assign(dib.begin(), dib.begin() + long(need));
    return true;
}

void CDIBSection::FreeHandle() const {
    if (m_handle) {
        delete reinterpret_cast<BitmapData*>(m_handle);
        m_handle = nullptr;
    }
}

// The object keeps ownership: callers must not delete the handle, and it dies with the next change
// or the object itself.
HBITMAP CDIBSection::GetHandle() const {
    if (m_dib.empty())
        return nullptr;
    if (!m_handle)
        m_handle = MakeBitmapHandle(DibToImage(GetBitmapInfo(), GetBits()));
    return m_handle;
}

void CDIBSection::Changed() {
    FreeHandle();
}

void CDIBSection::Draw(CDC* dc, int x, int y, DWORD rop) {
    if (!dc || m_dib.empty())
        return;
    int w = GetWidth(), h = GetHeight();
    dc->StretchDIBits(x, y, w, h, 0, 0, w, h, GetBits(), GetBitmapInfo(), DIB_RGB_COLORS, rop);
}

BOOL CDIBSection::DrawExtract(CDC* dc, POINT dest, RECT source) {
    if (!dc || m_dib.empty())
        return FALSE;
    int w = source.right - source.left, h = source.bottom - source.top;
    w = w < 0 ? -w : w;
    h = h < 0 ? -h : h;
    // The source rectangle counts from the top, the stored rows from the bottom: with height 100,
    // top 10 and bottom 30, the source starts at 100 - 30 = 70.
    dc->StretchDIBits(dest.x, dest.y, w, h, source.left, GetHeight() - source.bottom, w, h,
                      GetBits(), GetBitmapInfo(), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

void CDIBSection::StretchDraw(CDC* dc, int x, int y, double factor, DWORD rop) {
    // The scaled size is truncated: a width of 5 at factor 0.5 becomes 2.
    StretchDraw(dc, x, y, int(GetWidth() * factor), int(GetHeight() * factor), rop);
}

void CDIBSection::StretchDraw(CDC* dc, int x, int y, int w, int h, DWORD rop) {
    if (!dc || m_dib.empty())
        return;
    dc->StretchDIBits(x, y, w, h, 0, 0, GetWidth(), GetHeight(), GetBits(), GetBitmapInfo(),
                      DIB_RGB_COLORS, rop);
}
