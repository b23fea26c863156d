/*
 * Encodes a picture through libpng into a byte vector instead of a file. EncodePng checks the
 * dimensions, creates the libpng structures and owns the buffers; Encode makes the libpng calls
 * that can fail, and the bytes arrive through AppendToVector. A libpng error jumps back into
 * Encode, which reports false, and EncodePng then drops the partial output.
 */
#include "data/tools/PngWriter.h"

#include <png.h>

#include <csetjmp>

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp, which skips destructors. The vectors therefore belong to the
// caller and come in as pointers, so a jump out of the middle of writing leaks nothing.
bool Encode(png_structp png, png_infop info, const PngImage* image, std::vector<png_bytep>* rows,
            std::vector<png_color>* palette) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, image->width, image->height, image->bitDepth, image->colorType,
                 image->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image->colorType == PNG_COLOR_TYPE_PALETTE) {
        for (const auto& c : image->palette)
            palette->push_back(png_color{c[0], c[1], c[2]});
        png_set_PLTE(png, info, palette->data(), static_cast<int>(palette->size()));
    }
    png_set_compression_level(png, 9);
    for (const auto& r : image->rows)
        rows->push_back(const_cast<png_bytep>(r.data()));
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, info);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const PngImage& image) {
    std::vector<uint8_t> out;
    if (image.width <= 0 || image.height <= 0 ||
        image.rows.size() != static_cast<size_t>(image.height))
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // The address of out becomes the io pointer that AppendToVector reads back, so out must stay
    // in place until writing ends.
    png_set_write_fn(png, &out, AppendToVector, NoFlush);
    std::vector<png_bytep> rows;
    std::vector<png_color> palette;
    bool ok = Encode(png, info, &image, &rows, &palette);
    png_destroy_write_struct(&png, &info);
    if (!ok)
        out.clear();
    return out;
}
