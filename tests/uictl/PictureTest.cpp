// Drawing of decoded pictures: the bitmap's two drawing paths, its palettes, and the profile
// record's fitted picture on screen and on a printed page.
#include "core/WinBmpEx.h"
#include "data/tools/PngWriter.h"
#include "database/KaveroDataRecord.h"
#include "platform/ui/testing/PageDC.h"
#include "platform/ui/UserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// 2 x 2 pixels: red, green / blue, white.
CWinBmpEx Quadrants() {
    // Four different colours make any flip or swap of rows and columns visible in a sample, which
    // a single colour would hide.
    CWinBmpEx b;
    b.Create(2, 2, 24);
    b.SetPixelRGB(0, 0, kRed);
    b.SetPixelRGB(1, 0, kGreen);
    b.SetPixelRGB(0, 1, kBlue);
    b.SetPixelRGB(1, 1, kWhite);
    return b;
}

// A memory context over a grey bitmap (the context goes first, as it holds the bitmap).
struct Canvas {
    // Members are destroyed in reverse order of declaration, so exchanging these two lines would
    // delete the bitmap while it is still selected into the context.
    CBitmap bitmap;
    CDC dc;
    Canvas(int w, int h) {
        // Called by each canvas itself, so a test needs no fixture to have the drawing layer ready
        // before the first context is created.
        InitUserInterface();
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        dc.SelectObject(&bitmap);
        // Grey is not among the colours the tests paint with, so a pixel that is still grey was
        // not touched.
        dc.FillSolidRect(0, 0, w, h, kGrey);
    }
};

// The smallest rectangle holding every pixel that differs from the background.
RECT PaintedBox(int w, int h, COLORREF background, const std::function<COLORREF(int, int)>& at) {
    // Starts inside out, with left and top at the far edge and right and bottom at 0, so the first
    // differing pixel sets all four sides. If none differs, the result stays w,h-0,0, and a right
    // side of 0 tells the caller that nothing was painted.
    RECT r{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != background) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                // Right and bottom lie one past the last painted pixel, as usual for a RECT:
                // painted columns 5 and 6 give left 5 and right 7.
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// RECT has no comparison or printing of its own for EXPECT_EQ; as text, a failure reads like
// "60,95-160,145".
std::string Str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// A picture of one colour with PNG's RGB or indexed encoding.
std::vector<uint8_t> SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool indexed) {
    PngImage img;
    img.width = w;
    img.height = h;
    // In PNG, colour type 2 stores red, green and blue for each pixel and type 3 an index into a
    // palette.
    img.colorType = indexed ? 3 : 2;
    if (indexed)
        img.palette = {{0, 0, 0}, {r, g, b}};
    for (int y = 0; y < h; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < w; ++x) {
            if (indexed) {
                // Index 1 is the wanted colour. Entry 0 is black, so a decoder that lost the
                // indexes would show up as a wrong colour.
                row.push_back(1);
            } else {
                row.push_back(r);
                row.push_back(g);
                row.push_back(b);
            }
        }
        img.rows.push_back(row);
    }
    return EncodePng(img);
}

} // namespace

