#pragma once
// One profile of the maker's profile data file, with its picture.
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <vector>

class CDC;
class CDib;

// A rectangle in device units.
struct PictureRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Where a picture of the given size goes in the target: its own size at the target's
// top-left corner on screen when it fits both ways, else fitted keeping its aspect; then
// centred in the target. False for an empty picture or target.
bool FitPicture(int bitmapWidth, int bitmapHeight, const PictureRect& target, bool printing,
                PictureRect& destination);

// A profile record: series, article number, profile kind, section values and picture.
class CKaveroDataRecord : public CObject {
    DECLARE_SERIAL(CKaveroDataRecord)
public:
    static constexpr UINT kSchema = 1;

    // True when the record carries picture bytes.
    bool HasImage() const { return imageLength > 0 && !image.empty(); }
    // Sets the picture bytes and their length.
    void SetImage(std::vector<uint8_t> bytes);
    // Decodes the picture into bitmap; false without a picture or when it cannot be
    // decoded (the bitmap is then empty).
    bool DecodeImage(CDib& bitmap) const;
    // Draws the picture into the target (device units) of the context, fitted and centred
    // (FitPicture); false when there is no picture, it cannot be decoded or the target is
    // empty.
    bool DrawImage(CDC* dc, RECT target) const;

    CString serie;              // German series name
    CString artikelNr;          // article number
    CString profilart;          // profile kind, a number as text
    CString text4;              // kept with the record, used nowhere
    double ae = 0.0;            // area A, cm²
    double we = 0.0;            // section modulus Wx, cm³
    double ie = 0.0;            // moment of inertia Ix, cm⁴
    double iy = 0.0;            // moment of inertia Iy, cm⁴
    CString ph;                 // profile depth in mm, as text
    int32_t imageLength = 0;    // 0 or less: no picture
    std::vector<uint8_t> image; // PNG bytes
};
