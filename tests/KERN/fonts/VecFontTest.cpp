// Shape files, unifonts and bigfonts read from crafted files, whole and damaged.
#include "FontFiles.h"
#include "tests/support/TestEnv.h"

#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fonttest;

namespace {

// A line feed drawn with the pen down, so that its height is measured, and a space.
const Shape kLineFeed{10, "lf", Raw({0xAC, 0})};
// The high digit of a vector byte is its length and the low digit its direction: 0x70 moves 7
// units to the right, which gives the blank width of 7. The closing 0 ends the shape.
const Shape kSpace{32, "spc", Raw({0x70, 0})};
// Up 2 (0x24), right 2 (0x20), down 2 (0x2C). With the closing 0 that makes the four definition
// bytes the tests count.
const Shape kLetterA{65, "A", Raw({0x24, 0x20, 0x2C, 0})};

// The explicit length 8 keeps the 0 that ends the name, which a plain literal conversion would
// drop. The depth is negative so that a reader treating the byte as unsigned would be caught: -3
// would come back as 253.
Bytes GoodShapeFile(const char* version = "1.0") {
    return ShapeFile(
        {InfoShape(std::string("crafted\0", 8), 9, -3, 0), kLineFeed, kSpace, kLetterA}, version);
}

// The five information bytes all differ in meaning and mostly in value, so a mix-up of height 8,
// depth 2, encoding 1 or type 2 shows up in the unifont test.
Bytes GoodUnifont() {
    return Unifont(std::string("uni\0", 4), Raw({8, 2, 0, 1, 2}),
                   {kLineFeed, kSpace, {0x4E2D, "", Raw({7, 0x12, 0x34, 0x10, 0})}});
}

// Two separate lead byte ranges leave a gap from 0xA0 to 0xDF, and they also fix where the index
// starts, which the damage table relies on.
Bytes GoodBigfont() {
    return Bigfont({{0x81, 0x9F}, {0xE0, 0xFC}}, "big", Raw({7, 1, 0, 0}),
                   {{0x8140, "", Raw({0x44, 0})}, kLetterA});
}

class VecFontFiles : public ::testing::Test {
protected:
    ScopedTestHome home;
    std::string Path(const char* name) { return home.root + "/" + name; }
    // Overwrites the file on each call but reuses the caller's font, so a test can see what a
    // later load does to the contents of an earlier one.
    bool LoadBytes(TQ_C_VecFont& font, const Bytes& bytes, const char* name = "f.shx") {
        WriteFile(Path(name), bytes);
        return font.Load(Path(name).c_str(), "", 0, 0, 0, 0, 0);
    }
    // The state of a font holding no file. Its height is 6, not 0, and it differs from the 9, 8
    // and 7 of the crafted fonts, so a height left over from one of them is noticed.
    static void ExpectEmpty(const TQ_C_VecFont& font) {
        EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_NONE);
        EXPECT_EQ(font.GetShapeCount(), 0u);
        EXPECT_TRUE(font.GetName().IsEmpty());
        EXPECT_EQ(font.GetHeight(), 6);
    }
};

TEST_F(VecFontFiles, ShapeFilesOfBothVersionsCarryTheirInformation) {
    for (const char* version : {"1.0", "1.1"}) {
        TQ_C_VecFont font;
        ASSERT_TRUE(LoadBytes(font, GoodShapeFile(version))) << version;
        EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_SHAPES);
        EXPECT_STREQ(font.GetFontName().c_str(), "crafted");
        EXPECT_EQ(font.GetHeight(), 9);
        EXPECT_EQ(font.GetDepth(), -3);
        EXPECT_EQ(font.GetModes(), 0);
        EXPECT_EQ(font.GetShapeCount(), 3u); // shape 0 is the information, not a shape
        // Measured from shape 10: 0xAC runs 10 units down.
        EXPECT_EQ(font.GetLineSpacing(), 10);
        EXPECT_EQ(font.GetBlankWidth(), 7);
        EXPECT_STREQ(font.GetName().c_str(), Path("f.shx").c_str());
        const TQ_C_ShapeBytes* a = font.FindShape(65);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->count, 4u); // the bytes after the name
        EXPECT_EQ(a->data[0], 0x24);
        EXPECT_EQ(font.FindShape(66), nullptr);
    }
}

