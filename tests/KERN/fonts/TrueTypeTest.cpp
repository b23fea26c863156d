// TrueType fonts: the family name read from the name table, native outlines flattened into
// polygons, and fonts loaded from DejaVu Sans.
#include "FontFiles.h"
#include "tests/support/TestEnv.h"

#include "KERN/Base/StreamExcept.h"
#include "KERN/fonts/TQ_FontFactory.h"
#include "KERN/fonts/TQ_Glyph.h"
#include "KERN/fonts/TQ_TTFont.h"
#include "KERN/fonts/TQ_TrueTypeName.h"
#include "platform/fonts/TrueTypeFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace fonttest;

namespace {

// The tests that use this path need DejaVu Sans installed in exactly this place.
const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// n euro signs, UTF-16 big-endian: three bytes each as narrow text.
Bytes Euros(int n) {
    // A euro sign takes two bytes in UTF-16 but three in UTF-8, so a name can fit a buffer as
    // stored and outgrow it when converted.
    Bytes b;
    for (int i = 0; i < n; ++i)
        Be16(b, 0x20AC);
    return b;
}

class TrueTypeNames : public ::testing::Test {
protected:
    ScopedTestHome home;
    // The default name is reused: a later call truncates and replaces the earlier file, so each
    // case reads its own bytes.
    std::string Write(const Bytes& bytes, const char* name = "t.ttf") {
        std::string path = home.root + "/" + name;
        WriteFile(path, bytes);
        return path;
    }
    // The family name, or the message of the font error thrown.
    std::string Family(const Bytes& bytes) {
        // The leading ! keeps a thrown error apart from a name, so tables can list both outcomes
        // as plain strings. A missing file raises a different exception, which is tested without
        // this helper.
        try {
            return TQ_ReadTrueTypeFamilyName(Write(bytes).c_str());
        } catch (const TQ_CE_FontError& e) {
            return std::string("!") + e.GetMessage().c_str();
        }
    }
};

TEST_F(TrueTypeNames, FamilyNameByPlatform) {
    struct Case {
        const char* what;
        std::vector<NameRecord> records;
        const char* expected;
    };
    // Record fields are platform, encoding, name id and text; id 1 is the family. The expected
    // messages are compared letter for letter, "lenth" included. Names of 4096 stored bytes are
    // refused as too long for the buffer. The 1400 euro signs take 2800 bytes as stored but 4200
    // in UTF-8, so they fail at the conversion with the plain message.
    const Case cases[] = {
        {"Windows Unicode", {{3, 1, 1, Utf16Be("Kavero Sans")}}, "Kavero Sans"},
        {"Windows symbol", {{3, 0, 1, Utf16Be("Sym")}}, "Sym"},
        {"Windows full repertoire", {{3, 10, 1, Utf16Be("Wide")}}, "Wide"},
        {"Unicode platform", {{0, 3, 1, Utf16Be("Uni")}}, "Uni"},
        {"Macintosh only, byte for byte",
         {{1, 0, 1,
           "Mac\xA5"
           "Font"}},
         "Mac\xA5"
         "Font"},
        {"another platform, byte for byte", {{2, 7, 1, "Iso"}}, "Iso"},
        {"other names are passed over",
         {{3, 1, 2, Utf16Be("Regular")}, {3, 1, 4, Utf16Be("Full")}, {3, 1, 1, Utf16Be("Fam")}},
         "Fam"},
        {"an empty family is passed over", {{3, 1, 1, ""}, {1, 0, 1, "Second"}}, "Second"},
        {"the first family wins", {{1, 0, 1, "First"}, {3, 1, 1, Utf16Be("Second")}}, "First"},
        {"no family at all", {{3, 1, 2, Utf16Be("Regular")}}, ""},
        {"non-ASCII into UTF-8", {{3, 1, 1, Bytes("\x00\xC4\x00m", 4)}}, "\xC3\x84m"},
        {"Windows encoding 2", {{3, 2, 1, Utf16Be("X")}}, "!fonterror : unsupported encoding"},
        {"Unicode encoding 4", {{0, 4, 1, Utf16Be("X")}}, "!fonterror : unsupported encoding"},
        {"Macintosh encoding 1", {{1, 1, 1, "X"}}, "!fonterror : unsupported encoding"},
        {"odd UTF-16 length", {{3, 1, 1, "abc"}}, "!fonterror"},
        {"lone surrogate", {{3, 1, 1, Bytes("\xD8\x00\x00\x41", 4)}}, "!fonterror"},
        {"Macintosh name beyond the buffer",
         {{1, 0, 1, Bytes(4096, 'a')}},
         "!fonterror : short buf lenth"},
        {"Windows name beyond the buffer",
         {{3, 1, 1, Utf16Be(std::string(2048, 'a'))}},
         "!fonterror : short buf lenth"},
        {"Windows name whose narrow text overflows the buffer",
         {{3, 1, 1, Euros(1400)}},
         "!fonterror"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Family(NameTableFont(c.records)), c.expected) << c.what;
}

TEST_F(TrueTypeNames, OtherOutlineVersionsHaveNoName) {
    // An unexpected version number is no error: the name comes back empty although the file holds
    // a readable family record.
    EXPECT_EQ(Family(NameTableFont({{3, 1, 1, Utf16Be("Cff")}}, 0x4F54544F)), "");   // "OTTO"
    EXPECT_EQ(Family(NameTableFont({{3, 1, 1, Utf16Be("Apple")}}, 0x74727565)), ""); // "true"
    Bytes noName = NameTableFont({{3, 1, 1, Utf16Be("X")}});
    // The directory starts at byte 12 with 16 bytes per entry, so this renames the second entry
    // and leaves the file without a name table.
    noName.replace(12 + 16, 4, "post");
    EXPECT_EQ(Family(noName), "");
}

TEST_F(TrueTypeNames, LengthsBeyondTheTableOrFileAreRefused) {
    const Bytes good = NameTableFont({{3, 1, 1, Utf16Be("Good")}});
    // Overwrites a big-endian number in a copy of the good file, so each check below damages one
    // field and starts from intact bytes. With size 2 the shifts are 8 and then 0.
    auto patch = [&](std::size_t at, std::uint32_t v, int size) {
        Bytes f = good;
        for (int i = 0; i < size; ++i)
            f[at + i] = static_cast<char>(v >> (8 * (size - 1 - i)));
        return f;
    };
    // Directory entries keep the offset at +8 and the length at +12; name records keep the string
    // length at +8 and its offset at +10. These positions follow the layout NameTableFont writes,
    // so a change there has to be made here too.
    const std::size_t dir = 12 + 16;       // the name table's directory entry
    const std::size_t table = 12 + 32 + 4; // the name table
    const std::size_t record = table + 6;
    EXPECT_EQ(Family(patch(dir + 8, 100000, 4)), "!fonterror") << "table offset";
    EXPECT_EQ(Family(patch(dir + 12, 100000, 4)), "!fonterror") << "table length";
    // In 32 bits the table offset 48 plus 0xFFFFFFFF wraps round to 47, which would pass a simple
    // comparison with the file size.
    EXPECT_EQ(Family(patch(dir + 12, 0xFFFFFFFF, 4)), "!fonterror") << "length wraps";
    // 500 records need 6 + 12 * 500 = 6006 bytes in a table of 26. The first record is intact, yet
    // the count alone makes the file fail.
    EXPECT_EQ(Family(patch(table + 2, 500, 2)), "!fonterror") << "record count";
    EXPECT_EQ(Family(patch(table + 4, 60000, 2)), "!fonterror") << "storage offset";
    // "Good" takes 8 bytes in UTF-16 at the end of the table, so length 9, or offset 1 with length
    // 8, reaches one byte past it.
    EXPECT_EQ(Family(patch(record + 8, 9, 2)), "!fonterror") << "string length";
    EXPECT_EQ(Family(patch(record + 10, 1, 2)), "!fonterror") << "string offset";
    // Unlike the record count, an excessive table count is tolerated while the name entry is found
    // early. Once that entry is renamed, the search runs on past the end of the file and fails.
    Bytes directoryBeyond = patch(4, 60000, 2);
    EXPECT_EQ(Family(directoryBeyond), "Good") << "found before the directory's end";
    directoryBeyond.replace(dir, 4, "post");
    EXPECT_EQ(Family(directoryBeyond), "!fonterror") << "table count";
    EXPECT_EQ(Family(good), "Good");
}

TEST_F(TrueTypeNames, FilesCutAtEveryOffsetGiveNoName) {
    const Bytes good = NameTableFont({{1, 0, 1, "Mac"}, {3, 1, 1, Utf16Be("Good")}});
    // Even the longest cut must not yield "Mac", although that text is still intact: the directory
    // claims a name table of 41 bytes and only 40 remain.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string got = Family(good.substr(0, n));
        EXPECT_TRUE(got.empty() || got == "!fonterror") << n << ": " << got;
    }
}

TEST_F(TrueTypeNames, AMissingFileThrowsTheStreamError) {
    // A file that cannot be opened is reported by the stream's own exception, not by the font
    // error that Family catches.
    EXPECT_THROW(TQ_ReadTrueTypeFamilyName((home.root + "/none.ttf").c_str()),
                 VTools::EStreamExcept);
}

TEST(TrueTypeFamily, DejaVuSans) {
    EXPECT_EQ(TQ_ReadTrueTypeFamilyName(kDejaVu), "DejaVu Sans");
    TQ_C_String face;
    // This call gets a bare file name, so it has to locate the font itself, whereas the reader
    // above is given the full path.
    TQ_GetTrueTypeFaceName("DejaVuSans.ttf", face);
    EXPECT_STREQ(face.c_str(), "DejaVu Sans");
}

// Native outline records, as the outline call writes them.
Bytes Polygon(double x, double y,
              const std::vector<std::pair<int, std::vector<std::pair<double, double>>>>& curves) {
    // Coordinates are 16.16 fixed point: 5.5 becomes 5.5 * 65536 = 360448. Negative values pass
    // through a signed type first, because converting a negative double straight to unsigned is
    // undefined; -1.25 becomes 0xFFFEC000.
    Bytes body;
    for (const auto& [type, points] : curves) {
        U16(body, type);
        U16(body, static_cast<unsigned>(points.size()));
        for (auto [px, py] : points) {
            U32(body, static_cast<std::uint32_t>(static_cast<std::int32_t>(px * 65536)));
            U32(body, static_cast<std::uint32_t>(static_cast<std::int32_t>(py * 65536)));
        }
    }
    // The size at the front counts the 16-byte header as well as the records behind it. It is the
    // distance to the next polygon when several are joined.
    Bytes p;
    U32(p, static_cast<std::uint32_t>(16 + body.size()));
    U32(p, 24);
    U32(p, static_cast<std::uint32_t>(static_cast<std::int32_t>(x * 65536)));
    U32(p, static_cast<std::uint32_t>(static_cast<std::int32_t>(y * 65536)));
    return p + body;
}

TQ_C_Contours Parse(const Bytes& outline) {
    // The glyph is handed a pointer into outline, which stays alive until the contours have been
    // parsed.
    TQ_C_Glyph glyph;
    glyph.SetOutline(reinterpret_cast<const unsigned char*>(outline.data()),
                     static_cast<std::uint32_t>(outline.size()));
    TQ_C_Contours contours;
    glyph.ParseOutline(contours);
    return contours;
}

TEST(GlyphOutline, LinesAndTheClosingPoint) {
    TQ_C_Contours c = Parse(Polygon(1, 2, {{1, {{5, 2}, {5.5, -1.25}}}}));
    ASSERT_EQ(c.size(), 1u);
    // Start, two line points, and the start repeated to close the shape make 4.
    ASSERT_EQ(c[0].count, 4u);
    EXPECT_FLOAT_EQ(c[0].data[0].x, 1);
    EXPECT_FLOAT_EQ(c[0].data[2].x, 5.5f);
    EXPECT_FLOAT_EQ(c[0].data[2].y, -1.25f);
    EXPECT_FLOAT_EQ(c[0].data[3].x, 1);
    EXPECT_FLOAT_EQ(c[0].data[3].y, 2);
}

TEST(GlyphOutline, QuadraticSplinesInEightPieces) {
    // From (0,0) with controls (4,0), (4,4) and the end (0,4): two segments, the first ending
    // at the midpoint (4,2) of the two controls.
    TQ_C_Contours c = Parse(Polygon(0, 0, {{2, {{4, 0}, {4, 4}, {0, 4}}}}));
    ASSERT_EQ(c.size(), 1u);
    // One start, two segments of eight pieces, and the closing start. Point 8 ends the first
    // segment and point 16 the second; point 4 works out as (3, 0.5).
    ASSERT_EQ(c[0].count, 1u + 16u + 1u);
    // Point 4 is the middle of the first segment: (a + 2 ctrl + b) / 4.
    EXPECT_FLOAT_EQ(c[0].data[4].x, (0 + 8 + 4) / 4.0f);
    EXPECT_FLOAT_EQ(c[0].data[4].y, (0 + 0 + 2) / 4.0f);
    EXPECT_FLOAT_EQ(c[0].data[8].x, 4);
    EXPECT_FLOAT_EQ(c[0].data[8].y, 2);
    EXPECT_FLOAT_EQ(c[0].data[16].x, 0);
    EXPECT_FLOAT_EQ(c[0].data[16].y, 4);
}

TEST(GlyphOutline, CubicSplinesAreLeftOutAndPolygonsFollowEachOther) {
    Bytes two = Polygon(0, 0, {{3, {{1, 1}, {2, 1}, {3, 0}}}, {1, {{3, -1}}}}) +
                Polygon(10, 10, {{1, {{11, 10}}}});
    // The cubic record is passed over together with its end point (3, 0), so the line's point
    // follows the start directly. The second polygon is found through the first one's size.
    TQ_C_Contours c = Parse(two);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].count, 3u); // start, the line's point, start
    EXPECT_FLOAT_EQ(c[0].data[1].x, 3);
    EXPECT_FLOAT_EQ(c[0].data[1].y, -1);
    EXPECT_EQ(c[1].count, 3u);
    EXPECT_FLOAT_EQ(c[1].data[0].x, 10);
}

