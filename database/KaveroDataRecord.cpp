/*
 * Holds a profile's picture as PNG bytes and decodes it anew for each request, so no bitmap is
 * kept in the record. Drawing decodes the bytes, lets FitPicture compute the destination from the
 * decoded size and then copies the whole bitmap there.
 */
#include "database/KaveroDataRecord.h"

#include "core/WinBmpEx.h"
#include "platform/Dib.h"
#include "platform/Png.h"
#include "platform/ui/PngDecoder.h"

IMPLEMENT_SERIAL(CKaveroDataRecord, CObject, CKaveroDataRecord::kSchema | VERSIONABLE_SCHEMA)

bool FitPicture(int bitmapWidth, int bitmapHeight, const PictureRect& target, bool printing,
                PictureRect& destination) {
    destination = PictureRect{};
    const int tw = target.Width();
    const int th = target.Height();
    // Also keeps the two divisions below from dividing by zero.
    if (bitmapWidth <= 0 || bitmapHeight <= 0 || tw <= 0 || th <= 0)
        return false;
    PictureRect d = target;
    // When printing, a small picture is enlarged to the target as well.
    if (!printing && tw >= bitmapWidth && th >= bitmapHeight) {
        d.right = d.left + bitmapWidth;
        d.bottom = d.top + bitmapHeight;
    } else {
        const double a = static_cast<double>(bitmapWidth) / bitmapHeight;
        const double r = static_cast<double>(tw) / th;
        // A 200 x 100 picture in a 100 x 100 target has a = 2 and r = 1: it takes the full width
        // and a height of 50. Centring then moves it down by 25.
        if (a > r)
            d.bottom = d.top + static_cast<int>(tw / a);
        else
            d.right = d.left + static_cast<int>(th * a);
    }
    const int dx = (tw - d.Width()) / 2;
    const int dy = (th - d.Height()) / 2;
    d.left += dx;
    d.right += dx;
    d.top += dy;
    d.bottom += dy;
    destination = d;
    return true;
}

void CKaveroDataRecord::SetImage(std::vector<uint8_t> bytes) {
    image = std::move(bytes);
    // HasImage() tests length and bytes together, so both are set here; an empty vector means no
    // picture.
    imageLength = static_cast<int32_t>(image.size());
}

bool CKaveroDataRecord::DecodeImage(CDib& bitmap) const {
    bitmap.Clear();
    if (!HasImage())
        return false;
    return DecodePng(image.data(), image.size(), bitmap);
}

bool CKaveroDataRecord::DrawImage(CDC* dc, RECT target) const {
    if (!dc || !HasImage())
        return false;
    CWinBmpEx bitmap;
    // The cast selects the decoder for a CDIBSection, whose exceptions become a plain false for
    // the caller.
    try {
        ::DecodePng(image.data(), image.size(), static_cast<CDIBSection&>(bitmap));
    } catch (const std::exception&) {
        return false;
    }
    PictureRect destination;
    const PictureRect to{int(target.left), int(target.top), int(target.right), int(target.bottom)};
    if (!FitPicture(bitmap.GetWidth(), bitmap.GetHeight(), to, dc->IsPrinting(), destination))
        return false;
    RECT dest{destination.left, destination.top, destination.right, destination.bottom};
    RECT whole{0, 0, bitmap.GetWidth(), bitmap.GetHeight()};
    bitmap.DrawToDC(dc, &dest, &whole, nullptr, FALSE, 0, SRCCOPY);
    return true;
}
