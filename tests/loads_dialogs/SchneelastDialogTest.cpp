// The snow dialog driven by the scripted user: zone and altitude with the lowland flag, the
// typed ground snow load, the refusals, and the typed-only input of non-German positions.
#include "LoadDialogTestSupport.h"

#include "loads/dialogs/Lastannahmen.h"
#include "loads/LastDat.h"
#include "loads/SchneelastModell.h"
#include "loads/SnowValue.h"
#include "platform/ui/testing/ScriptedUser.h"

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Dialog and control numbers as the scripts use them. They must agree with the dialog template;
// the zone buttons 1252 to 1256 appear as plain numbers and stand for the stored zones 0 to 4.
constexpr int kDialog = 271;
constexpr int kZones = 1263, kTyped = 1264;
constexpr int kAltitude = 1257, kTypedLoad = 1260, kLowland = 1320;
constexpr int kMap = 1259, kPostalCode = 1156;
const wchar_t* const kInvalid = L"Ungültiger Wert!";
const wchar_t* const kAltitudeRange = L"Eine Berechnung ist nur möglich im Bereich 0 bis 1500 m!";
const wchar_t* const kLoadRange = L"Der zulässige Wertebereich beträgt 0.0 bis 10 kN / m²";

// A load set holding only the defaults of the country. The snow dialog takes from it whether zones
// may be chosen.
la::CLastDat Position(UINT country) {
    la::CLastDat h;
    h.Reset(country);
    return h;
}

class Schneelast : public LoadDialogTest {};

// Follows one entry from the default state through the confirmed value to the computed ground
// load. The script is recorded here and played inside RunSchneelast.
TEST_F(Schneelast, ZoneAltitudeAndLowlandOfAGermanPosition) {
    CSnowValue value;
    ScriptedUser user;
    user.In(kDialog)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Schneelast"));
            EXPECT_TRUE(v.Enabled(kZones));
            EXPECT_TRUE(v.Checked(kZones));
            EXPECT_TRUE(v.Checked(1254)) << "zone 2 by default";
            EXPECT_EQ(v.Text(kAltitude), CString(L"0.00"));
            for (int id : {1252, kMap, kAltitude, kLowland, kPostalCode})
                EXPECT_TRUE(v.Visible(id)) << id;
            // Zones and typed load exclude each other on screen, so the field of the other mode
            // must be hidden.
            EXPECT_FALSE(v.Visible(kTypedLoad));
        })
        .Click(1253)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1253));
            EXPECT_FALSE(v.Checked(1254));
        })
        .Click(kLowland)
        .Type(kAltitude, L"620")
        .PressEnter();
    // A marker, to show that a successful run leaves the message alone.
    std::wstring err = L"untouched";
    EXPECT_TRUE(RunSchneelast(value, Position(la::kCountryDE), err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(err, L"untouched");
    EXPECT_EQ(value.GetMode(), 0);
    // Button 1253 is the second of the row beginning at 1252, hence stored zone 1, which is called
    // 1a.
    EXPECT_EQ(value.GetZone(), 1);
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 620.0);
    EXPECT_TRUE(value.GetLowland());
    // Zone 1a at 620 m: (0.19 + 0.91) · 1.25.
    CSchneelastModell model;
    model.Attach(&value, 0);
    // At 620 m the term (620 + 140) / 760 is exactly 1, so zone 1 gives 0.19 + 0.91 = 1.1, and the
    // factor 1.25 of zone 1a makes it 1.375.
    EXPECT_NEAR(model.CalcSchneelastBoden(), 1.375, 1e-12);
    EXPECT_DOUBLE_EQ(model.GetTiefebeneFaktor(), 2.3);
    // The dialog works with the shared instance, not with the local model above. It must not keep
    // a pointer to the caller's value, which is a local here.
    EXPECT_TRUE(CSchneelastModell::Instance().GetValue() == nullptr)
        << "the dialog's model lets go of the value";
}