TEST(GlyphOutline, SizesBeyondTheOutlineStopTheWalk) {
    Bytes good = Polygon(0, 0, {{1, {{1, 0}, {1, 1}}}});
    Bytes bigPolygon = good;
    // Byte 0 is the low byte of the polygon size, raised from 36 to 200 in an outline of 36 bytes.
    bigPolygon[0] = static_cast<char>(200); // claims more than the outline holds
    EXPECT_TRUE(Parse(bigPolygon).empty());
    Bytes manyPoints = good;
    // Byte 18 follows the 16-byte header and the 2-byte record type. 90 points need 720 bytes, so
    // the record is dropped while the start point from the header remains.
    manyPoints[18] = static_cast<char>(90); // the record's point count
    TQ_C_Contours c = Parse(manyPoints);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].count, 2u); // start and the closing start only
    // 15 bytes are one short of a polygon header, so not even a start point can be read.
    EXPECT_TRUE(Parse(good.substr(0, 15)).empty());
    for (std::size_t n = 0; n <= good.size(); ++n)
        Parse(good.substr(0, n)); // never reads past the end (checked under AddressSanitizer)
    TQ_C_Glyph empty;
    TQ_C_Contours none;
    empty.ParseOutline(none);
    EXPECT_TRUE(none.empty());
}

