/*
 * Converts between the Qt image behind a bitmap and device-independent rows, going through the
 * 32-bit RGB format in both directions.
 */
#include "platform/ui/DibBits.h"

#include "platform/ui/QtSupport.h"

#include <cstring>

using namespace kvui;

int GetDIBits(CDC*, CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    if (!bitmap || !info)
        return 0;
    QImage* img = BitmapImage(bitmap->GetSafeHandle());
    if (!img || img->isNull())
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    const int bpp = h.biBitCount;
    if (bpp != 24 && bpp != 32)
        return 0;
    const int w = img->width(), height = img->height();
    // Rows are rounded up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes for 15 bytes of colour.
    const size_t stride = size_t((w * bpp + 31) / 32) * 4;
    h.biWidth = w;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biSizeImage = DWORD(stride * size_t(height));
    // The header is complete at this point, so a first call without a buffer tells the caller how
    // many bytes to allocate.
    if (!bits)
        return height;
    if (start >= UINT(height))
        return 0;
    // Clips the request to the rows that exist: start 8 and 5 lines of a 10-row bitmap copy 2
    // rows.
    const UINT count = std::min<UINT>(lines, UINT(height) - start);
    const QImage src = img->convertToFormat(QImage::Format_RGB32);
    auto* out = static_cast<uint8_t*>(bits);
    for (UINT row = 0; row < count; ++row) {
        // Row 0 of the DIB is the bottom row of the picture.
        const int y = height - 1 - int(start + row);
        auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uint8_t* dst = out + stride * row;
        // Clears the padding and, at 32 bits, the fourth byte of each pixel, which the loop below
        // does not write.
        std::memset(dst, 0, stride);
        for (int x = 0; x < w; ++x) {
            uint8_t* px = dst + x * (bpp / 8);
            px[0] = uint8_t(qBlue(line[x]));
            px[1] = uint8_t(qGreen(line[x]));
            px[2] = uint8_t(qRed(line[x]));
        }
    }
    return int(count);
}

BOOL CreateDIBitmap(CBitmap& bitmap, const BITMAPINFO* info, const void* bits) {
    QImage img = DibToImage(info, bits);
    if (img.isNull())
        return FALSE;
    // Gives the bitmap a handle first; the image behind that handle is then replaced by the
    // decoded picture.
    if (!bitmap.CreateCompatibleBitmap(nullptr, img.width(), img.height()))
        return FALSE;
    *BitmapImage(bitmap.GetSafeHandle()) = img.convertToFormat(QImage::Format_RGB32);
    return TRUE;
}
