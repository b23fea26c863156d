// Device-independent bitmaps and PNG decoding.
#include "data/tools/PngWriter.h"
#include "platform/Dib.h"
#include "platform/Png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <functional>

namespace {

using Rgb = std::array<uint8_t, 3>;

// A failed read is recorded as a test failure but does not stop the caller, so a comparison on the
// returned colour still runs.
Rgb PixelOf(const CDib& dib, int x, int y) {
    Rgb c{};
    EXPECT_TRUE(dib.GetPixel(x, y, c[0], c[1], c[2]));
    return c;
}

TEST(Dib, RowsAreBottomUpAndPaddedToFourBytes) {
    struct Case {
        int width;
        int bpp;
        int bytesPerLine;
        int colors;
    };
    // Rows are rounded up to whole bytes, then to a multiple of four: 33 pixels at 1 bit need 5
    // bytes and take 8, 9 pixels at 4 bits also need 5 and take 8, and 3 pixels at 24 bits need 9
    // and take 12. Depths above 8 bits have no colour table, hence 0 colours.
    const Case cases[] = {{1, 1, 4, 2},   {33, 1, 8, 2},  {3, 4, 4, 16}, {9, 4, 8, 16},
                          {5, 8, 8, 256}, {3, 24, 12, 0}, {2, 32, 8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px at " << c.bpp << " bits");
        CDib dib;
        // Must be an ASSERT: the checks below dereference the header, which needs a created
        // bitmap.
        ASSERT_TRUE(dib.Create(c.width, 3, c.bpp));
        EXPECT_EQ(dib.GetBytesPerLine(), c.bytesPerLine);
        EXPECT_EQ(dib.GetNumColors(), c.colors);
        const BITMAPINFOHEADER* h = dib.GetInfoHeader();
        EXPECT_EQ(h->biSize, 40u);
        EXPECT_EQ(h->biWidth, c.width);
        EXPECT_EQ(h->biHeight, 3); // positive height: bottom-up
        EXPECT_EQ(h->biBitCount, c.bpp);
        EXPECT_EQ(h->biSizeImage, static_cast<uint32_t>(3 * c.bytesPerLine));
        // Header, colour table at 4 bytes an entry, then pixels. The 1 x 3 bitmap at 1 bit gives
        // 40 + 8 + 12 = 60.
        EXPECT_EQ(dib.GetPackedSize(), 40u + 4u * c.colors + 3u * c.bytesPerLine);
        // The top row is the last one in memory.
        EXPECT_EQ(dib.GetLine(0), dib.GetBits() + 2 * c.bytesPerLine);
        EXPECT_EQ(dib.GetLine(2), dib.GetBits());
        // Row 3 is one past the end of a 3-row bitmap and yields null, not an address outside the
        // pixels.
        EXPECT_EQ(dib.GetLine(3), nullptr);
    }
}

TEST(Dib, RefusesSizesAndDepthsItCannotHold) {
    CDib dib;
    EXPECT_FALSE(dib.Create(0, 1, 24));
    EXPECT_FALSE(dib.Create(1, -1, 24));
    EXPECT_FALSE(dib.Create(4, 4, 2));
    EXPECT_FALSE(dib.Create(4, 4, 16));
    EXPECT_FALSE(dib.Create(CDib::kMaxSide + 1, 1, 8));
    // Neither side exceeds kMaxSide here, so the refusal has to come from the total size.
    EXPECT_FALSE(dib.Create(CDib::kMaxSide, CDib::kMaxSide, 32)); // 4 GB of pixels
    EXPECT_TRUE(dib.IsEmpty());
}

TEST(Dib, PixelAccessAtEveryDepth) {
    // 24 bits: blue, green, red in memory.
    CDib rgb;
    ASSERT_TRUE(rgb.Create(3, 2, 24));
    ASSERT_TRUE(rgb.SetPixel(2, 0, 10, 20, 30));
    // Pixel 2 starts at byte 2 * 3 = 6, so byte 6 is its blue (30) and byte 8 its red (10).
    EXPECT_EQ(rgb.GetLine(0)[6], 30);
    EXPECT_EQ(rgb.GetLine(0)[8], 10);
    EXPECT_EQ(PixelOf(rgb, 2, 0), (Rgb{10, 20, 30}));
    uint8_t r, g, b;
    // Width 3 and height 2 make x = 3 and y = 2 the first coordinates outside; r, g and b are not
    // read after these refusals.
    EXPECT_FALSE(rgb.GetPixel(3, 0, r, g, b));
    EXPECT_FALSE(rgb.GetPixel(0, 2, r, g, b));
    EXPECT_FALSE(rgb.SetPixel(-1, 0, 1, 2, 3));

    // Indexed depths: the most significant bits hold the leftmost pixel.
    CDib four;
    ASSERT_TRUE(four.Create(3, 1, 4));
    four.SetColorTableEntry(0x3, 1, 2, 3);
    four.SetColorTableEntry(0xA, 4, 5, 6);
    // The high half-byte, 3, is pixel 0 and the low one, A, is pixel 1. Pixel 2 sits in the high
    // half of the next byte, whose low half is padding because the row has three pixels.
    four.GetLine(0)[0] = 0x3A;
    four.GetLine(0)[1] = 0xA0;
    EXPECT_EQ(PixelOf(four, 0, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(PixelOf(four, 1, 0), (Rgb{4, 5, 6}));
    EXPECT_EQ(PixelOf(four, 2, 0), (Rgb{4, 5, 6}));
    // Indexed bitmaps take their pixels through GetLine, as above; SetPixel with a colour is
    // refused.
    EXPECT_FALSE(four.SetPixel(0, 0, 1, 1, 1));

    CDib one;
    ASSERT_TRUE(one.Create(10, 1, 1));
    one.SetColorTableEntry(1, 255, 255, 255);
    // Pixel 9 is in byte 9 / 8 = 1 at bit 9 % 8 = 1 from the left, so its mask is 0x80 >> 1 =
    // 0x40.
    one.GetLine(0)[1] = 0x40; // pixel 9
    EXPECT_EQ(PixelOf(one, 9, 0), (Rgb{255, 255, 255}));
    // Entry 0 was not set in this test, so this also expects a new colour table to start out
    // black.
    EXPECT_EQ(PixelOf(one, 8, 0), (Rgb{0, 0, 0}));
}

// A small picture of every PNG kind; the colour of pixel (x, y) is a function of both.
constexpr int kW = 5;
constexpr int kH = 3;

// The factors keep each channel within a byte over the 5 x 3 picture: pixel (4, 2) is 170, 145,
// 80. A larger kW or kH can make the casts wrap.
Rgb ColourAt(int x, int y) {
    return Rgb{static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(70 * y + 5),
               static_cast<uint8_t>(200 - 30 * x)};
}

// The sum reaches 4 + 2 * 2 = 8, so with 16 or 256 levels it never wraps. With 4 levels pixel (4,
// 2) wraps to 0, and with 2 levels the rows are all alike because 2 * y is even.
int IndexAt(int x, int y, int levels) {
    return (x + 2 * y) % levels;
}

// Higher entries wrap modulo 256, for example red 16 * 17 = 272 becomes 16. Since 17 is odd, red
// still differs between all 256 entries, so a wrong index shows up as a wrong colour.
Rgb PaletteEntry(int i) {
    return Rgb{static_cast<uint8_t>(i * 17), static_cast<uint8_t>(255 - i * 13),
               static_cast<uint8_t>(i * 7 + 3)};
}

// Packs samples of bits each, most significant first.
std::vector<uint8_t> PackRow(const std::vector<int>& samples, int bits) {
    // Rounds up to whole bytes: five 4-bit samples are 20 bits and take 3 bytes.
    std::vector<uint8_t> row((samples.size() * bits + 7) / 8, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t bit = i * bits;
        // At 2 bits, sample 1 starts at bit 2 and is shifted left by 8 - 2 - 2 = 4. This needs
        // bits to divide 8, so that no sample straddles two bytes, and each sample to be below 1
        // << bits, or it would spill into its neighbour.
        row[bit / 8] |= static_cast<uint8_t>(samples[i] << (8 - bits - bit % 8));
    }
    return row;
}

PngImage IndexedImage(int bits) {
    PngImage img;
    img.width = kW;
    img.height = kH;
    img.colorType = 3;
    img.bitDepth = bits;
    // The palette is filled to the full size the depth allows, and the same number wraps the
    // indices, so each index has an entry.
    int levels = 1 << bits;
    for (int i = 0; i < levels; ++i)
        img.palette.push_back(PaletteEntry(i));
    for (int y = 0; y < kH; ++y) {
        std::vector<int> s;
        for (int x = 0; x < kW; ++x)
            s.push_back(IndexAt(x, y, levels));
        img.rows.push_back(PackRow(s, bits));
    }
    return img;
}

PngImage GreyImage(int bits) {
    PngImage img;
    img.width = kW;
    img.height = kH;
    img.colorType = 0;
    img.bitDepth = bits;
    for (int y = 0; y < kH; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < kW; ++x) {
            // Red depends on x alone, so the rows of the grey picture are identical; a mix-up of
            // rows would not show here.
            int v = ColourAt(x, y)[0];
            row.push_back(static_cast<uint8_t>(v));
            if (bits == 16)
                row.push_back(0x77); // low byte, dropped by the decoder
        }
        img.rows.push_back(row);
    }
    return img;
}

PngImage ColourImage(bool alpha, int bits, bool interlaced) {
    PngImage img;
    img.width = kW;
    img.height = kH;
    img.colorType = alpha ? 6 : 2;
    img.bitDepth = bits;
    // The rows are built top to bottom whether or not this is set; the flag alone asks EncodePng
    // for the interlaced form.
    img.interlaced = interlaced;
    for (int y = 0; y < kH; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < kW; ++x) {
            Rgb c = ColourAt(x, y);
            for (int k = 0; k < (alpha ? 4 : 3); ++k) {
                // Alpha runs from 0 in the first column to 200 in the last, while the expected
                // colours ignore it. A decoder that blended or premultiplied would fail.
                row.push_back(k < 3 ? c[k] : static_cast<uint8_t>(50 * x));
                if (bits == 16)
                    row.push_back(0x33);
            }
        }
        img.rows.push_back(row);
    }
    return img;
}

TEST(Png, DecodesEveryKindWithItsDepthAndColours) {
    struct Case {
        const char* name;
        PngImage image;
        int bpp;
        std::function<Rgb(int, int)> expected;
    };
    // The inner lambda captures bits by value because it is stored in the case table and called
    // after this call has returned.
    auto indexed = [](int bits) {
        return [bits](int x, int y) { return PaletteEntry(IndexAt(x, y, 1 << bits)); };
    };
    auto grey = [](int x, int y) {
        uint8_t v = ColourAt(x, y)[0];
        return Rgb{v, v, v};
    };
    // Two-bit indices come out at 8 bits per pixel, since CDib refuses a depth of 2. Sixteen-bit
    // samples keep their high byte, so they share the expected colours of the 8-bit cases.
    const Case cases[] = {
        {"indexed 8 bits", IndexedImage(8), 8, indexed(8)},
        {"indexed 4 bits", IndexedImage(4), 4, indexed(4)},
        {"indexed 2 bits", IndexedImage(2), 8, indexed(2)},
        {"indexed 1 bit", IndexedImage(1), 1, indexed(1)},
        {"grey 8 bits", GreyImage(8), 8, grey},
        {"grey 16 bits", GreyImage(16), 8, grey},
        {"colour", ColourImage(false, 8, false), 24, ColourAt},
        {"colour 16 bits", ColourImage(false, 16, false), 24, ColourAt},
        {"colour interlaced", ColourImage(false, 8, true), 24, ColourAt},
        {"colour with alpha", ColourImage(true, 8, false), 32, ColourAt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> png = EncodePng(c.image);
        ASSERT_FALSE(png.empty());
        CDib dib;
        std::string error;
        ASSERT_TRUE(DecodePng(png.data(), png.size(), dib, &error)) << error;
        EXPECT_EQ(dib.GetWidth(), kW);
        EXPECT_EQ(dib.GetHeight(), kH);
        EXPECT_EQ(dib.GetBitsPerPixel(), c.bpp);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                EXPECT_EQ(PixelOf(dib, x, y), c.expected(x, y)) << "at " << x << "," << y;
    }
}

TEST(Png, GreyPicturesGetAGreyRamp) {
    PngImage img = GreyImage(8);
    std::vector<uint8_t> png = EncodePng(img);
    CDib dib;
    ASSERT_TRUE(DecodePng(png.data(), png.size(), dib));
    const RGBQUAD* t = dib.GetColorTable();
    ASSERT_NE(t, nullptr);
    // Entry i has to be grey level i; each of the three entries is probed through a different
    // channel.
    EXPECT_EQ(t[0].rgbRed, 0);
    EXPECT_EQ(t[128].rgbGreen, 128);
    EXPECT_EQ(t[255].rgbBlue, 255);
}

TEST(Png, DamagedDataFailsAndLeavesNoBitmap) {
    std::vector<uint8_t> good = EncodePng(ColourImage(false, 8, false));
    // Guards the fixed offsets below, which reach byte 32 from the front and byte 20 from the end.
    ASSERT_GT(good.size(), 60u);

    std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<uint8_t> badCrc = good;
    badCrc[good.size() - 20] ^= 0xFF; // inside the image data chunk
    std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    // A header that announces 40000 x 40000 pixels.
    std::vector<uint8_t> huge = good;
    const uint8_t side[4] = {0x00, 0x00, 0x9C, 0x40};
    // An 8-byte signature, a 4-byte length and a 4-byte type come first, so the width is at 16 and
    // the height at 20, both big-endian; 0x9C40 is 40000.
    std::memcpy(&huge[16], side, 4);
    std::memcpy(&huge[20], side, 4);
    // The checksum covers the type and the 13 header bytes, 17 in all from offset 12, and is
    // stored at 29. It is recomputed so that the size, not a bad checksum, is what gets refused.
    uint32_t crc = static_cast<uint32_t>(crc32(0L, &huge[12], 17));
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));

    const std::pair<const char*, std::vector<uint8_t>*> cases[] = {{"truncated", &truncated},
                                                                   {"bad checksum", &badCrc},
                                                                   {"no PNG", &notPng},
                                                                   {"too large", &huge}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        CDib dib;
        // Starts with a filled bitmap, so that IsEmpty afterwards proves the failed decode cleared
        // it.
        ASSERT_TRUE(dib.Create(2, 2, 24));
        std::string error;
        EXPECT_FALSE(DecodePng(bytes->data(), bytes->size(), dib, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(dib.IsEmpty());
    }
    CDib dib;
    EXPECT_FALSE(DecodePng(nullptr, 0, dib));
}

} // namespace