// One font is loaded for the whole suite and shared by its tests, so a test must leave it
// unchanged. Tests that need other settings load a font of their own.
class DejaVuFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font = new TQ_C_TTFont;
        ASSERT_TRUE(font->Load("DejaVuSans.ttf", "DejaVu Sans", 0, 0, 0, 0, 0));
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    static TQ_C_TTFont* font;
};
TQ_C_TTFont* DejaVuFont::font = nullptr;

TEST_F(DejaVuFont, CachesItsWholeRangeFromTheSpace) {
    EXPECT_EQ(font->GetFontType(), TQ_C_IFont::FONT_TRUETYPE);
    EXPECT_EQ(font->GetFirstCached(), 32);
    EXPECT_EQ(font->GetLastCached(), 255); // the last character is read too
    // Both ends count: 255 - 32 + 1 = 224.
    EXPECT_EQ(font->GetGlyphCount(), 224u);
    ASSERT_NE(font->FindGlyph(255), nullptr);
    EXPECT_FALSE(font->FindGlyph(255)->contours.empty()); // y with diaeresis
    EXPECT_EQ(font->FindGlyph(31), nullptr);
}

TEST_F(DejaVuFont, MetricsInDeviceUnitsOf576Points) {
    // 576 points at 96 pixels per inch: 768 pixels to the em.
    EXPECT_NEAR(font->GetHeight(), 768.0 * 1556 / 2048, 1); // typographic ascent
    // The design grid has 2048 units to the em, so the depth is 768 * 492 / 2048 = 184.5, negative
    // because it lies below the baseline. Ascent and depth together make exactly 768; the line
    // spacing has to exceed that.
    EXPECT_NEAR(font->GetDepth(), -768.0 * 492 / 2048, 1);
    EXPECT_GT(font->GetLineSpacing(), 768);
    const TQ_C_GlyphEntry* space = font->FindGlyph(' ');
    ASSERT_NE(space, nullptr);
    // A space has no outline but is still cached, since its advance is what the blank width is
    // taken from.
    EXPECT_TRUE(space->contours.empty());
    EXPECT_GT(space->metrics.cellIncX, 0);
    EXPECT_EQ(font->GetBlankWidth(), space->metrics.cellIncX);
}

