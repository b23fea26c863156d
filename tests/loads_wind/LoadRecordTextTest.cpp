/*
 * Checks the texts made from a computed wind record: the governing load, coefficients, area
 * letters and zone widths. The record's kind steers them: 0 means nothing computed and gives
 * dashes, 1 is pressure and 2 suction. Each test starts from an initialised record and sets only
 * the fields it needs.
 */
#include "loads/LoadRecord.h"
#include "platform/Locale.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

namespace {

class LoadRecordText : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceModule();
        SetDecimalSeparator(L'.');
        InitLoadRecord(rec);
    }
    void TearDown() override { SetDecimalSeparator(L'.'); }
    CLoadRecord rec;
};

// The larger absolute value counts and the result is positive: 0.5 · 1.1 = 0.55, then 0.5 · |−1.3|
// = 0.65.
TEST_F(LoadRecordText, GoverningLoadTakesTheLargerMagnitude) {
    rec.kind = 2;
    rec.q = 0.5;
    rec.cpFirstStrip = 0.8;
    rec.cpSecondStrip = 1.1;
    EXPECT_DOUBLE_EQ(GetGoverningWindLoad(rec), 0.55);
    EXPECT_EQ(FormatLoadKNm2(rec), L" 0.55 kN/m²");
    rec.cpFirstStrip = -1.3;
    EXPECT_DOUBLE_EQ(GetGoverningWindLoad(rec), 0.65);
    SetDecimalSeparator(L',');
    EXPECT_EQ(FormatLoadKNm2(rec), L" 0,65 kN/m²");
}

// The kind decides, not the numbers: 0.8 is already stored while the dash is still shown.
TEST_F(LoadRecordText, CoefficientsAndAreasShowADashUntilComputed) {
    rec.cpFirstStrip = 0.8;
    rec.areaFirstStrip = 1;
    EXPECT_EQ(FormatNumberOrDash(rec), L"-");
    EXPECT_EQ(WindAreaLetter(rec, 0), L"-");
    rec.kind = 1;
    rec.cpSecondStrip = 1.234;
    EXPECT_EQ(FormatNumberOrDash(rec), L"0.80");
    EXPECT_EQ(FormatNumberOrDash2(rec), L"1.23");
}

TEST_F(LoadRecordText, AreaLettersAndTheirJoin) {
    rec.kind = 2;
    struct Case {
        uint32_t code;
        const wchar_t* letter;
    };
    // Code 5 is F and 6 is H; codes above that fall back to D.
    const Case cases[] = {{0, L"-"}, {1, L"A"}, {2, L"B"}, {3, L"C"}, {4, L"D"},
                          {5, L"F"}, {6, L"H"}, {7, L"D"}, {8, L"D"}, {12, L"D"}};
    for (const Case& c : cases) {
        rec.areaSecondStrip = c.code;
        EXPECT_EQ(WindAreaLetter(rec, 1), c.letter) << c.code;
    }
    rec.areaFirstStrip = 1;
    rec.areaSecondStrip = 2;
    // The second argument picks the strip, and the third appends the other strip's area.
    EXPECT_EQ(FormatWindAreas(rec, 0, 1), L"A / B");
    EXPECT_EQ(FormatWindAreas(rec, 0, 0), L"A");
    EXPECT_EQ(FormatWindAreas(rec, 1, 0), L"B");
    // Code 7 has the letter D on its own but is written as an angle in the joined text.
    rec.areaSecondStrip = 7;
    EXPECT_EQ(FormatWindAreas(rec, 1, 0), L"Alpha 0°");
}

// Pressure has the single zone D whatever widths are stored. Suction lists only widths above 0, so
// A disappears once it is 0. Area code 8 in the first strip, used for a round plan, has no zones
// to list.
TEST_F(LoadRecordText, ZoneWidthsByKind) {
    rec.zoneWidthA = 2.0;
    rec.zoneWidthB = 8.0;
    EXPECT_EQ(FormatZoneWidths(rec), L"-");
    rec.kind = 1;
    EXPECT_EQ(FormatZoneWidths(rec), L"D");
    rec.kind = 2;
    EXPECT_EQ(FormatZoneWidths(rec), L"A: 2.00 m; B: 8.00 m");
    rec.zoneWidthA = 0.0;
    rec.zoneWidthC = 12.5;
    EXPECT_EQ(FormatZoneWidths(rec), L"B: 8.00 m; C: 12.50 m");
    rec.areaFirstStrip = 8;
    EXPECT_EQ(FormatZoneWidths(rec), L"-");
}

} // namespace
