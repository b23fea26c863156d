/*
 * Checks the ground snow load model against worked values and its handling of typed input. The
 * model works on a value object handed over by pointer through Attach, so the tests set the value
 * directly, call the model and read the result from either side. Mode 0 computes the load from
 * zone and altitude, mode 1 uses the typed load, and the mode also decides which entry is
 * validated. Resource texts and the decimal separator are shared state and are set before each
 * test.
 */
#include "core/Helpers.h"
#include "loads/SchneelastModell.h"
#include "loads/SnowValue.h"
#include "platform/Locale.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

namespace {

// The value is declared before the model, so it is destroyed after the model that points to it.
class SnowModel : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResourceModule();
        SetDecimalSeparator(L'.');
        model.Attach(&value, 0);
    }
    // One test switches to the comma; the separator is global and would otherwise leak into the
    // next test.
    void TearDown() override { SetDecimalSeparator(L'.'); }

    CSnowValue value;
    CSchneelastModell model;
};

// DIN 1055-5: s_k = base + a · ((A + 140) / 760)², 1a and 2a times 1.25, at least the
// zone's minimum.
TEST_F(SnowModel, GroundSnowLoadByZoneAndAltitude) {
    struct Case {
        int zone;
        double altitude, expected;
    };
    // Codes 0 to 4 are zones 1, 1a, 2, 2a and 3: codes 1 and 3 use the constants of 0 and 2 with
    // the factor 1.25. Their minima are the rounded 0.81 and 1.06; 1.25 · 0.65 = 0.8125 would miss
    // the tolerance. Codes outside the range give 0, not a minimum.
    const Case cases[] = {
        {2, 0, 0.85},                            // 0.25 + 1.91 · 0.0339 = 0.315 < 0.85
        {2, 1000, 4.5475},                       // x = 1.5: 0.25 + 1.91 · 2.25
        {1, 620, 1.375},                         // x = 1: (0.19 + 0.91) · 1.25
        {4, 500, 2.37360111},                    // x = 16/19: 0.31 + 2.91 · 256/361
        {0, 0, 0.65},         {0, 1000, 2.2375}, // 0.19 + 0.91 · 2.25
        {1, 0, 0.81},         {3, 0, 1.06},      {3, 1000, 5.684375}, // (0.25 + 1.91 · 2.25) · 1.25
        {4, 0, 1.10},         {0, 400, 0.65}, // x = 0.7105: 0.649 stays below the minimum
        {0, 420, 0.68407202},                 // x = 14/19: 0.19 + 0.91 · 196/361
        {5, 500, 0.0},        {-1, 500, 0.0},
    };
    for (const Case& c : cases) {
        value.SetZone(c.zone);
        value.SetAltitude(c.altitude);
        // The worked values carry eight decimals.
        EXPECT_NEAR(model.CalcSchneelastBoden(), c.expected, 1e-8)
            << "zone " << c.zone << " at " << c.altitude;
    }
}

// By the formula zone code 4 at 1000 m would give 0.31 + 2.91 · 2.25 = 6.8575, so 0.3 shows that
// neither formula nor minimum is applied.
TEST_F(SnowModel, TypedLoadIsUsedUnchangedInModeOne) {
    value.SetZone(4);
    value.SetAltitude(1000);
    value.SetTypedLoad(0.3);
    value.SetMode(1);
    EXPECT_EQ(model.CalcSchneelastBoden(), 0.3); // below every zone minimum
    EXPECT_FALSE(model.IsZoneMode());
}

// The factor counts in zone mode only, where its check box is shown.
TEST_F(SnowModel, LowlandFactor) {
    EXPECT_EQ(model.GetTiefebeneFaktor(), 1.0);
    model.SetLowland(true);
    EXPECT_TRUE(value.GetLowland());
    EXPECT_EQ(model.GetTiefebeneFaktor(), 2.3);
    // Changing the mode masks the factor but keeps the flag, so going back to zone mode would find
    // it still set.
    model.SetMode(1);
    EXPECT_EQ(model.GetTiefebeneFaktor(), 1.0) << "a flag left in a typed value";
    EXPECT_TRUE(value.GetLowland());
    CSnowValue other;
    other.SetLowland(true);
    model.Attach(&other, 1);
    EXPECT_EQ(model.GetTiefebeneFaktor(), 1.0) << "typed only";
}