TEST_F(VecFontFiles, ShapeFileWithoutInformationIsAShapeDefinition) {
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, ShapeFile({kLetterA})));
    EXPECT_STREQ(font.GetFontName().c_str(), "Shape Definition");
    EXPECT_EQ(font.GetHeight(), 1);
    EXPECT_EQ(font.GetLineSpacing(), 0);
}

// Pins the limit from both sides: 260 shapes are refused, and dropping the last one to leave 259
// makes the same font object load.
TEST_F(VecFontFiles, ShapeCountLimit) {
    std::vector<Shape> shapes;
    for (unsigned i = 1; i <= 260; ++i)
        shapes.push_back({i, "", Raw({0x10, 0})});
    TQ_C_VecFont font;
    EXPECT_FALSE(LoadBytes(font, ShapeFile(shapes)));
    shapes.pop_back();
    EXPECT_TRUE(LoadBytes(font, ShapeFile(shapes)));
    EXPECT_EQ(font.GetShapeCount(), 259u);
}

TEST_F(VecFontFiles, ARepeatedNumberKeepsTheFirstDefinition) {
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, ShapeFile({{65, "A", Raw({0x10, 0})}, {65, "A", Raw({0x20, 0})}})));
    ASSERT_NE(font.FindShape(65), nullptr);
    EXPECT_EQ(font.FindShape(65)->data[0], 0x10);
}

// Damage inside one definition costs only that shape, while the file still loads. Damage to
// counts, lengths or offsets refuses the whole file, as the damage table below shows.
TEST_F(VecFontFiles, ANameWithoutItsEndGivesNoShape) {
    Bytes f = ShapeFile({kLetterA, {66, "B", Raw({0x10, 0})}});
    // Shape 66's definition "B\0\x10\0" loses its 0 bytes: no name end within its length.
    f[f.size() - 3] = 'x';
    // The last 0 has to go as well, because a search for the name end would otherwise run on past
    // the 'x' and stop there.
    f[f.size() - 1] = 'y';
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, f));
    EXPECT_NE(font.FindShape(65), nullptr);
    EXPECT_EQ(font.FindShape(66), nullptr);
}

TEST_F(VecFontFiles, UnifontCarriesItsInformationAndTwoByteNumbers) {
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, GoodUnifont()));
    EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_UNIFONT);
    EXPECT_STREQ(font.GetFontName().c_str(), "uni");
    EXPECT_EQ(font.GetHeight(), 8);
    EXPECT_EQ(font.GetDepth(), 2);
    EXPECT_EQ(font.GetEncoding(), 1);
    EXPECT_EQ(font.GetTypeByte(), 2);
    EXPECT_EQ(font.GetLineSpacing(), 10);
    const TQ_C_ShapeBytes* han = font.FindShape(0x4E2D);
    ASSERT_NE(han, nullptr);
    // Its sub-shape reference takes two bytes in a unifont: only the vector is drawn.
    TQ_C_Extent e = TQ_C_VecFont::GetShapeExtent(*han, true);
    // The reference is code 7 followed by 0x12 0x34, then 0x10 draws 1 unit to the right. If only
    // one byte were taken, 0x34 would be drawn as 3 units up and the top would be at 3 instead of
    // 0.
    EXPECT_NEAR(e.max.x, 1, 1e-9);
    EXPECT_NEAR(e.max.y, 0, 1e-9);
}

TEST_F(VecFontFiles, UnifontWithUpToFourBytesAfterItsLastRecordLoads) {
    // Fewer than five bytes cannot hold a record: they are left unread.
    for (const char* tail : {"x", "xy", "xyz", "\0\0\0\0"}) {
        // strlen gives 0 for the tail of zero bytes, so its length of 4 is set by hand.
        const Bytes f = GoodUnifont() + Bytes(tail, tail[0] ? std::strlen(tail) : 4);
        TQ_C_VecFont font;
        ASSERT_TRUE(LoadBytes(font, f)) << f.size();
        EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_UNIFONT);
        EXPECT_STREQ(font.GetFontName().c_str(), "uni");
        EXPECT_EQ(font.GetLineSpacing(), 10);
        EXPECT_NE(font.FindShape(32), nullptr);
        EXPECT_NE(font.FindShape(0x4E2D), nullptr);
    }
}

