// The delivered vector font "txt.shx".
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/fonts/TQ_VecFont.h"

#include "FontFiles.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the delivered font from the program folder and checks its header values, the outlines of
// its characters and its refusal when cut short. The delivered file is only read; the cutting test
// writes its shortened copies under its own test home. Coordinates are in font units with the
// baseline at y = 0, so the height of 6 and the depth of 2 span y = -2 to 6.
const std::string kTxt = std::string(KV_PROGRAM_DIR) + "/fonts/txt.shx";

TEST(TxtFont, LoadsAsAShapeFile) {
    TQ_C_VecFont font;
    ASSERT_TRUE(font.Load(kTxt.c_str(), "", 0, 0, 0, 0, 0));
    EXPECT_EQ(font.GetKind(), TQ_C_VecFont::KIND_SHAPES);
    EXPECT_STREQ(font.GetFontName().c_str(), "txt");
    EXPECT_EQ(font.GetHeight(), 6);
    EXPECT_EQ(font.GetDepth(), 2);
    EXPECT_TRUE(font.NameEquals("TXT.SHX"));
    EXPECT_NE(font.FindShape(10), nullptr);
    EXPECT_NE(font.FindShape(32), nullptr);
}

// Every printable character is drawn, inside the body of the font, and moves the pen on
// along the baseline.
TEST(TxtFont, EveryPrintableCharacterIsDrawn) {
    TQ_C_VecFont font;
    ASSERT_TRUE(font.Load(kTxt.c_str(), "", 0, 0, 0, 0, 0));
    // Starts at 33 because the space, 32, has nothing to draw and would fail the element count.
    for (int c = 33; c <= 126; ++c) {
        const TQ_C_ShapeBytes* def = font.FindShape(static_cast<std::uint16_t>(c));
        ASSERT_NE(def, nullptr) << char(c);
        TQ_C_PolyCurve curves;
        TQ_C_Vec3 end;
        TQ_C_Extent extent;
        TQ_C_VecFont::ShapeToCurves(*def, curves, end, extent, false, false, 1.0);
        EXPECT_GT(curves.GetElementCount(), 0u) << char(c);
        curves.AddToExtent(extent);
        ASSERT_TRUE(extent.valid) << char(c);
        EXPECT_GE(extent.min.x, -1e-9) << char(c);
        EXPECT_LE(extent.max.x, end.x + 1e-9) << char(c);
        EXPECT_GE(extent.min.y, -2 - 1e-9) << char(c);
        // Half a unit above the height of 6 is allowed here; the flat capitals are held to exactly
        // 6 in the next test.
        EXPECT_LE(extent.max.y, 6.5 + 1e-9) << char(c);
        EXPECT_GT(end.x, extent.max.x) << char(c) << ": no room before the next character";
        EXPECT_NEAR(end.y, 0, 1e-9) << char(c);
    }
}

TEST(TxtFont, CapitalsReachTheFontHeight) {
    TQ_C_VecFont font;
    ASSERT_TRUE(font.Load(kTxt.c_str(), "", 0, 0, 0, 0, 0));
    for (char c : std::string("ABEHMTXZ")) {
        TQ_C_Extent e = TQ_C_VecFont::GetShapeExtent(*font.FindShape(c), false);
        EXPECT_NEAR(e.max.y, 6, 1e-9) << c;
        EXPECT_NEAR(e.min.y, 0, 1e-9) << c;
    }
    TQ_C_Extent g = TQ_C_VecFont::GetShapeExtent(*font.FindShape('g'), false);
    EXPECT_NEAR(g.min.y, -2, 1e-9);
}

TEST(TxtFont, CutAtEveryOffsetItIsRefused) {
    ScopedTestHome home;
    const fonttest::Bytes whole = fonttest::ReadFile(kTxt);
    // Without this check an unreadable or nearly empty file would let the loop below pass after
    // few or no rounds.
    ASSERT_GT(whole.size(), 1000u);
    const std::string cut = home.root + "/txt.shx";
    for (std::size_t n = 0; n < whole.size(); ++n) {
        fonttest::WriteFile(cut, whole.substr(0, n));
        TQ_C_VecFont font;
        ASSERT_FALSE(font.Load(cut.c_str(), "", 0, 0, 0, 0, 0)) << n;
        EXPECT_EQ(font.GetShapeCount(), 0u);
    }
}

} // namespace
