#include "platform/ui/PngDecoder.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Source {
    const BYTE* data;
    size_t size;
    size_t pos;
};

struct Failure {
    std::string message;
};

void OnError(png_structp png, png_const_charp msg) {
    auto* f = static_cast<Failure*>(png_get_error_ptr(png));
    f->message = msg ? msg : "PNG error";
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep out, png_size_t count) {
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    if (count > s->size - s->pos)
        png_error(png, "PNG data ends early");
    std::memcpy(out, s->data + s->pos, count);
    s->pos += count;
}

} // namespace

void DecodePng(const BYTE* data, size_t size, CDIBSection& out) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        throw CImageDecodeError("not a PNG picture");
    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    if (!png)
        throw CImageDecodeError("PNG decoder unavailable");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw CImageDecodeError("PNG decoder unavailable");
    }
    Source src{data, size, 0};
    CDIBSection result;
    std::vector<png_bytep> rows;
    std::vector<BYTE> pixels;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw CImageDecodeError(failure.message.empty() ? "damaged PNG picture" : failure.message);
    }
    png_set_read_fn(png, &src, ReadData);
    png_set_user_limits(png, 20000, 20000);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info);
    int type = png_get_color_type(png, info);
    if (depth == 16)
        png_set_strip_16(png);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_set_interlace_handling(png);
    int bpp = 24;
    bool greyTable = false;
    switch (type) {
    case PNG_COLOR_TYPE_PALETTE:
        if (depth == 2) {
            png_set_packing(png);
            bpp = 8;
        } else {
            bpp = depth;
        }
        break;
    case PNG_COLOR_TYPE_GRAY:
        greyTable = true;
        if (depth == 1) {
            bpp = 1;
        } else {
            if (depth < 8)
                png_set_expand_gray_1_2_4_to_8(png);
            bpp = 8;
        }
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        bpp = 32;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        png_set_bgr(png);
        bpp = 32;
        break;
    default:
        png_set_bgr(png);
        bpp = 24;
        break;
    }
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    pixels.resize(rowBytes * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = pixels.data() + rowBytes * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);

    result.Create(int(w), int(h), bpp);
    if (bpp <= 8) {
        if (greyTable) {
            int n = 1 << bpp;
            for (int i = 0; i < n; ++i) {
                BYTE v = BYTE(n > 1 ? i * 255 / (n - 1) : 0);
                result.SetPaletteEntry(i, v, v, v);
            }
        } else {
            png_colorp pal = nullptr;
            int count = 0;
            if (png_get_PLTE(png, info, &pal, &count) && pal)
                for (int i = 0; i < count && i < (1 << bpp); ++i)
                    result.SetPaletteEntry(i, pal[i].red, pal[i].green, pal[i].blue);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    size_t copy = std::min(rowBytes, size_t(result.GetBytesPerLine()));
    for (png_uint_32 y = 0; y < h; ++y)
        std::memcpy(result.GetLine(int(y)), rows[y], copy);
    result.Changed();
    out = result;
}
