// Section values of rectangles against hand-worked values, and the print table's cells.
#include "modules/statprofile/StatProfileFormulas.h"
#include "modules/statprofile/Tabelle.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

namespace {

struct Rect {
    double H, B, Ex, Ey;
};

struct Arrays {
    std::vector<double> H, B, Ex, Ey;
    explicit Arrays(std::initializer_list<Rect> rects) {
        for (const Rect& r : rects) {
            H.push_back(r.H);
            B.push_back(r.B);
            Ex.push_back(r.Ex);
            Ey.push_back(r.Ey);
        }
    }
};

struct Case {
    const char* name;
    std::initializer_list<Rect> rects;
    const wchar_t *A, *Sx, *Sy, *Ix, *Iy, *Wx, *Wy;
};

} // namespace

TEST(SectionValues, HandWorkedSectionsGiveTheirTexts) {
    SetDecimalSeparator(L'.');
    // Rectangle H 100, B 50: Ix = 50 * 100³ / 12, Iy = 100 * 50³ / 12, W = I / (h / 2).
    // Side by side: two 100 x 50 at x = 25 and 75 make a 100 x 100 square, centroid at x = 50.
    // T: flange 100 x 10 at y = 105 on a web 10 x 100 at y = 50; ys = 77.5 mm,
    // Ix = 8333.3 + 1000 * 27.5² + 833333.3 + 1000 * 27.5² mm⁴, fibre 77.5 mm below.
    const Case cases[] = {
        {"rectangle",
         {{100, 50, 0, 0}},
         L" 50.00 cm²",
         L" 0.00 cm",
         L" 0.00 cm",
         L" 416.67 cm^4",
         L" 104.17 cm^4",
         L" 83.33 cm³",
         L" 41.67 cm³"},
        {"side by side",
         {{100, 50, 25, 0}, {100, 50, 75, 0}},
         L" 100.00 cm²",
         L" 5.00 cm",
         L" 0.00 cm",
         L" 833.33 cm^4",
         L" 833.33 cm^4",
         L" 166.67 cm³",
         L" 166.67 cm³"},
        {"tee",
         {{10, 100, 0, 105}, {100, 10, 0, 50}},
         L" 20.00 cm²",
         L" 0.00 cm",
         L" 7.75 cm",
         L" 235.42 cm^4",
         L" 84.17 cm^4",
         L" 30.38 cm³",
         L" 16.83 cm³"},
        // Off the origin and with a negative centre the distances stay absolute.
        {"shifted",
         {{100, 50, -200, 300}},
         L" 50.00 cm²",
         L" -20.00 cm",
         L" 30.00 cm",
         L" 416.67 cm^4",
         L" 104.17 cm^4",
         L" 83.33 cm³",
         L" 41.67 cm³"},
    };
    for (const Case& c : cases) {
        Arrays a(c.rects);
        SectionValues v;
        ASSERT_TRUE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, int(a.H.size()), v)) << c.name;
        const SectionValueTexts t = FormatSectionValues(v);
        EXPECT_EQ(t.A, c.A) << c.name;
        EXPECT_EQ(t.Sx, c.Sx) << c.name;
        EXPECT_EQ(t.Sy, c.Sy) << c.name;
        EXPECT_EQ(t.Ix, c.Ix) << c.name;
        EXPECT_EQ(t.Iy, c.Iy) << c.name;
        EXPECT_EQ(t.Wx, c.Wx) << c.name;
        EXPECT_EQ(t.Wy, c.Wy) << c.name;
    }
}

TEST(SectionValues, OnlyTheFirstNRectanglesCountAndNoAreaGivesNoResult) {
    Arrays a({{100, 50, 0, 0}, {1000, 1000, 500, 500}});
    SectionValues v;
    ASSERT_TRUE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, 1, v));
    EXPECT_DOUBLE_EQ(v.A, 5000.0);
    EXPECT_FALSE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, 0, v));
    EXPECT_FALSE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, -3, v));
    // A count beyond the arrays reads only what they hold.
    ASSERT_TRUE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, 20, v));
    EXPECT_DOUBLE_EQ(v.A, 5000.0 + 1e6);
    // Degenerate rectangles: zero total area, no result at all.
    Arrays flat({{0, 50, 0, 0}, {100, 0, 10, 10}});
    EXPECT_FALSE(ComputeSectionValues(flat.H, flat.B, flat.Ex, flat.Ey, 2, v));
}

TEST(SectionValues, ADegenerateRectangleCountsForTheFibresAndAZeroFibreDistanceShowsADash) {
    SetDecimalSeparator(L'.');
    // A line of zero height 40 mm above the 100 x 50 rectangle pushes the outer fibre there.
    Arrays a({{100, 50, 0, 0}, {0, 50, 0, 90}});
    SectionValues v;
    ASSERT_TRUE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, 2, v));
    EXPECT_DOUBLE_EQ(v.eyMax, 90.0);
    EXPECT_EQ(FormatSectionValues(v).Wx, L" 46.30 cm³");
    // Nothing stands out of the centroid in y: no section modulus about x.
    SectionValues none;
    none.A = 100.0;
    none.Ix = 5.0;
    none.Iy = 5.0;
    none.exMax = 10.0;
    const SectionValueTexts t = FormatSectionValues(none);
    EXPECT_EQ(t.Wx, L" -");
    EXPECT_EQ(t.Wy, L" 5.00 cm³");
}

TEST(SectionValues, TheDecimalSeparatorIsTheProgramsOne) {
    SetDecimalSeparator(L',');
    Arrays a({{100, 50, 0, 0}});
    SectionValues v;
    ASSERT_TRUE(ComputeSectionValues(a.H, a.B, a.Ex, a.Ey, 1, v));
    EXPECT_EQ(FormatSectionValues(v).Ix, L" 416,67 cm^4");
    SetDecimalSeparator(L'.');
}

TEST(PrintTable, RowsNeedACellPerColumnAndCellsFormatTheirValue) {
    SetDecimalSeparator(L'.');
    CTabelle table;
    // Without columns a row is only counted.
    table.AddRow({});
    EXPECT_EQ(table.GetRowCount(), 1);
    table.SetColumns({{8, L"Fläche"}, {12, L"Höhe"}});
    EXPECT_EQ(table.GetRowCount(), 1);
    table.AddRow({CFeld::Integer(1, L"")});
    EXPECT_EQ(table.GetRowCount(), 1);
    table.AddRow({CFeld::Integer(1, L""), CFeld::Number(12.5, L"mm")});
    EXPECT_EQ(table.GetRowCount(), 2);
    ASSERT_EQ(table.GetCells().size(), 2u);
    EXPECT_EQ(table.GetCells()[0].GetText(), L"1 ");
    EXPECT_EQ(table.GetCells()[1].GetText(), L"12.5 mm");
    EXPECT_EQ(CFeld::Number(100.0, L"mm").GetText(), L"100 mm");
    EXPECT_EQ(CFeld::Number(0.000125, L"").GetText(), L"0.000125 ");
    // New columns drop the cells but keep the count.
    table.SetColumns({{8, L"A"}});
    EXPECT_TRUE(table.GetCells().empty());
    EXPECT_EQ(table.GetRowCount(), 2);
}
