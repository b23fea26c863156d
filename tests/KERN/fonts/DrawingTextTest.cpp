// Fonts in the drawing kernel: the default text style's txt.shx, and lines of text in each
// kind of font drawn as entities and rendered into a device-independent bitmap.
#include "DrawingFixture.h"
#include "FontFiles.h"
#include "tests/support/TestEnv.h"

#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"
#include "KERN/drawing/TQ_TabTextStyle.h"
#include "KERN/fonts/TQ_FontFactory.h"
#include "KERN/fonts/TQ_FontText.h"
#include "KERN/fonts/TQ_IFont.h"
#include "KERN/render/TQ_Dib.h"
#include "KERN/render/TQ_GdiDevice.h"
#include "data/tools/PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

using namespace fonttest;
using draw_test::MakeArc;
using draw_test::MakeLine;

namespace {

// The real font of the program, used where a test needs a complete file.
const std::string kTxt = std::string(KV_PROGRAM_DIR) + "/fonts/txt.shx";
const std::string kPictures = KV_FONT_PICTURES;

// The drawing's file-resolution callback: proposes the path held by the context.
int Propose(const char*, int, char* buffer, void* context) {
    // The context must point to a std::string that outlives the call. Shorter paths are padded
    // with zeros up to 259 characters.
    std::strncpy(buffer, static_cast<const std::string*>(context)->c_str(), 259);
    return 0;
}

const TQ_C_TabTextStyle* Standard(const TQ_C_Drawing& d) {
    return d.CurrentTextStyle();
}

TEST(DrawingFonts, TheDefaultStyleLoadsTxtShx) {
    // Declared before the drawing, since the callback gets its address while the drawing builds
    // its default style.
    std::string path = kTxt;
    TQ_C_Drawing d(Propose, &path);
    const TQ_C_TabTextStyle* standard = Standard(d);
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(standard->font, nullptr);
    ASSERT_EQ(d.Fonts().size(), 1u);
    EXPECT_EQ(standard->font, d.Fonts()[0]); // the drawing's own copy
    EXPECT_EQ(standard->font->GetFontType(), TQ_C_IFont::FONT_VECTOR);
    EXPECT_TRUE(standard->font->NameEquals("TXT.SHX"));
    EXPECT_EQ(standard->font->GetHeight(), 6);
}

// A font that cannot be loaded must not stop the drawing from being built: the text style is
// there, but its font is null and the font list stays empty.
TEST(DrawingFonts, ADamagedOrMissingFontLeavesTheStyleWithout) {
    ScopedTestHome home;
    const Bytes whole = ReadFile(kTxt);
    for (std::string path : {home.root + "/cut.shx", home.root + "/none.shx"}) {
        // Half of a genuine file, so it opens but ends too early. The second path names a file
        // that is never written, which covers the missing font.
        WriteFile(home.root + "/cut.shx", whole.substr(0, whole.size() / 2));
        TQ_C_Drawing d(Propose, &path);
        ASSERT_NE(Standard(d), nullptr) << path;
        EXPECT_EQ(Standard(d)->font, nullptr) << path;
        EXPECT_TRUE(d.Fonts().empty()) << path;
        EXPECT_EQ(d.TextStyles().size(), 1u);
    }
}

// The curves of a text as line and arc entities of the drawing.
void AddText(TQ_C_Drawing& d, const TQ_C_IFont* font, const char* text, double height,
             const TQ_C_Vec3& at) {
    // TQ_TextToCurves collects the strokes of the whole text first; each element then becomes an
    // entity. A null font yields no elements, so nothing is added.
    TQ_C_PolyCurve curves;
    TQ_TextToCurves(font, text, height, at, curves);
    for (unsigned i = 0; i < curves.GetElementCount(); ++i) {
        const TQ_C_Curve* c = curves.GetElement(i);
        // Arcs stay arcs. Any other element is reduced to the straight line between its end
        // points, so a curved element of another type would lose its bend.
        if (c->GetType() == TQ_C_Curve::TYPE_ARC) {
            const auto* a = static_cast<const TQ_C_Arc*>(c);
            d.AddEntity(MakeArc(d, a->centre, a->radius, a->GetStartAngle(), a->GetEndAngle()));
        } else {
            d.AddEntity(MakeLine(d, c->GetStartPoint(), c->GetEndPoint()));
        }
    }
}

// Renders the drawing into a bitmap of the given size over the window given, saves it as a
// PNG to look at and answers the number of pixels that are not background.
int Render(TQ_C_Drawing& d, double x0, double y0, double x1, double y1, int width, int height,
           const char* name) {
    TQ_C_RenderView view(&d, 0);
    // Height, aspect and centre together describe the window. For 0, 0 to 120, 28 the height is
    // 28, the aspect 120 / 28 and the centre (60, 14). The bitmap should have the same
    // proportions, as 1200 by 280 does.
    view.Vport().viewHeight = y1 - y0;
    view.Vport().aspect = (x1 - x0) / (y1 - y0);
    view.Vport().viewCentre.Set((x0 + x1) / 2, (y0 + y1) / 2, 0);
    // Comes after the viewport fields are set and before the device draws, so that the view works
    // with the new window.
    view.Update();
    TQ_C_GdiDevice device(&d, &view);
    TQ_C_Dib dib;
    // An ASSERT cannot be used in a function that returns a value, so a failure is only recorded
    // here and the check below leaves with 0.
    EXPECT_TRUE(device.RenderToDib(dib, width, height, RGB(255, 255, 255)));
    if (!dib.IsValid())
        return 0;
    PngImage img;
    img.width = dib.Width();
    img.height = dib.Height();
    // Colour type 2 in PNG is plain RGB, matching the three bytes pushed for each pixel.
    img.colorType = 2;
    int ink = 0;
    for (int y = 0; y < img.height; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < img.width; ++x) {
            COLORREF c = dib.GetPixel(x, y);
            // The comparison adds 1 for any pixel that is not exactly white, so faintly tinted
            // edge pixels count too.
            ink += c != RGB(255, 255, 255);
            row.push_back(GetRValue(c));
            row.push_back(GetGValue(c));
            row.push_back(GetBValue(c));
        }
        img.rows.push_back(row);
    }
    // An ofstream does not create folders, and opening a file in a missing one would fail without
    // a message.
    ScopedTestHome::Run("mkdir -p '" + kPictures + "'");
    std::vector<std::uint8_t> png = EncodePng(img);
    // Binary mode keeps bytes that look like line ends from being translated, which would ruin the
    // PNG.
    std::ofstream(kPictures + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return ink;
}

TEST(DrawingFonts, ALineOfTextInEachKindOfFont) {
    ScopedTestHome home;
    std::string path = kTxt;
    TQ_C_Drawing d(Propose, &path);
    ASSERT_NE(Standard(d)->font, nullptr);
    AddText(d, Standard(d)->font, "Kavero 2.50 m: Pfosten (txt.shx)", 4, TQ_C_Vec3(2, 20, 0));

    std::unique_ptr<TQ_C_IFont> dejavu(
        TQ_CreateFont("DejaVuSans.ttf", 0, 0, 0, 1, 0, "", "", nullptr, nullptr, 0));
    ASSERT_TRUE(dejavu);
    // Text is drawn with the pointer AddFont returns, the drawing's font, and not with the one
    // created here.
    const TQ_C_IFont* tt = d.AddFont(*dejavu);
    ASSERT_NE(tt, nullptr);
    AddText(d, tt, "Kavero 2,50 m \xC3\xA4\xC3\xB6\xC3\xBC (DejaVu Sans)", 4, TQ_C_Vec3(2, 12, 0));

    // A unifont and a bigfont of boxes: two-byte characters of either kind.
    Bytes box = Raw({0x40, 0x44, 0x48, 0x4C, 2, 0x60, 0});
    Bytes cross = Raw({0x42, 2, 0x48, 1, 0x4E, 2, 0x20, 0});
    // The length is given because the string contains a zero byte, at which a conversion from a
    // plain literal would stop. The two shapes are filed under the code points U+00C4 and U+20AC.
    WriteFile(home.root + "/uni.shx", Unifont(std::string("u\0", 2), Raw({4, 0, 0, 0, 0}),
                                              {{0xC4, "", box}, {0x20AC, "", cross}}));
    // Byte 0x81 opens a two-byte character, so 0x8141 is one shape, while 65, the letter A, is a
    // shape of its own.
    WriteFile(home.root + "/big.shx", Bigfont({{0x81, 0x81}}, "b", Raw({4, 0, 0, 0}),
                                              {{0x8141, "", cross}, {65, "", box}}));
    std::string folder = home.root + "/";
    std::unique_ptr<TQ_C_IFont> uni(
        TQ_CreateFont("uni.shx", 0, 0, 0, 1, 0, folder.c_str(), "", nullptr, nullptr, 0));
    std::unique_ptr<TQ_C_IFont> big(
        TQ_CreateFont("big.shx", 0, 0, 0, 1, 0, folder.c_str(), "", nullptr, nullptr, 0));
    ASSERT_TRUE(uni);
    ASSERT_TRUE(big);
    // UTF-8 for U+00C4, U+20AC, U+00C4, which draws box, cross, box.
    AddText(d, d.AddFont(*uni), "\xC3\x84\xE2\x82\xAC\xC3\x84", 4, TQ_C_Vec3(2, 4, 0));
    // The literal is split because an A right after \x41 would be read as a further hex digit. The
    // byte 0x41 is also the letter A, but after 0x81 it must be taken as a second byte, so the
    // text is box, cross, box.
    AddText(d, d.AddFont(*big),
            "A\x81\x41"
            "A",
            4, TQ_C_Vec3(40, 4, 0));
    // txt.shx, the TrueType font, the unifont and the bigfont.
    EXPECT_EQ(d.Fonts().size(), 4u);

    // Ten pixels to a drawing unit. The bound of 3000 is under one percent of the 336000 pixels:
    // it proves that something was drawn without fixing an exact count.
    int ink = Render(d, 0, 0, 120, 28, 1200, 280, "drawing-text.png");
    EXPECT_GT(ink, 3000);
}

TEST(DrawingFonts, ATextWithoutAFontDrawsNothing) {
    TQ_C_Drawing d; // no txt.shx beside the test program, no callback
    ASSERT_EQ(Standard(d)->font, nullptr);
    AddText(d, Standard(d)->font, "Kavero", 4, TQ_C_Vec3(2, 4, 0));
    EXPECT_TRUE(d.Entities().empty());
    // The whole picture must be background, so the view may not draw anything of its own either.
    EXPECT_EQ(Render(d, 0, 0, 40, 10, 200, 50, "drawing-no-font.png"), 0);
}

} // namespace
