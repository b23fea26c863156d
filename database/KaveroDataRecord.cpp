#include "database/KaveroDataRecord.h"

#include "platform/Dib.h"
#include "platform/Png.h"

bool FitPicture(int bitmapWidth, int bitmapHeight, const PictureRect& target, bool printing,
                PictureRect& destination) {
    destination = PictureRect{};
    const int tw = target.Width();
    const int th = target.Height();
    if (bitmapWidth <= 0 || bitmapHeight <= 0 || tw <= 0 || th <= 0)
        return false;
    PictureRect d = target;
    if (!printing && tw >= bitmapWidth && th >= bitmapHeight) {
        d.right = d.left + bitmapWidth;
        d.bottom = d.top + bitmapHeight;
    } else {
        const double a = static_cast<double>(bitmapWidth) / bitmapHeight;
        const double r = static_cast<double>(tw) / th;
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
    imageLength = static_cast<int32_t>(image.size());
}

bool CKaveroDataRecord::DecodeImage(CDib& bitmap) const {
    bitmap.Clear();
    if (!HasImage())
        return false;
    return DecodePng(image.data(), image.size(), bitmap);
}