TEST_F(DejaVuFont, OutlinesAreClosedPolygonsOfTheGlyph) {
    const TQ_C_GlyphEntry* o = font->FindGlyph('o');
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->contours.size(), 2u); // outside and the counter
    const TQ_C_GlyphEntry* a = font->FindGlyph('A');
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->contours.size(), 2u);
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const TQ_C_Contour& c : a->contours) {
        ASSERT_GE(c.count, 4u);
        // The comparison is exact because the closing point repeats the start and is not
        // calculated again.
        EXPECT_EQ(c.data[0].x, c.data[c.count - 1].x);
        EXPECT_EQ(c.data[0].y, c.data[c.count - 1].y);
        for (std::uint32_t i = 0; i < c.count; ++i) {
            minX = std::min(minX, c.data[i].x);
            maxX = std::max(maxX, c.data[i].x);
            minY = std::min(minY, c.data[i].y);
            maxY = std::max(maxY, c.data[i].y);
        }
    }
    EXPECT_NEAR(minY, 0, 0.5);
    // 768 * 1493 / 2048 is about 559.9, lower than the ascent of 583.5 by which the font's height
    // is measured.
    EXPECT_NEAR(maxY, 768.0 * 1493 / 2048, 1); // the cap height
    EXPECT_NEAR(maxX - minX, a->metrics.blackBoxX, 1.5);
    EXPECT_GE(a->metrics.cellIncX, maxX);
}

