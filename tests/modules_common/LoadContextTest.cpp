// The load contexts of the roof and two-span pages and the glass-load record.
#include "core/Werkstoff.h"
#include "loads/SchneelastModell.h"
#include "modules/common/DachLastModell.h"
#include "modules/common/ZweifeldAuflagerBilder.h"
#include "platform/ui/DC.h"
#include "steel/GlaslastParameter.h"
#include "tests/loads_wind/LoadDataFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tests how the roof and two-span contexts turn attached load data into values and texts, and
// checks the glass point-load term against hand calculations. Snow builds a snow value in which
// mode 0 means by zone and mode 1 means typed. A model is attached to load data and, for roofs, to
// a snow value; its getters then answer from these, and after Detach they fall back to neutral
// results. The tests also make sure that asking leaves the position's snow value unchanged. The
// material is a global singleton that the last test has to put back.
CSnowValue Snow(int zone, double altitude, double typed, int mode, bool lowland) {
    CSnowValue s;
    s.SetZone(zone);
    s.SetAltitude(altitude);
    s.SetTypedLoad(typed);
    s.SetMode(mode);
    s.SetLowland(lowland);
    return s;
}

TEST(DachLastModell, GermanSnowByZoneHasItsZoneLabelAndTheLowlandFactor) {
    // Zone 2 at 300 m: 0.25 + 1.91 · ((300 + 140) / 760)² = 0.890 kN/m² (minimum 0.85).
    const la::CLastDat load = GermanHolder(GermanSite{});
    // The typed 0.7 differs from the zone result 0.89, so a model that took the wrong source would
    // be noticed.
    const CSnowValue snow = Snow(2, 300, 0.7, 0, true);
    CDachLastModell model;
    model.Attach(&load, &snow);
    EXPECT_NEAR(model.GetSchneelastBoden(), 0.8902, 1e-4);
    EXPECT_EQ(model.GetSchneelastBodenText(), L"0.89");
    EXPECT_EQ(model.GetSchneelastzonenText(), L"SLZ 2");
    EXPECT_DOUBLE_EQ(model.GetTiefebeneFaktor(), 2.3);
    EXPECT_EQ(model.GetCountry(), la::kCountryDE);

    // The index is a list position, not the zone number: index 1 is zone 1a and index 4 is zone 3.
    struct Zone {
        int index;
        const wchar_t* label;
    } zones[] = {{0, L"SLZ 1"}, {1, L"SLZ 1a"}, {2, L"SLZ 2"}, {3, L"SLZ 2a"}, {4, L"SLZ 3"}};
    for (const Zone& z : zones) {
        const CSnowValue s = Snow(z.index, 0, 0, 0, false);
        model.Attach(&load, &s);
        EXPECT_EQ(model.GetSchneelastzonenText(), z.label);
        EXPECT_DOUBLE_EQ(model.GetTiefebeneFaktor(), 1.0);
    }
    // A typed value replaces the zone calculation and leaves the zone label empty.
    const CSnowValue typed = Snow(2, 300, 1.35, 1, false);
    model.Attach(&load, &typed);
    EXPECT_DOUBLE_EQ(model.GetSchneelastBoden(), 1.35);
    EXPECT_EQ(model.GetSchneelastzonenText(), L"");
}

TEST(DachLastModell, OutsideGermanyTheTypedValueCountsAndThePositionsSnowValueStaysAsItIs) {
    const la::CLastDat load = DutchHolder(DutchSite{});
    CSnowValue snow = Snow(2, 300, 0.7, 0, false);
    // The snow dialog's model points elsewhere and must stay there.
    CSnowValue dialogValue;
    CSchneelastModell::Instance().Attach(&dialogValue, 0);
    CDachLastModell model;
    model.Attach(&load, &snow);
    EXPECT_DOUBLE_EQ(model.GetSchneelastBoden(), 0.7);
    EXPECT_EQ(model.GetSchneelastBodenText(), L"0.70");
    EXPECT_EQ(model.GetSchneelastzonenText(), L"");
    // Outside Germany the model works with a value switched to typed mode, while the position's
    // own value keeps mode 0. Writing the switch back would alter the user's saved choice.
    EXPECT_EQ(model.GetEffectiveSnowValue().GetMode(), 1);
    EXPECT_EQ(snow.GetMode(), 0);
    EXPECT_TRUE(snow.IsEqual(Snow(2, 300, 0.7, 0, false)));
    // The roof model must not redirect the shared snow model, which the snow dialog may be using
    // at the same time.
    EXPECT_EQ(CSchneelastModell::Instance().GetValue(), &dialogValue);
    EXPECT_EQ(model.GetCountry(), la::kCountryNL);
}