TEST_F(VecFontFiles, BigfontLeadBytesAndShapes) {
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, GoodBigfont()));
    EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_BIGFONT);
    EXPECT_STREQ(font.GetFontName().c_str(), "big");
    EXPECT_EQ(font.GetHeight(), 7);
    EXPECT_EQ(font.GetDepth(), 1);
    // Both ends of a range belong to it: 0x81 and 0x9F, 0xE0 and 0xFC count as lead bytes, while
    // their outer neighbours in the next list do not.
    for (int b : {0x81, 0x90, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(font.IsBigFontLead(static_cast<unsigned char>(b))) << b;
    for (int b : {0x80, 0xA0, 0xDF, 0xFD, 0x41})
        EXPECT_FALSE(font.IsBigFontLead(static_cast<unsigned char>(b))) << b;
    ASSERT_NE(font.FindShape(0x8140), nullptr);
    EXPECT_EQ(font.FindShape(0x8140)->data[0], 0x44);
    EXPECT_NE(font.FindShape(65), nullptr);

    TQ_C_VecFont plain;
    ASSERT_TRUE(LoadBytes(plain, GoodShapeFile()));
    EXPECT_FALSE(plain.IsBigFontLead(0x81));
}

// Four bytes after the name are the least accepted, as in the good bigfont: five load with the
// extra one ignored, three are refused.
TEST_F(VecFontFiles, BigfontInformationOfFiveBytes) {
    TQ_C_VecFont font;
    EXPECT_TRUE(LoadBytes(font, Bigfont({{0x81, 0x82}}, "big", Raw({7, 1, 0, 9, 9}), {kLetterA})));
    EXPECT_EQ(font.GetHeight(), 7);
    EXPECT_FALSE(LoadBytes(font, Bigfont({{0x81, 0x82}}, "big", Raw({7, 1, 0}), {kLetterA})));
}

TEST_F(VecFontFiles, CloneIsIndependent) {
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, GoodBigfont()));
    std::unique_ptr<TQ_C_IFont> copy(font.Clone());
    // Reloading the source replaces its shapes and lead byte ranges. A clone that shared either
    // with it would lose shape 0x8140 or stop recognising 0x81.
    ASSERT_TRUE(LoadBytes(font, GoodShapeFile()));
    auto* big = static_cast<TQ_C_VecFont*>(copy.get());
    EXPECT_EQ(big->GetKind(), TQ_C_VecFont::KIND_BIGFONT);
    EXPECT_TRUE(big->IsBigFontLead(0x81));
    ASSERT_NE(big->FindShape(0x8140), nullptr);
    EXPECT_EQ(big->FindShape(0x8140)->data[0], 0x44);
    EXPECT_FALSE(font.IsBigFontLead(0x81));
}