TEST_F(DejaVuFont, CloneCopiesTheCache) {
    std::unique_ptr<TQ_C_IFont> copy(font->Clone());
    // Clone returns the interface type; the cast is valid because the copied font is a
    // TQ_C_TTFont.
    auto* tt = static_cast<TQ_C_TTFont*>(copy.get());
    EXPECT_EQ(tt->GetGlyphCount(), font->GetGlyphCount());
    ASSERT_NE(tt->FindGlyph('A'), nullptr);
    // Different addresses show that the clone has its own glyph entries, while the equal point
    // counts show the same content.
    EXPECT_NE(tt->FindGlyph('A'), font->FindGlyph('A'));
    EXPECT_EQ(tt->FindGlyph('A')->contours[0].count, font->FindGlyph('A')->contours[0].count);
    EXPECT_STREQ(copy->GetFileName().c_str(), "DejaVuSans.ttf");
}

TEST_F(DejaVuFont, BoldIsHeavier) {
    TQ_C_TTFont bold;
    ASSERT_TRUE(bold.Load("DejaVuSans.ttf", "DejaVu Sans", 1, 0, 0, 0, 0));
    EXPECT_EQ(bold.IsBold(), 1);
    // The l is a single upright stem, so its box width directly shows how thick the stroke is.
    EXPECT_GT(bold.FindGlyph('l')->metrics.blackBoxX, font->FindGlyph('l')->metrics.blackBoxX);
}

