// The PNG decoders of the bitmaps and of the drawn pictures, fed sound and hostile data.
#include "data/tools/PngWriter.h"
#include "platform/Dib.h"
#include "platform/Png.h"
#include "platform/ui/PngDecoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <sys/resource.h>

namespace {

// PNG stores its numbers with the highest byte first: 20000 is 0x4E20 and is written as 00 00 4E
// 20.
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (24 - 8 * i)));
}

// The length counts the body alone, but the checksum covers the type and the body, which is why
// both are joined in one buffer first. type must have at least four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    PutBig32(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBig32(out, uint32_t(crc32(0L, typed.data(), uInt(typed.size()))));
}

// A well-formed file whose header announces width x height RGBA pixels, with a few bytes of
// image data.
std::vector<uint8_t> Announcing(uint32_t width, uint32_t height) {
    // The size of the file does not depend on the announced sides: 8 bytes of signature, 25 for
    // IHDR, 21 for IDAT and 12 for IEND make 66.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutBig32(ihdr, width);
    PutBig32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    PutChunk(png, "IEND", {});
    return png;
}

// Linux reports this peak in kilobytes, and it does not fall when memory is freed, so even a
// short-lived large buffer shows up.
long PeakKilobytes() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

TEST(PictureDecoders, HeadersAnnouncingMoreThanTheDataHoldAreRefusedUpFront) {
    const long before = PeakKilobytes();
    // At four bytes a pixel, 8192 x 8192 would take 256 MB and trip the 64 MB limit below. The
    // single rows are too small for that; for them only the refusal itself is checked.
    const std::pair<uint32_t, uint32_t> sides[] = {
        {20000, 20000}, // 1.6 GB of pixels from 66 bytes
        {8192, 8192},   // within the side limit, far beyond the data
        {4000, 1},      // a single long row
        {9000, 1},      // wider than a profile picture can be
    };
    for (const auto& [w, h] : sides) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<uint8_t> png = Announcing(w, h);
        CDib dib;
        std::string error;
        // The two overloads report failure differently: the CDib one returns false and fills in
        // the error text, the CDIBSection one throws.
        EXPECT_FALSE(DecodePng(png.data(), png.size(), dib, &error));
        EXPECT_FALSE(error.empty());
        CDIBSection section;
        EXPECT_THROW(DecodePng(png.data(), png.size(), section), CImageDecodeError);
    }
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "the decoders allocated from the header";
}

TEST(PictureDecoders, BothDecodeEveryKindAlike) {
    // The other images start as copies, so all are 3 x 2 pixels and each must set its own row
    // length: 12 bits fill two bytes here, 6 bits one byte for indexed2, and 3 x 2 channels six
    // bytes for greyAlpha.
    PngImage grey4;
    grey4.width = 3;
    grey4.height = 2;
    grey4.colorType = 0;
    grey4.bitDepth = 4;
    grey4.rows = {{0x0F, 0x70}, {0xF0, 0x80}};
    PngImage indexed2 = grey4;
    indexed2.colorType = 3;
    indexed2.bitDepth = 2;
    indexed2.palette = {{{1, 2, 3}}, {{40, 50, 60}}, {{200, 100, 0}}, {{9, 8, 7}}};
    indexed2.rows = {{0x1B}, {0xE4}};
    PngImage greyAlpha = grey4;
    greyAlpha.colorType = 4;
    greyAlpha.bitDepth = 8;
    greyAlpha.rows = {{10, 255, 20, 128, 30, 0}, {40, 1, 50, 2, 60, 3}};
    PngImage rgb16 = grey4;
    rgb16.colorType = 2;
    rgb16.bitDepth = 16;
    // Three pixels of three 16-bit samples take 18 bytes a row. The values below rise by 13 up to
    // 221 without wrapping, so the two bytes of a sample differ and mixing them up changes the
    // colour.
    rgb16.rows.assign(2, std::vector<uint8_t>(18, 0));
    for (int i = 0; i < 18; ++i)
        rgb16.rows[1][size_t(i)] = uint8_t(i * 13);
    for (const PngImage* image : {&grey4, &indexed2, &greyAlpha, &rgb16}) {
        SCOPED_TRACE("colour type " + std::to_string(image->colorType) + ", depth " +
                     std::to_string(image->bitDepth));
        const std::vector<uint8_t> png = EncodePng(*image);
        ASSERT_FALSE(png.empty());
        CDib dib;
        ASSERT_TRUE(DecodePng(png.data(), png.size(), dib));
        CDIBSection section;
        ASSERT_NO_THROW(DecodePng(png.data(), png.size(), section));
        // Both sizes must agree before the loop, which uses the CDib's coordinates to read the
        // section.
        ASSERT_EQ(section.GetWidth(), dib.GetWidth());
        ASSERT_EQ(section.GetHeight(), dib.GetHeight());
        for (int y = 0; y < dib.GetHeight(); ++y)
            for (int x = 0; x < dib.GetWidth(); ++x) {
                uint8_t r, g, b;
                // Only the colours are compared, not the alpha values.
                ASSERT_TRUE(dib.GetPixel(x, y, r, g, b));
                EXPECT_EQ(section.GetPixelRGB(x, y), RGB(r, g, b)) << x << "," << y;
            }
    }
}

} // namespace