// Every damaged file is refused, and the font is left empty even when it held a font before.
TEST_F(VecFontFiles, DamagedFilesAreRefusedWhole) {
    // Takes the file by value, so each row of the table damages its own copy. The low byte goes
    // first: 5000 is 0x1388 and is stored as 0x88 0x13.
    auto patch16 = [](Bytes f, std::size_t at, unsigned v) {
        f[at] = static_cast<char>(v & 0xFF);
        f[at + 1] = static_cast<char>(v >> 8);
        return f;
    };
    // Low half first, so 0x10000 is stored as 00 00 01 00. Written over a unifont's count, it
    // leaves the first two bytes zero.
    auto patch32 = [&](Bytes f, std::size_t at, std::uint32_t v) {
        return patch16(patch16(f, at, v & 0xFFFF), at + 2, v >> 16);
    };
    const Bytes shapes = GoodShapeFile();
    const Bytes uni = GoodUnifont();
    const Bytes big = GoodBigfont();
    // The ranges start at 31 and take 4 bytes each, which puts the index at 39. Its entries take 8
    // bytes: number at +0, length at +2, offset at +4. The first is the information, so the first
    // real shape's entry is at 47.
    const std::size_t bigIndex = 31 + 4 * 2; // behind two escape ranges
    struct Damage {
        const char* what;
        Bytes bytes;
    };
    // In a shape file the count is at 28 and index entries of 4 bytes follow from 30, so lengths
    // sit at 32, 36 and so on. In a unifont the information length is at 29 and its 10 bytes start
    // at 31, so the first record is at 41 with its length at 43. The last row moves a shape's
    // offset on by one, past the 0 of its empty name; it reads only the low byte of the old
    // offset, which suffices while the crafted file stays under 256 bytes.
    const Damage damages[] = {
        {"empty file", ""},
        {"unknown signature", "AutoCAD-86 shapes 2.0\r\n\x1a" + shapes.substr(24)},
        {"no shapes", patch16(shapes, 28, 0)},
        {"count beyond the index", patch16(shapes, 28, 200)},
        {"definition shorter than 2", patch16(shapes, 32, 1)},
        {"definition longer than the file", patch16(shapes, 36, 5000)},
        {"information name of 0 bytes", patch16(shapes, 32, 4)},
        {"unifont without shapes", patch32(uni, 25, 0x10000)},
        {"unifont information beyond the file", patch16(uni, 29, 60000)},
        {"unifont record beyond the file", patch16(uni, 31 + 10 + 2, 3000)},
        {"unifont record of length 0", patch16(uni, 31 + 10 + 2, 0)},
        {"unifont with five bytes after its last record", uni + "xyzwv"},
        {"unifont counting more shapes", patch32(uni, 25, 9)},
        {"bigfont without ranges", patch16(big, 29, 0)},
        {"bigfont ranges beyond the file", patch16(big, 29, 9000)},
        {"bigfont without entries", patch16(big, 27, 0)},
        {"bigfont entries beyond the file", patch16(big, 27, 9000)},
        {"bigfont information not first", patch16(big, bigIndex, 5)},
        {"bigfont information too short", patch16(big, bigIndex + 2, 4)},
        {"bigfont information beyond the file", patch32(big, bigIndex + 4, 70000)},
        {"bigfont shape offset 0", patch32(big, bigIndex + 8 + 4, 0)},
        {"bigfont shape beyond the file", patch32(big, bigIndex + 8 + 4, 0xFFFFFFF0)},
        {"bigfont shape length beyond the file", patch16(big, bigIndex + 8 + 2, 4000)},
        {"bigfont shape length below 2", patch16(big, bigIndex + 8 + 2, 1)},
        {"bigfont definition with a name",
         patch32(big, bigIndex + 8 + 4, static_cast<unsigned char>(big[bigIndex + 12]) + 1u)},
    };
    for (const Damage& d : damages) {
        TQ_C_VecFont font;
        ASSERT_TRUE(LoadBytes(font, GoodShapeFile(), "good.shx"));
        EXPECT_FALSE(LoadBytes(font, d.bytes)) << d.what;
        ExpectEmpty(font);
    }
}

TEST_F(VecFontFiles, FilesCutAtEveryOffsetAreRefused) {
    for (const Bytes& whole :
         {GoodShapeFile(), GoodShapeFile("1.1"), GoodUnifont(), GoodBigfont()}) {
        TQ_C_VecFont font;
        ASSERT_TRUE(LoadBytes(font, whole));
        // Stops one byte short of the whole file. A unifont may carry a few spare bytes at its
        // end, but none of the formats may lack even one. The cut to 0 bytes also has to clear the
        // font loaded just before.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            EXPECT_FALSE(LoadBytes(font, whole.substr(0, n))) << n << " of " << whole.size();
            ExpectEmpty(font);
        }
    }
}

TEST_F(VecFontFiles, MetricsOfRunawayShapesStayInRange) {
    // Code 4 multiplies the scale by the next byte. Four times 255 makes about 4.2e9, and 0xFC
    // then runs 15 such units down, far beyond the 32767 at which the line spacing is held.
    Bytes huge = Raw({4, 255, 4, 255, 4, 255, 4, 255, 0xFC, 0});
    Bytes endless;
    // Multiplied out, 255 to the power of 300 is about 1e722, beyond the range of a double, so the
    // width must come out usable even from an overflowing scale.
    for (int i = 0; i < 300; ++i)
        endless += Raw({4, 255});
    endless += Raw({0xF0, 0x20, 0});
    TQ_C_VecFont font;
    ASSERT_TRUE(LoadBytes(font, ShapeFile({{10, "lf", huge}, {32, "spc", endless}})));
    EXPECT_EQ(font.GetLineSpacing(), 32767);
    EXPECT_GE(font.GetBlankWidth(), 0);
}

TEST_F(VecFontFiles, MissingFileIsRefused) {
    TQ_C_VecFont font;
    EXPECT_FALSE(font.Load(Path("none.shx").c_str(), "", 0, 0, 0, 0, 0));
    // On some systems a folder can be opened like a file and fails only when it is read, so this
    // takes another path than the missing name.
    EXPECT_FALSE(font.Load(home.root.c_str(), "", 0, 0, 0, 0, 0)); // a folder
    ExpectEmpty(font);
}

} // namespace