TEST_F(DejaVuFont, ARotatedGlyphTurnsItsOutline) {
    std::unique_ptr<CTrueTypeFace> face;
    CFontDescription d;
    d.height = -768;
    std::strcpy(d.faceName, "DejaVu Sans");
    face = CTrueTypeFace::Create(kDejaVu, d);
    ASSERT_TRUE(face);
    // The limits start inverted so that the first point replaces all four; width and height are
    // then the spans that remain.
    auto box = [](const TQ_C_Contours& contours, float& w, float& h) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const TQ_C_Contour& c : contours)
            for (std::uint32_t i = 0; i < c.count; ++i) {
                x0 = std::min(x0, c.data[i].x);
                x1 = std::max(x1, c.data[i].x);
                y0 = std::min(y0, c.data[i].y);
                y1 = std::max(y1, c.data[i].y);
            }
        w = x1 - x0;
        h = y1 - y0;
    };
    TQ_C_Glyph glyph;
    TQ_C_GlyphMetrics m;
    TQ_C_Contours upright, turned;
    ASSERT_TRUE(glyph.Read('I', *face, m, upright));
    // The angle is in radians, a quarter turn. It is set between two reads with the same glyph
    // object, so the rotation is the only thing that changes.
    glyph.rotation = 3.14159265358979 / 2;
    ASSERT_TRUE(glyph.Read('I', *face, m, turned));
    float w0, h0, w1, h1;
    box(upright, w0, h0);
    box(turned, w1, h1);
    EXPECT_GT(h0, 4 * w0);
    EXPECT_NEAR(w1, h0, 1.0);
    EXPECT_NEAR(h1, w0, 1.0);
    for (const TQ_C_Contour& c : turned)
        for (std::uint32_t i = 0; i < c.count; ++i)
            EXPECT_LE(c.data[i].x, 0.5f); // turned counter-clockwise, to the left of the origin
}

// DejaVu Sans with its character range rewritten in the OS/2 table.
Bytes WithCharacterRange(unsigned first, unsigned last) {
    Bytes f = ReadFile(kDejaVu);
    // The casts to unsigned char matter where char is signed: a byte above 127 would otherwise
    // turn negative and spoil the combined value.
    auto be16 = [&](std::size_t at) {
        return (static_cast<unsigned char>(f[at]) << 8) | static_cast<unsigned char>(f[at + 1]);
    };
    unsigned tables = be16(4);
    for (unsigned i = 0; i < tables; ++i) {
        std::size_t entry = 12 + 16 * i;
        if (f.compare(entry, 4, "OS/2") != 0)
            continue;
        // The table offset is a 32-bit number, read here as two 16-bit halves.
        std::size_t at = (static_cast<std::size_t>(be16(entry + 8)) << 16) | be16(entry + 10);
        // In the OS/2 table the first character code is at byte 64 and the last at byte 66, both
        // big-endian. Checksums are left as they were, and a font without this table comes back
        // unchanged.
        f[at + 64] = static_cast<char>(first >> 8);
        f[at + 65] = static_cast<char>(first);
        f[at + 66] = static_cast<char>(last >> 8);
        f[at + 67] = static_cast<char>(last);
    }
    return f;
}