TEST(WinBmpEx, BothPathsScaleTheSourceIntoTheDestination) {
    struct Case {
        const char* name;
        // Chooses the path: -1 draws directly, 0 goes through the copy, and another value such as
        // COLORONCOLOR goes through the copy with that stretch mode.
        int stretchMode;
        // Tell whether the rectangle is passed at all; when false, DrawToDC gets a null pointer
        // and has to find its own default.
        bool hasDest, hasSource;
        RECT dest, source;
        // Samples: point and the colour expected there.
        std::vector<std::pair<POINT, COLORREF>> samples;
    };
    // In the first case 2 x 2 pixels fill 8 x 8, so each source pixel covers 4 x 4: red takes
    // columns 10 to 13 and rows 5 to 8, green starts at column 14 and blue at row 9. The samples
    // sit on both sides of such borders, and the grey ones just outside the destination. Source
    // rectangles exclude their right and bottom sides too: {1, 0, 2, 2} is the right column, one
    // pixel wide, and stretched to 3 x 6 its white half begins at row 3.
    const Case cases[] = {
        {"copy path, whole bitmap scaled by 4",
         0,
         true,
         false,
         {10, 5, 18, 13},
         {},
         {{{10, 5}, kRed},
          {{13, 8}, kRed},
          {{14, 5}, kGreen},
          {{17, 8}, kGreen},
          {{10, 9}, kBlue},
          {{17, 12}, kWhite},
          {{9, 5}, kGrey},
          {{18, 12}, kGrey},
          {{17, 13}, kGrey}}},
        {"direct path, same destination",
         -1,
         true,
         false,
         {10, 5, 18, 13},
         {},
         {{{10, 5}, kRed},
          {{17, 8}, kGreen},
          {{10, 12}, kBlue},
          {{17, 12}, kWhite},
          {{18, 5}, kGrey}}},
        {"copy path with its own stretch mode",
         COLORONCOLOR,
         true,
         false,
         {0, 0, 4, 2},
         {},
         {{{0, 0}, kRed}, {{1, 0}, kRed}, {{2, 0}, kGreen}, {{0, 1}, kBlue}, {{3, 1}, kWhite}}},
        {"right column stretched, copy path",
         0,
         true,
         true,
         {0, 0, 3, 6},
         {1, 0, 2, 2},
         {{{0, 0}, kGreen}, {{2, 2}, kGreen}, {{0, 3}, kWhite}, {{2, 5}, kWhite}, {{3, 0}, kGrey}}},
        {"bottom row stretched, direct path: the source counts from the top",
         -1,
         true,
         true,
         {0, 0, 6, 2},
         {0, 1, 2, 2},
         {{{0, 0}, kBlue}, {{2, 1}, kBlue}, {{3, 0}, kWhite}, {{5, 1}, kWhite}, {{0, 2}, kGrey}}},
        {"no rectangles: 1:1 at the origin",
         -1,
         false,
         false,
         {},
         {},
         {{{0, 0}, kRed}, {{1, 1}, kWhite}, {{2, 0}, kGrey}, {{0, 2}, kGrey}}},
        {"source only: the destination is the source",
         0,
         false,
         true,
         {},
         {1, 1, 2, 2},
         {{{1, 1}, kWhite}, {{0, 0}, kGrey}, {{1, 0}, kGrey}, {{0, 1}, kGrey}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so that paint left by one case cannot satisfy or spoil the
        // samples of the next.
        Canvas canvas(24, 16);
        CWinBmpEx bmp = Quadrants();
        // Drawing may set a stretch mode of its own for the blit, but the caller's context has to
        // come back with the mode it had.
        const int modeBefore = canvas.dc.GetStretchBltMode();
        EXPECT_TRUE(bmp.DrawToDC(&canvas.dc, c.hasDest ? &c.dest : nullptr,
                                 c.hasSource ? &c.source : nullptr, nullptr, FALSE, c.stretchMode,
                                 SRCCOPY));
        EXPECT_EQ(canvas.dc.GetStretchBltMode(), modeBefore);
        for (const auto& [p, colour] : c.samples) {
            SCOPED_TRACE("at " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_EQ(canvas.dc.GetPixel(p.x, p.y), colour);
        }
    }
}

TEST(WinBmpEx, TheCopyPathUsesTheRasterOperationTheOverridesCopyPlainly) {
    Canvas inverted(8, 8);
    // Exclusive or needs a known background. On white it inverts the source, so a plain copy and
    // an inverted one cannot be confused.
    inverted.dc.FillSolidRect(0, 0, 8, 8, kWhite);
    CWinBmpEx bmp = Quadrants();
    RECT dest{0, 0, 2, 2};
    ASSERT_TRUE(bmp.DrawToDC(&inverted.dc, &dest, nullptr, nullptr, FALSE, 0, SRCINVERT));
    EXPECT_EQ(inverted.dc.GetPixel(0, 0), RGB(0, 255, 255)); // red on white, exclusive or
    // White combined with white by exclusive or gives black.
    EXPECT_EQ(inverted.dc.GetPixel(1, 1), kBlack);

    Canvas plain(8, 8);
    plain.dc.FillSolidRect(0, 0, 8, 8, kWhite);
    bmp.Draw(&plain.dc, 3, 2, SRCINVERT);
    // The same SRCINVERT was passed to Draw, yet red arrives as red and not as 0,255,255: this
    // override copies whatever operation it is given.
    EXPECT_EQ(plain.dc.GetPixel(3, 2), kRed);
    EXPECT_EQ(plain.dc.GetPixel(4, 3), kWhite);
    EXPECT_EQ(plain.dc.GetPixel(2, 2), kWhite);
    EXPECT_TRUE(bmp.IsDrawingOpen());
}

// Draws with each override on its own grey canvas and compares the box of painted pixels, which
// checks position and size together.
TEST(WinBmpEx, OverridesDrawAtTheirDestinations) {
    CWinBmpEx bmp = Quadrants();
    struct Case {
        const char* name;
        std::function<void(CDC*)> draw;
        RECT box;
    };
    // The factor case works out as 2 * 2.7 = 5.4, cut to 5, so from 1,2 the box reaches to 6,7.
    // The overload with two whole numbers takes width and height instead: 6 x 2 from 3,3 ends at
    // 9,5. The top row is 2 x 1 pixels and lands at 7,1 to 9,2.
    const Case cases[] = {
        {"draw at a point", [&](CDC* dc) { bmp.Draw(dc, 5, 4); }, {5, 4, 7, 6}},
        {"stretch by a factor, truncated",
         [&](CDC* dc) { bmp.StretchDraw(dc, 1, 2, 2.7); },
         {1, 2, 6, 7}},
        {"stretch to a size", [&](CDC* dc) { bmp.StretchDraw(dc, 3, 3, 6, 2); }, {3, 3, 9, 5}},
        {"extract of the top row",
         [&](CDC* dc) {
             EXPECT_TRUE(bmp.DrawExtract(dc, POINT{7, 1}, RECT{0, 0, 2, 1}));
         },
         {7, 1, 9, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12, 10);
        c.draw(&canvas.dc);
        RECT box =
            PaintedBox(12, 10, kGrey, [&](int x, int y) { return canvas.dc.GetPixel(x, y); });
        EXPECT_EQ(Str(box), Str(c.box));
    }
}

TEST(WinBmpEx, PaletteComesFromTheColourTableOrTheHalftoneSet) {
    Canvas canvas(4, 4);
    // Kept for comparison after each drawing: whichever palette is used, the context must end up
    // with the one it had before.
    CPalette* before = canvas.dc.GetCurrentPalette();

    CWinBmpEx rgb = Quadrants();
    ASSERT_TRUE(rgb.DrawToDC(&canvas.dc, nullptr, nullptr, nullptr, FALSE, 0, SRCCOPY));
    ASSERT_NE(rgb.GetOwnPalette(), nullptr);
    // A 24-bit bitmap has no colour table to build a palette from, so the halftone set steps in.
    EXPECT_TRUE(rgb.GetOwnPalette()->IsHalftone());
    EXPECT_EQ(canvas.dc.GetCurrentPalette(), before);

    CWinBmpEx indexed;
    indexed.Create(2, 1, 4);
    indexed.SetPaletteEntry(0, 10, 20, 30);
    indexed.SetPaletteEntry(15, 200, 100, 50);
    // With 4 bits to a pixel, one byte holds two pixels and the high half is the left one.
    indexed.GetLine(0)[0] = 0x0F; // pixel 0: entry 0, pixel 1: entry 15
    // GetLine gives direct access to the row's bytes, so the bitmap is told of the write before it
    // is drawn.
    indexed.Changed();
    ASSERT_TRUE(indexed.DrawToDC(&canvas.dc, nullptr, nullptr, nullptr, TRUE, -1, SRCCOPY));
    CPalette* own = indexed.GetOwnPalette();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsHalftone());
    // Four bits address 16 colours, so the palette has 16 entries although two were set.
    ASSERT_EQ(own->GetEntryCount(), 16);
    PALETTEENTRY e[16];
    own->GetPaletteEntries(0, 16, e);
    EXPECT_EQ(RGB(e[15].peRed, e[15].peGreen, e[15].peBlue), RGB(200, 100, 50));
    EXPECT_EQ(e[15].peFlags, 0);
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(canvas.dc.GetPixel(1, 0), RGB(200, 100, 50));
    EXPECT_EQ(canvas.dc.GetCurrentPalette(), before);

    // A palette of the caller's is used instead; the bitmap makes none of its own.
    CWinBmpEx other = Quadrants();
    CPalette given;
    given.CreateHalftonePalette(&canvas.dc);
    ASSERT_TRUE(other.DrawToDC(&canvas.dc, nullptr, nullptr, &given, FALSE, 0, SRCCOPY));
    // A null pointer here shows that no palette was built; the first bitmap in this test, drawn
    // without a given palette, did get one.
    EXPECT_EQ(other.GetOwnPalette(), nullptr);
    EXPECT_EQ(canvas.dc.GetCurrentPalette(), before);
}

TEST(WinBmpEx, AnEmptyBitmapDrawsNothing) {
    Canvas canvas(4, 4);
    CWinBmpEx empty;
    EXPECT_FALSE(empty.DrawToDC(&canvas.dc, nullptr, nullptr, nullptr, FALSE, 0, SRCCOPY));
    // With neither pixels nor a context the answer is still a plain false.
    EXPECT_FALSE(empty.DrawToDC(nullptr, nullptr, nullptr, nullptr, FALSE, -1, SRCCOPY));
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), kGrey);
}

// The picture of 100 x 50 fits into the target of 200 x 200 and keeps its size. Centring gives
// left 10 + (200 - 100) / 2 = 60 and top 20 + (200 - 50) / 2 = 95, hence the box 60,95 to 160,145.
TEST(ProfilePicture, FitsOnScreenUnscaledAndCentred) {
    CKaveroDataRecord r;
    r.SetImage(SolidPng(100, 50, 200, 0, 0, false));
    Canvas canvas(240, 240);
    ASSERT_TRUE(r.DrawImage(&canvas.dc, RECT{10, 20, 210, 220}));
    RECT box = PaintedBox(240, 240, kGrey, [&](int x, int y) { return canvas.dc.GetPixel(x, y); });
    EXPECT_EQ(Str(box), Str(RECT{60, 95, 160, 145}));
    EXPECT_EQ(canvas.dc.GetPixel(100, 120), RGB(200, 0, 0));
}

// One factor serves both directions, the smaller of the two ratios, so the picture keeps its
// proportions. Printing: 200 / 100 = 2 and 200 / 50 = 4, so 2 applies, the size is 200 x 100 and
// the top 20 + (200 - 100) / 2 = 70. On screen: 150 / 100 = 1.5 and 40 / 50 = 0.8, so 0.8 applies,
// the size is 80 x 40 and the left side (150 - 80) / 2 = 35.
TEST(ProfilePicture, IsFittedWhenPrintingOrTooLarge) {
    CKaveroDataRecord r;
    r.SetImage(SolidPng(100, 50, 0, 0, 200, false));
    {
        SCOPED_TRACE("printing: the width fills the target");
        kvtest::PageDC page(240, 240);
        ASSERT_TRUE(r.DrawImage(&page, RECT{10, 20, 210, 220}));
        // The page starts out white, unlike the grey canvas, so white is the background to compare
        // with.
        RECT box = PaintedBox(240, 240, kWhite, [&](int x, int y) { return page.Pixel(x, y); });
        EXPECT_EQ(Str(box), Str(RECT{10, 70, 210, 170}));
        EXPECT_EQ(page.Pixel(110, 120), RGB(0, 0, 200));
    }
    {
        SCOPED_TRACE("on screen, target too low: the height fills it");
        Canvas canvas(160, 60);
        ASSERT_TRUE(r.DrawImage(&canvas.dc, RECT{0, 0, 150, 40}));
        RECT box =
            PaintedBox(160, 60, kGrey, [&](int x, int y) { return canvas.dc.GetPixel(x, y); });
        EXPECT_EQ(Str(box), Str(RECT{35, 0, 115, 40}));
    }
}

TEST(ProfilePicture, IndexedPicturesKeepTheirColours) {
    CKaveroDataRecord r;
    r.SetImage(SolidPng(8, 4, 30, 160, 90, true));
    Canvas canvas(20, 20);
    ASSERT_TRUE(r.DrawImage(&canvas.dc, RECT{0, 0, 20, 20}));
    // The picture of 8 x 4 is centred in 20 x 20, so its first pixel is at (20 - 8) / 2 = 6 and
    // (20 - 4) / 2 = 8. The point one column further left is already outside.
    EXPECT_EQ(canvas.dc.GetPixel(6, 8), RGB(30, 160, 90));
    EXPECT_EQ(canvas.dc.GetPixel(5, 8), kGrey);
}

TEST(ProfilePicture, NothingIsDrawnWithoutAPictureOrPlace) {
    Canvas canvas(40, 40);
    CKaveroDataRecord none;
    EXPECT_FALSE(none.DrawImage(&canvas.dc, RECT{0, 0, 40, 40}));

    CKaveroDataRecord broken;
    // The data begins like a PNG and breaks off inside its first chunk, so there is something
    // stored but nothing that can be decoded.
    broken.SetImage({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1});
    EXPECT_FALSE(broken.DrawImage(&canvas.dc, RECT{0, 0, 40, 40}));

    CKaveroDataRecord good;
    // A black picture, so that even a single pixel drawn by mistake would stand out from the grey.
    good.SetImage(SolidPng(10, 10, 0, 0, 0, false));
    EXPECT_FALSE(good.DrawImage(&canvas.dc, RECT{5, 5, 5, 30}));   // no width
    EXPECT_FALSE(good.DrawImage(&canvas.dc, RECT{5, 30, 30, 10})); // upside down
    EXPECT_FALSE(good.DrawImage(nullptr, RECT{0, 0, 40, 40}));

    RECT box = PaintedBox(40, 40, kGrey, [&](int x, int y) { return canvas.dc.GetPixel(x, y); });
    // One look at the end covers all the refused calls, as they share the canvas. PaintedBox
    // leaves right at 0 when it meets no foreign pixel.
    EXPECT_EQ(box.right, 0) << "something was drawn: " << Str(box);
}

TEST(DialogFonts, AverageWidthIsMeasuredNotTakenFromTheFontFile) {
    for (const wchar_t* face : {L"MS Sans Serif", L"Tahoma", L"Arial"}) {
        SCOPED_TRACE(CString(face).GetString());
        Canvas canvas(10, 10);
        CFont font;
        // CreatePointFont counts in tenths of a point, so 80 asks for 8 points.
        ASSERT_TRUE(font.CreatePointFont(80, face, &canvas.dc));
        canvas.dc.SelectObject(&font);
        TEXTMETRIC tm{};
        ASSERT_TRUE(canvas.dc.GetTextMetrics(&tm));
        // The bounds are wide on purpose: the fonts differ from one another, and the test has to
        // catch a width that is far off, not a pixel of difference.
        EXPECT_GE(tm.tmAveCharWidth, 3);
        EXPECT_LE(tm.tmAveCharWidth, 10);

        // A font of a given character width is as wide as asked, not squeezed.
        CFont narrow;
        ASSERT_TRUE(
            narrow.CreateFont(-11, 5, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face));
        canvas.dc.SelectObject(&narrow);
        const CSize extent = canvas.dc.GetTextExtent(CString(L"Pfostenprofil"));
        // The text has 13 characters of 5 pixels on average, 65 in all. Allowed are 70 to 140
        // percent of that, in whole numbers 45 to 91, because the real letters are narrower or
        // wider than the average.
        EXPECT_GE(extent.cx, 13 * 5 * 7 / 10);
        EXPECT_LE(extent.cx, 13 * 5 * 14 / 10);
    }
}

TEST(StretchModes, ShrinkingKeepsTheThinLinesOfADrawing) {
    // 8 x 8 pixels: one line across at row 3 and one down at column 6, in the ink colour.
    auto drawing = [](COLORREF paper, COLORREF ink) {
        CWinBmpEx b;
        b.Create(8, 8, 24);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                b.SetPixelRGB(x, y, (y == 3 || x == 6) ? ink : paper);
        return b;
    };
    struct Case {
        const char* name;
        int mode;
        bool direct;
        COLORREF paper, ink;
    };
    // Halving the size merges two source pixels in each direction into one. BLACKONWHITE combines
    // them with "and", so black survives, and WHITEONBLACK with "or", so white survives; the ink
    // has to be chosen to suit the mode.
    const Case cases[] = {
        {"black on white, copy path", BLACKONWHITE, false, kWhite, kBlack},
        {"black on white, direct path", BLACKONWHITE, true, kWhite, kBlack},
        {"white on black", WHITEONBLACK, false, kBlack, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(4, 4);
        // The mode is set on the context, because the 0 or -1 handed to DrawToDC chooses the path
        // and brings no stretch mode of its own.
        canvas.dc.SetStretchBltMode(c.mode);
        CWinBmpEx b = drawing(c.paper, c.ink);
        RECT dest{0, 0, 4, 4};
        ASSERT_TRUE(
            b.DrawToDC(&canvas.dc, &dest, nullptr, nullptr, FALSE, c.direct ? -1 : 0, SRCCOPY));
        // Source rows 2 and 3 become row 1, and source columns 6 and 7 become column 3, so both
        // lines must run through the whole small picture.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(canvas.dc.GetPixel(i, 1), c.ink) << "row 1, column " << i;
            EXPECT_EQ(canvas.dc.GetPixel(3, i), c.ink) << "column 3, row " << i;
        }
        EXPECT_EQ(canvas.dc.GetPixel(0, 0), c.paper);
        // This pixel is made of source columns 2 and 3 in rows 6 and 7, where neither line passes,
        // so the paper has to stay clean.
        EXPECT_EQ(canvas.dc.GetPixel(1, 3), c.paper);
    }
}
