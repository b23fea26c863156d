// Lines of text turned into curves in each kind of font, and looked at as pictures.
#include "FontFiles.h"
#include "Raster.h"
#include "tests/support/TestEnv.h"

#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/fonts/TQ_FontFactory.h"
#include "KERN/fonts/TQ_FontText.h"
#include "KERN/fonts/TQ_IFont.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fonttest;

namespace {

// The slash at the end makes this a folder prefix that a bare file name can follow.
const std::string kProgram = std::string(KV_PROGRAM_DIR) + "/";
const std::string kPictures = KV_FONT_PICTURES;

// The extent starts fresh here, so the result covers these curves alone and nothing measured
// earlier.
TQ_C_Extent ExtentOf(const TQ_C_PolyCurve& curves) {
    TQ_C_Extent e;
    curves.AddToExtent(e);
    return e;
}

// Draws the curves on a picture 10 pixels to the unit, saved for looking at.
int Picture(const TQ_C_PolyCurve& curves, const char* name, double width, double height) {
    // The extra 20 pixels are two world units at 10 pixels each. With the origin at (-1, -4), a
    // call with width 100 and height 10 gives 1020 x 120 pixels, showing x from -1 to 101 and y
    // from -4 to 8; strokes outside that are dropped.
    Raster r(static_cast<int>(width * 10) + 20, static_cast<int>(height * 10) + 20, -1, -4, 10);
    r.Draw(curves);
    // The folder has to exist before Save, because an output stream creates files but no
    // directories.
    ScopedTestHome::Run("mkdir -p '" + kPictures + "'");
    EXPECT_TRUE(r.Save(kPictures + "/" + name));
    return r.Ink();
}

// The caller owns the font. The first folder is empty, so txt.shx has to come from the program
// folder passed after it.
std::unique_ptr<TQ_C_IFont> Txt() {
    return std::unique_ptr<TQ_C_IFont>(
        TQ_CreateFont("txt.shx", 0, 0, 0, 1, 0, "", kProgram.c_str(), nullptr, nullptr, 0));
}

TEST(FontText, ATextWithoutAFontDrawsNothing) {
    // One collection serves all three calls, so the last count shows that neither the empty nor
    // the null text added anything.
    TQ_C_PolyCurve curves;
    EXPECT_EQ(TQ_TextToCurves(nullptr, "Kavero", 5, TQ_C_Vec3(), curves), 0.0);
    EXPECT_EQ(curves.GetElementCount(), 0u);
    auto font = Txt();
    ASSERT_TRUE(font);
    EXPECT_EQ(TQ_TextToCurves(font.get(), "", 5, TQ_C_Vec3(), curves), 0.0);
    EXPECT_EQ(TQ_TextToCurves(font.get(), nullptr, 5, TQ_C_Vec3(), curves), 0.0);
    EXPECT_EQ(curves.GetElementCount(), 0u);
}

TEST(FontText, VectorTextStandsOnTheBaselineAtItsHeight) {
    auto font = Txt(); // found in the fonts/ folder of the program
    ASSERT_TRUE(font);
    TQ_C_PolyCurve curves;
    double advance = TQ_TextToCurves(font.get(), "HELLO", 5, TQ_C_Vec3(10, 20, 0), curves);
    EXPECT_NEAR(advance, 5 * 5.0, 1e-9); // each capital advances one font height
    // The text starts at (10, 20), so height 5 puts the capitals between y 20 and 25. The left
    // stroke of the H lies exactly on x 10, while the gap behind the O keeps the right edge short
    // of the full advance.
    TQ_C_Extent e = ExtentOf(curves);
    EXPECT_NEAR(e.min.y, 20, 1e-9);
    EXPECT_NEAR(e.max.y, 25, 1e-9);
    EXPECT_NEAR(e.min.x, 10, 1e-9);
    EXPECT_LT(e.max.x, 10 + advance);

    TQ_C_PolyCurve line;
    TQ_TextToCurves(font.get(), "Kavero 2.50 m: [Pfosten] {x=y} #7 & q?", 2.4, TQ_C_Vec3(), line);
    TQ_C_PolyCurve lower;
    // The four rows start at y 6, 0, -6 and -12. At height 2.4 they stay apart once they are
    // merged into one collection.
    TQ_TextToCurves(font.get(), "abcdefghijklmnopqrstuvwxyz", 2.4, TQ_C_Vec3(0, -6, 0), lower);
    line.Add(lower);
    TQ_C_PolyCurve upper;
    TQ_TextToCurves(font.get(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", 2.4, TQ_C_Vec3(0, 6, 0),
                    upper);
    line.Add(upper);
    TQ_C_PolyCurve signs;
    TQ_TextToCurves(font.get(), "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 2.4, TQ_C_Vec3(0, -12, 0),
                    signs);
    line.Add(signs);
    // 1600 x 480 pixels at 16 to the unit show x from -1 to 99 and y from -15 to 15. Picture
    // starts at y -4 and would cut off the two lower rows.
    Raster r(1600, 480, -1, -15, 16);
    r.Draw(line);
    ScopedTestHome::Run("mkdir -p '" + kPictures + "'");
    EXPECT_TRUE(r.Save(kPictures + "/txt-shx.png"));
    EXPECT_GT(r.Ink(), 1000);
}

TEST(FontText, TrueTypeTextStandsOnTheBaselineAtItsHeight) {
    std::unique_ptr<TQ_C_IFont> font(
        TQ_CreateFont("DejaVuSans.ttf", 0, 0, 0, 1, 0, "", "", nullptr, nullptr, 0));
    ASSERT_TRUE(font);
    TQ_C_PolyCurve curves;
    double advance = TQ_TextToCurves(font.get(), "HEH", 5, TQ_C_Vec3(0, 0, 0), curves);
    TQ_C_Extent e = ExtentOf(curves);
    EXPECT_NEAR(e.min.y, 0, 1e-3);
    // Capitals are a little lower than the ascent the height is measured by.
    EXPECT_NEAR(e.max.y, 5.0 * 1493 / 1556, 0.02);
    // The advance includes the white space to the right of the last H, so it passes the outline's
    // edge.
    EXPECT_GT(advance, e.max.x);

    TQ_C_PolyCurve line;
    TQ_TextToCurves(font.get(),
                    "Kavero 2,50 m \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F \xC3\xA9 (Pfosten)", 4,
                    TQ_C_Vec3(), line);
    EXPECT_GT(Picture(line, "dejavu-sans.png", 100, 10), 1000);
}

TEST(FontText, UnifontAndBigfontText) {
    ScopedTestHome home;
    // A unifont whose character U+00C4 is a box and a bigfont whose two-byte character is one.
    Bytes box = Raw({0x40, 0x44, 0x48, 0x4C, 2, 0x60, 0});
    // The box draws four sides of length 4, then moves 6 to the right with the pen up. The
    // information gives a height of 4, so text of height 2 halves everything and each character
    // advances 3. The name carries its own 0 byte because Unifont adds none after it; Bigfont
    // does.
    WriteFile(home.root + "/uni.shx",
              Unifont(std::string("u\0", 2), Raw({4, 0, 0, 0, 0}), {{0xC4, "", box}}));
    // The range 0x81 to 0x81 marks that byte as the first half of a two-byte character, here
    // number 0x8141. Number 65 is a plain one-byte A.
    WriteFile(home.root + "/big.shx",
              Bigfont({{0x81, 0x81}}, "b", Raw({4, 0, 0, 0}), {{0x8141, "", box}, {65, "", box}}));
    std::string folder = home.root + "/";
    std::unique_ptr<TQ_C_IFont> uni(
        TQ_CreateFont("uni.shx", 0, 0, 0, 1, 0, folder.c_str(), "", nullptr, nullptr, 0));
    std::unique_ptr<TQ_C_IFont> big(
        TQ_CreateFont("big.shx", 0, 0, 0, 1, 0, folder.c_str(), "", nullptr, nullptr, 0));
    ASSERT_TRUE(uni);
    ASSERT_TRUE(big);

    // The bytes C3 84 are U+00C4 in UTF-8. Two characters give an advance of 2 * 3 = 6 and 2 * 4 =
    // 8 lines.
    TQ_C_PolyCurve u;
    EXPECT_NEAR(TQ_TextToCurves(uni.get(), "\xC3\x84\xC3\x84", 2, TQ_C_Vec3(), u), 6, 1e-9);
    EXPECT_EQ(u.GetElementCount(), 8u);
    // The literal is split in two below because a hex escape runs on through every hex digit after
    // it, and would swallow the A.
    TQ_C_PolyCurve b;
    // 0x81 0x41 is one character; the A after it another.
    EXPECT_NEAR(TQ_TextToCurves(big.get(),
                                "\x81\x41"
                                "A",
                                2, TQ_C_Vec3(0, -5, 0), b),
                6, 1e-9);
    EXPECT_EQ(b.GetElementCount(), 8u);
    u.Add(b);
    EXPECT_GT(Picture(u, "unifont-bigfont.png", 10, 8), 50);
}

} // namespace