TEST(TrueTypeRange, FromCode30ToTheLastCharacterIncluded) {
    ScopedTestHome home;
    std::string fonts = home.root + "/home/.local/share/fonts";
    ScopedTestHome::Run("mkdir -p '" + fonts + "'");
    // The copy goes into the font folder below the test home, where Load can find it by its bare
    // name.
    WriteFile(fonts + "/range.ttf", WithCharacterRange(0, 'z'));
    TQ_C_TTFont font;
    ASSERT_TRUE(font.Load("range.ttf", "DejaVu Sans", 0, 0, 0, 0, 0));
    // The file claims to start at 0, but caching starts no lower than 30. The upper end is taken
    // as stored and included: z has an outline, and the next code, {, has no entry.
    EXPECT_EQ(font.GetFirstCached(), 30);
    EXPECT_EQ(font.GetLastCached(), 'z');
    ASSERT_NE(font.FindGlyph('z'), nullptr);
    EXPECT_FALSE(font.FindGlyph('z')->contours.empty());
    EXPECT_EQ(font.FindGlyph('{'), nullptr);
}

class TrueTypeFactory : public ::testing::Test {
protected:
    TrueTypeFactory() {
        fonts = home.root + "/home/.local/share/fonts";
        ScopedTestHome::Run("mkdir -p '" + fonts + "'");
    }
    // The caller owns the result, which is null when no font could be made. Both folder arguments
    // are empty, so the file has to come from the font folder.
    std::unique_ptr<TQ_C_IFont> Create(const char* name) {
        return std::unique_ptr<TQ_C_IFont>(
            TQ_CreateFont(name, 0, 0, 0, 1, 0, "", "", nullptr, nullptr, 0));
    }
    ScopedTestHome home;
    std::string fonts;
};

TEST_F(TrueTypeFactory, CapitalExtensionStillNamesATtfFile) {
    WriteFile(fonts + "/KAVERO.TTF", ReadFile(kDejaVu));
    auto font = Create("KAVERO.TTF");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetFontType(), TQ_C_IFont::FONT_TRUETYPE);
    // The stored name keeps its capitals, but the extension comes back in lower case. NameEquals
    // ignores case, so the third spelling matches too.
    EXPECT_STREQ(font->GetFileName().c_str(), "KAVERO.ttf");
    EXPECT_TRUE(font->NameEquals("kavero.TTF"));
}

TEST_F(TrueTypeFactory, FontErrorsGiveNoFont) {
    WriteFile(fonts + "/enc.ttf", NameTableFont({{3, 2, 1, Utf16Be("X")}}));
    // The first check shows that this file really raises the font error, the second that the
    // factory turns it into a null font instead of passing it on.
    EXPECT_THROW(TQ_ReadTrueTypeFamilyName((fonts + "/enc.ttf").c_str()), TQ_CE_FontError);
    EXPECT_FALSE(Create("enc.ttf"));
    EXPECT_FALSE(Create("missing.ttf"));
    // A name table alone has no outlines to make a face of.
    WriteFile(fonts + "/names.ttf", NameTableFont({{3, 1, 1, Utf16Be("Names")}}));
    EXPECT_FALSE(Create("names.ttf"));
}

TEST_F(TrueTypeFactory, DamagedOutlineFilesDoNotCrash) {
    const Bytes whole = ReadFile(kDejaVu);
    // An unreadable font would come back empty, and whole.size() - 1 would then wrap round. The
    // limit also keeps the fixed cuts well inside the file.
    ASSERT_GT(whole.size(), 100000u);
    for (std::size_t n :
         {std::size_t(0), std::size_t(11), std::size_t(12), std::size_t(200), std::size_t(1000),
          std::size_t(5000), whole.size() / 3, whole.size() / 2, whole.size() - 1}) {
        // The cuts cover an empty file, one byte less than the 12-byte header, the header alone,
        // larger fragments, and a file lacking its last byte.
        WriteFile(fonts + "/cut.ttf", whole.substr(0, n));
        std::unique_ptr<TQ_C_IFont> font = Create("cut.ttf"); // null or a font: no crash
        (void)font;
    }
}

} // namespace