// The second argument of Attach writes mode 1 into the attached value itself, and the restriction
// lasts only until the next Attach.
TEST_F(SnowModel, AttachWithTypedOnlyForcesModeOne) {
    CSnowValue other;
    ASSERT_EQ(other.GetMode(), 0);
    model.Attach(&other, 1);
    EXPECT_EQ(other.GetMode(), 1);
    EXPECT_FALSE(model.IsZoneChoiceAllowed());
    model.Attach(&value, 0);
    EXPECT_EQ(value.GetMode(), 0);
    EXPECT_TRUE(model.IsZoneChoiceAllowed());
    // Writes go to the value attached last.
    model.SetZone(3);
    EXPECT_EQ(value.GetZone(), 3);
}

TEST_F(SnowModel, AltitudeEntry) {
    struct Case {
        const wchar_t* text;
        bool ok;
        unsigned errorId;
        double stored;
    };
    // Both ends of 0 to 1500 are allowed. The comma is accepted although the separator is a point.
    // Text that is no number, the empty one included, gets a different message from a number out
    // of range.
    const Case cases[] = {
        {L"0", true, 0, 0.0},          {L"1500", true, 0, 1500.0}, {L"620,5", true, 0, 620.5},
        {L"1500.01", false, 61467, 0}, {L"-1", false, 61467, 0},   {L"abc", false, 61447, 0},
        {L"", false, 61447, 0},
    };
    for (const Case& c : cases) {
        // 123 is set anew for each case, so a refused entry that still wrote something would show.
        value.SetAltitude(123.0);
        std::wstring error;
        EXPECT_EQ(model.SetAltitudeText(c.text, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value.GetAltitude(), c.stored) << c.text;
        } else {
            EXPECT_EQ(error, LoadResString(c.errorId)) << c.text;
            EXPECT_EQ(value.GetAltitude(), 123.0) << c.text;
        }
    }
    // The loop compares two loaded texts and would not notice wrong wording; this line pins it.
    EXPECT_EQ(LoadResString(61467), L"Eine Berechnung ist nur möglich im Bereich 0 bis 1500 m!");
}

TEST_F(SnowModel, TypedLoadEntry) {
    value.SetMode(1);
    struct Case {
        const wchar_t* text;
        bool ok;
        unsigned errorId;
    };
    const Case cases[] = {{L"0", true, 0},          {L"10", true, 0},        {L"2.5", true, 0},
                          {L"10.01", false, 61468}, {L"-0.1", false, 61468}, {L"x", false, 61447}};
    for (const Case& c : cases) {
        std::wstring error;
        EXPECT_EQ(model.SetTypedLoadText(c.text, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(error, LoadResString(c.errorId)) << c.text;
        }
    }
    // 2.5 is the last accepted entry of the table; the three refused ones after it left it in
    // place.
    EXPECT_EQ(value.GetTypedLoad(), 2.5);
}

// An entry that does not belong to the current mode returns true without parsing, so a leftover
// text there cannot block the user.
TEST_F(SnowModel, EachEntryIsCheckedOnlyInItsMode) {
    std::wstring error;
    // Zone mode: the typed load is not looked at.
    EXPECT_TRUE(model.SetTypedLoadText(L"no number", error));
    EXPECT_TRUE(error.empty());
    // Typed mode: the altitude is not looked at, and stays.
    value.SetAltitude(300);
    value.SetMode(1);
    EXPECT_TRUE(model.SetAltitudeText(L"no number", error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(value.GetAltitude(), 300.0);
}

TEST_F(SnowModel, TextsWithTwoDecimals) {
    value.SetAltitude(620);
    // 1.376 becomes 1.38, so the text is rounded, not cut off.
    value.SetTypedLoad(1.376);
    EXPECT_EQ(model.GetAltitudeText(), L"620.00");
    EXPECT_EQ(model.GetTypedLoadText(), L"1.38");
    // The separator is read when the text is made, so no new Attach is needed.
    SetDecimalSeparator(L',');
    EXPECT_EQ(model.GetAltitudeText(), L"620,00");
}

} // namespace