// Each refusal shows a message and leaves the dialog open with the focus on the field, so one run
// can try several texts. Enter and the button 1 lead to the same check. 1500 itself is accepted.
TEST_F(Schneelast, TheAltitudeIsHeldToZeroTo1500Metres) {
    CSnowValue value;
    ScriptedUser user;
    user.In(kDialog)
        .Type(kAltitude, L"1500.01")
        .PressEnter()
        .Answer(kAltitudeRange)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), UINT(kDialog));
            EXPECT_EQ(v.FocusId(), kAltitude);
        })
        .Type(kAltitude, L"abc")
        .Click(1)
        .Answer(kInvalid)
        .Type(kAltitude, L"-1")
        .Click(1)
        .Answer(kAltitudeRange)
        .Type(kAltitude, L"1500")
        .Click(1);
    std::wstring err;
    EXPECT_TRUE(RunSchneelast(value, Position(la::kCountryDE), err));
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 1500.0);
}

TEST_F(Schneelast, ATypedGroundSnowLoadSkipsTheAltitude) {
    CSnowValue value;
    // Differs from the default 0, so the last check can tell a kept altitude from one that was
    // reset.
    value.SetAltitude(300.0);
    ScriptedUser user;
    user.In(kDialog)
        .Type(kAltitude, L"no number")
        .Click(kTyped)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(kTyped));
            EXPECT_FALSE(v.Checked(kZones));
            // The unreadable altitude typed before is now in a hidden field; confirming must
            // neither check nor store it.
            for (int id : {1252, 1256, kMap, kAltitude, kLowland})
                EXPECT_FALSE(v.Visible(id)) << id;
            EXPECT_TRUE(v.Visible(kTypedLoad));
            EXPECT_TRUE(v.Visible(kPostalCode));
            EXPECT_TRUE(v.Enabled(kPostalCode));
        })
        .Type(kTypedLoad, L"10.5")
        .Click(1)
        .Answer(kLoadRange)
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), kTypedLoad); })
        .Type(kTypedLoad, L"x")
        .Click(1)
        .Answer(kInvalid)
        .Type(kTypedLoad, L"2,5")
        .Click(1);
    std::wstring err;
    EXPECT_TRUE(RunSchneelast(value, Position(la::kCountryDE), err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(value.GetMode(), 1);
    // Typed as "2,5" while the point is the separator: the comma is read as well.
    EXPECT_DOUBLE_EQ(value.GetTypedLoad(), 2.5);
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 300.0) << "the altitude is not taken in typed mode";
}

TEST_F(Schneelast, DutchAndBritishPositionsOnlyTypeTheLoad) {
    for (UINT country : {la::kCountryNL, la::kCountryGB}) {
        SCOPED_TRACE(country);
        // The value arrives in zone mode, which these countries do not offer. The dialog must
        // switch to typed input by itself and return mode 1.
        CSnowValue value; // zone mode by default
        ScriptedUser user;
        user.In(kDialog)
            .Check([](DialogView& v) {
                EXPECT_FALSE(v.Enabled(kZones));
                EXPECT_FALSE(v.Enabled(kPostalCode)) << "a place gives zones, not offered here";
                EXPECT_TRUE(v.Checked(kTyped));
                EXPECT_TRUE(v.Visible(kTypedLoad));
                EXPECT_FALSE(v.Visible(kAltitude));
            })
            .Type(kTypedLoad, L"1.2")
            .Click(1);
        std::wstring err;
        EXPECT_TRUE(RunSchneelast(value, Position(country), err));
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(value.GetMode(), 1);
        EXPECT_DOUBLE_EQ(value.GetTypedLoad(), 1.2);
    }
}

// Cancel takes no typed field; what was clicked stays in the caller's working copy.
TEST_F(Schneelast, CancelTakesNoTypedField) {
    CSnowValue value;
    ScriptedUser user;
    // Two kinds of input: a click on a zone is written to the value at once, a typed text only on
    // confirming. So zone 4 (button 1256) remains after Escape, while the 400 is lost.
    user.In(kDialog).Click(1256).Type(kAltitude, L"400").PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunSchneelast(value, Position(la::kCountryDE), err));
    EXPECT_TRUE(user.Done());
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 0.0);
    EXPECT_EQ(value.GetZone(), 4);
}

} // namespace
