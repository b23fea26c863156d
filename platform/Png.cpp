/*
 * Decodes a PNG held in memory into a CDib through libpng. DecodePng checks the signature, sets up
 * libpng and owns everything that needs cleaning up; Decode makes the calls that can fail. On an
 * error OnError stores the message and jumps back into Decode, which returns false, and DecodePng
 * then clears the picture and passes the message on.
 */
#include "platform/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// What a profile picture can be: 8192 pixels a side, 64 MB of pixels.
constexpr int kMaxPictureSide = 8192;
// At four bytes a pixel this is exactly 4096 x 4096 pixels, so a picture cannot use the full side
// length both ways.
constexpr uint64_t kMaxPictureBytes = uint64_t(64) << 20;

struct MemorySource {
    const uint8_t* data;
    size_t size;
    // Never exceeds size, which keeps the subtraction in ReadFromMemory from wrapping.
    size_t pos;
};

struct ErrorState {
    char message[200];
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > src->size - src->pos)
        png_error(png, "unexpected end of the picture data");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    // The last byte is never written and stays zero from the caller's initialization, so a long
    // message is cut but still terminated.
    std::strncpy(state->message, message ? message : "PNG error", sizeof(state->message) - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The libpng calls; they may jump back here, so nothing with a destructor lives in this
// frame.
bool Decode(png_structp png, png_infop info, CDib* out, std::vector<png_bytep>* rows) {
    // Returns 0 when first called and 1 when OnError jumps back here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    // Deflate packs at most 1032 bytes into one: the rows the header announces must fit the
    // data present before anything is allocated for them.
    const auto* src = static_cast<const MemorySource*>(png_get_io_ptr(png));
    // Rounds the bits up to bytes and adds the filter byte of each row: 100 RGB pixels at depth 8
    // give 300 + 1.
    const uint64_t rowBytes = (uint64_t(width) * png_get_channels(png, info) * depth + 7) / 8 + 1;
    if (rowBytes * height > uint64_t(src->size) * 1032 + 1024)
        png_error(png, "picture larger than its data");
    // Counts four bytes a pixel whatever the real depth, which is an upper bound for the formats
    // below.
    if (uint64_t(width) * height * 4 > kMaxPictureBytes)
        png_error(png, "picture too large");

    int bpp = 0;
    int grayLevels = 0;
    switch (colorType) {
    case PNG_COLOR_TYPE_PALETTE:
    case PNG_COLOR_TYPE_GRAY:
        if (depth == 16) {
            png_set_strip_16(png);
            depth = 8;
        }
        if (depth == 2)
            png_set_packing(png); // a DIB has no 2-bit rows
        bpp = depth == 2 ? 8 : depth;
        // Uses the depth after the reduction from 16 bits, so a 16-bit gray picture gets 256
        // levels. A 2-bit one gets 4, although its pixels now take a byte each.
        if (colorType == PNG_COLOR_TYPE_GRAY)
            grayLevels = 1 << depth;
        break;
    case PNG_COLOR_TYPE_RGB:
        png_set_strip_16(png);
        png_set_bgr(png);
        bpp = 24;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        png_set_strip_16(png);
        png_set_bgr(png);
        bpp = 32;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        png_set_strip_16(png);
        // A DIB has no gray format with alpha, so gray is spread over three colour channels and
        // the alpha stays as the fourth.
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        bpp = 32;
        break;
    default:
        png_error(png, "unknown colour type");
    }
    if (interlace != PNG_INTERLACE_NONE)
        png_set_interlace_handling(png);
    // Must follow all the transformations: only now does png_get_rowbytes report the size of the
    // converted rows.
    png_read_update_info(png, info);

    if (!out->Create(static_cast<int>(width), static_cast<int>(height), bpp))
        png_error(png, "picture too large");
    // libpng writes straight into the lines of the DIB, so a longer row would run past its line.
    if (png_get_rowbytes(png, info) > static_cast<size_t>(out->GetBytesPerLine()))
        png_error(png, "unexpected row size");
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &palette, &count) != 0)
            for (int i = 0; i < count && i < out->GetNumColors(); ++i)
                out->SetColorTableEntry(i, palette[i].red, palette[i].green, palette[i].blue);
    } else if (grayLevels > 0) {
        for (int i = 0; i < grayLevels; ++i) {
            // Spreads the levels evenly from black to white: four levels give 0, 85, 170 and 255.
            auto v = static_cast<uint8_t>(i * 255 / (grayLevels - 1));
            out->SetColorTableEntry(i, v, v, v);
        }
    }
    // The vector belongs to DecodePng, because a jump out of png_read_image would skip its
    // destructor here.
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = out->GetLine(static_cast<int>(y));
    png_read_image(png, rows->data());
    return true;
}

} // namespace

bool DecodePng(const uint8_t* data, size_t size, CDib& out, std::string* error) {
    // Emptied at once, so no earlier picture remains after a failure.
    out.Clear();
    auto fail = [&](const char* why) {
        out.Clear();
        if (error)
            *error = why;
        return false;
    };
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return fail("not a PNG picture");
    // libpng keeps the address of this object, and later that of src, so both must outlive png.
    ErrorState state{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (!png)
        return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    MemorySource src{data, size, 0};
    png_set_read_fn(png, &src, ReadFromMemory);
    std::vector<png_bytep> rows;
    bool ok = Decode(png, info, &out, &rows);
    // Runs after success and failure alike, since Decode returns normally in both cases.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok)
        return fail(state.message[0] ? state.message : "PNG error");
    return true;
}