// A lowland flag counts only where the user sees it: a German snow value by zone. Neither a
// typed value nor a Dutch or British position gets the factor 2.3, and the position's own
// value is not changed by asking.
TEST(DachLastModell, TheLowlandFactorCountsOnlyForAGermanValueByZone) {
    struct Case {
        const char* name;
        la::CLastDat load;
        int mode;
        double factor;
    };
    const Case cases[] = {
        {"German, by zone", GermanHolder(GermanSite{}), 0, 2.3},
        {"German, typed", GermanHolder(GermanSite{}), 1, 1.0},
        {"Dutch, by zone", DutchHolder(DutchSite{}), 0, 1.0},
        {"Dutch, typed", DutchHolder(DutchSite{}), 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lowland flag is set in every case, so only the country and the mode decide between
        // 2.3 and 1.0.
        const CSnowValue snow = Snow(2, 300, 0.7, c.mode, true);
        CDachLastModell model;
        model.Attach(&c.load, &snow);
        EXPECT_DOUBLE_EQ(model.GetTiefebeneFaktor(), c.factor);
        EXPECT_TRUE(snow.IsEqual(Snow(2, 300, 0.7, c.mode, true)));
    }
}

TEST(DachLastModell, VelocityPressureAndTextsComeFromTheAttachedLoadData) {
    const la::CLastDat entered = SpecifiedHolder(0.65, 1.2);
    CDachLastModell model;
    // Without a snow value the ground load reads 0 and the zone label is empty, but the wind
    // values still work.
    model.Attach(&entered, nullptr);
    EXPECT_DOUBLE_EQ(model.GetVelocityPressure(), 0.65);
    EXPECT_EQ(model.GetVelocityPressureText(), L"0.65");
    EXPECT_DOUBLE_EQ(model.GetSchneelastBoden(), 0.0);
    EXPECT_EQ(model.GetSchneelastzonenText(), L"");

    const la::CLastDat german = GermanHolder(GermanSite{});
    model.Attach(&german, nullptr);
    EXPECT_EQ(model.GetWindZoneText(), CString(german.GetData()->GetWindZoneText()));
    EXPECT_FALSE(model.GetWindZoneText().IsEmpty());
    EXPECT_GT(model.GetVelocityPressure(), 0.0);

    // After Detach the getters can still be called; the country then reads as Germany.
    model.Detach();
    EXPECT_DOUBLE_EQ(model.GetVelocityPressure(), 0.0);
    EXPECT_EQ(model.GetHeightText(), L"");
    EXPECT_EQ(model.GetCountry(), la::kCountryDE);
}

// A width counts only above 1e-6: exactly 1e-6 gives the empty picture, 1.1e-6 a strip. Side 1 and
// side 2 are decided independently.
TEST(ZweifeldAuflagerBilder, ASideWithoutWidthShowsTheEmptyPicture) {
    CZweifeldAuflagerBilder pictures;
    const la::CLastDat load = SpecifiedHolder(0.5, 1.0, la::kCountryNL);
    pictures.LoadBitmaps(&load);
    struct Case {
        double w1, w2;
        UINT side1, side2;
    } cases[] = {
        {0.0, 1.2, IDB_LOAD_AREA_NONE, IDB_LOAD_AREA_STRIP_RIGHT},
        {1e-6, -1e-6, IDB_LOAD_AREA_NONE, IDB_LOAD_AREA_NONE},
        {2.0, 3.0, IDB_LOAD_AREA_STRIP_LEFT, IDB_LOAD_AREA_STRIP_RIGHT},
        {1.1e-6, 0.0, IDB_LOAD_AREA_STRIP_LEFT, IDB_LOAD_AREA_NONE},
    };
    for (const Case& c : cases) {
        pictures.SetWidths(c.w1, c.w2);
        EXPECT_EQ(pictures.GetBitmapIdSide1(), c.side1) << c.w1;
        EXPECT_EQ(pictures.GetBitmapIdSide2(), c.side2) << c.w2;
    }
    // The pictures: white without a field, a grey strip touching the post's side.
    pictures.SetWidths(0.0, 1.0);
    CBitmap empty, right;
    ASSERT_TRUE(empty.CreateFromHandle(pictures.GetBitmapSide1()));
    ASSERT_TRUE(right.CreateFromHandle(pictures.GetBitmapSide2()));
    EXPECT_EQ(empty.GetSize(), CSize(30, 45));
    // The mask drops the top byte, so only the colour is compared.
    EXPECT_EQ(empty.GetPixel(15, 22) & 0xFFFFFF, RGB(255, 255, 255));
    // Side 2 lies to the right of the post, so its strip is at the left edge of the 30 pixel wide
    // picture (x = 5), and x = 25 stays white. Side 1 is the mirror image.
    EXPECT_EQ(right.GetPixel(5, 22) & 0xFFFFFF, RGB(176, 176, 176));
    EXPECT_EQ(right.GetPixel(25, 22) & 0xFFFFFF, RGB(255, 255, 255));
    pictures.SetWidths(1.0, 0.0);
    CBitmap left;
    ASSERT_TRUE(left.CreateFromHandle(pictures.GetBitmapSide1()));
    EXPECT_EQ(left.GetPixel(25, 22) & 0xFFFFFF, RGB(176, 176, 176));
    EXPECT_EQ(left.GetPixel(5, 22) & 0xFFFFFF, RGB(255, 255, 255));

    EXPECT_DOUBLE_EQ(pictures.GetVelocityPressure(), 0.5);
    EXPECT_EQ(pictures.GetVelocityPressureText(), L"0.50");
    EXPECT_EQ(pictures.GetCountry(), la::kCountryNL);
    pictures.Detach();
    EXPECT_DOUBLE_EQ(pictures.GetVelocityPressure(), 0.0);
    EXPECT_EQ(pictures.GetDimensionsText(), L"");
}

TEST(GlaslastParameter, PointLoadTermByHand) {
    // Equals 1e6 / (24 · 7000 · 0.4) = 14.88, with f in centimetres; the records hold f in metres,
    // as 0.004.
    const double K7000 = 1250.0 / 84.0; // E 7000 kN/cm², f 4 mm
    struct Case {
        const char* what;
        GlaslastParameter p;
        double E, term;
    } cases[] = {
        {"aluminium", {0.004, 0.5, 2.0, 1.0, 1.0, 1.0}, 7000, 11 * 0.5 * K7000},
        {"cross glass carrier", {0.004, 0.5, 2.0, 1.0, 1.0, 0.8}, 7000, 0.8 * 11 * 0.5 * K7000},
        {"pitch 60 degrees",
         {0.004, 0.5, 2.0, 1.0, std::sin(60 * 0.0174532925), 1.0},
         7000,
         std::sin(60 * 0.0174532925) * 11 * 0.5 * K7000},
        {"steel", {0.004, 0.5, 2.0, 1.0, 1.0, 1.0}, 21000, 11 * 0.5 * 1250.0 / 252.0},
        {"two loads of 1.5 kN",
         {0.004, 0.3, 2.5, 1.5, 1.0, 1.0},
         7000,
         (18.75 - 0.36) * 1.5 * 0.3 * K7000},
        {"blocks at l·√3/2", {0.004, std::sqrt(3.0), 2.0, 1.0, 1.0, 1.0}, 7000, 0.0},
        {"blocks beyond it", {0.004, 1.8, 2.0, 1.0, 1.0, 1.0}, 7000, -0.96 * 1.8 * K7000},
        {"not filled", {}, 7000, 0.0},
    };
    // The term is psi · sinAlpha · (3 · l² - 4 · a²) · P · a · K. For aluminium, 3 · 4 - 4 · 0.25
    // = 11, and 11 · 0.5 · 14.88 = 81.85. It reaches zero at a = l · √3/2 and turns negative
    // beyond, without being clipped.
    for (const Case& c : cases)
        EXPECT_NEAR(PointLoadTerm(c.p, c.E), c.term, 1e-9) << c.what;
    EXPECT_NEAR(PointLoadTerm(cases[0].p, 7000), 81.845238, 1e-6);
    // A limit f of 0 gives 0 instead of a division by zero, which also keeps an unfilled record at
    // 0.
    EXPECT_DOUBLE_EQ(GlaslastFactorK(7000, 0.0), 0.0);

    // The record's own term takes E of the current material.
    CWerkstoff::GetInstance().SetTyp(0);
    EXPECT_NEAR(cases[0].p.PointLoadTerm(), 81.845238, 1e-6);
    CWerkstoff::GetInstance().SetTyp(1);
    // E of steel is three times that of aluminium, 21000 against 7000, so the term falls to a
    // third.
    EXPECT_NEAR(cases[0].p.PointLoadTerm(), 81.845238 / 3, 1e-6);
    // The material is shared by the whole program, so it is set back to type 0 for later tests.
    CWerkstoff::GetInstance().SetTyp(0);
    const GlaslastParameter empty;
    // As a factor, psi has to start at 1; a default of 0 would wipe out the term of a record that
    // leaves it unset.
    EXPECT_EQ(empty.psi, 1.0);
    EXPECT_EQ(empty.f + empty.a + empty.l + empty.P + empty.sinAlpha, 0.0);
}

} // namespace
