// Zones chosen on the real maps and by postal code from the German and Dutch pages and from
// the snow dialog, and the information pictures of the pages.
#include "LoadDialogTestSupport.h"

#include "loads/dialogs/Lastannahmen.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/PlzTable.h"
#include "loads/SnowValue.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/loads_maps/MapsTestSupport.h"

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// The main dialog is confirmed with its own button kOk; the snow, map and picture dialogs use the
// usual 1 and 2.
constexpr int kDialog = 240, kSnow = 271;
constexpr int kModeCountry = 1198, kOk = 1319;
constexpr int kWindMap = 245, kSnowMap = 272;

// The dialog takes the dimensions by address, so they are named objects and not literals.
const double kL = 3.0, kB1 = 1.2, kB2 = 1.2;

class ZoneChoice : public LoadDialogTest {};

// The main dialog is left and entered again around each map, and the script has to name every
// change of window with In. The building values typed at the end are needed because confirming
// checks them.
TEST_F(ZoneChoice, TheGermanPageTakesTheWindZoneClickedOnTheMap) {
    // Turns latitude and longitude into a point of the map picture, so the test names a place and
    // not pixels.
    const CPoint rostock = mapstest::PlacePoint(mapstest::kWindDE, {"Rostock", 54.088, 12.141});
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kDialog)
        .Click(kModeCountry)
        .Click(1105)
        .In(kWindMap)
        .MouseDown(1, rostock.x, rostock.y)
        .In(kDialog)
        .Check([](DialogView& v) {
            // The buttons 1194 to 1197 stand for the stored zones 0 to 3.
            EXPECT_TRUE(v.Checked(1196)) << "wind zone 3";
            EXPECT_FALSE(v.Checked(1195));
        })
        // A cancelled map changes nothing.
        .Click(1105)
        .In(kWindMap)
        .Click(2)
        .In(kDialog)
        .Check([](DialogView& v) { EXPECT_TRUE(v.Checked(1196)); })
        .Type(1100, L"10")
        .Type(1101, L"20")
        .Type(1102, L"10")
        .Type(1104, L"1")
        .Type(1106, L"5")
        .Click(kOk);
    std::wstring err;
    EXPECT_TRUE(RunLastannahmen(kElementFacade, &kL, &kB1, &kB2, 1, loads, err));
    EXPECT_TRUE(user.Done());
    // The holder returns the general interface; the cast also proves that the confirmed data are
    // those of the German rule.
    const auto* de = dynamic_cast<const la::CLastDatDE*>(loads.GetData());
    ASSERT_TRUE(de);
    // Stored counting from zero: wind zone 3 is 2.
    EXPECT_EQ(de->GetWindZone(), 2u);
}

TEST_F(ZoneChoice, TheDutchPageTakesTheAreaClickedOnTheMap) {
    const CPoint coast = mapstest::PlacePoint(mapstest::kWindNL, {"Frisian coast", 53.35, 6.2});
    la::CLastDat loads;
    loads.Reset(la::kCountryNL);
    la::CLastDatNL start;
    // Area 3 to begin with, so that area 1 from the map is a visible change.
    start.SetArea(2);
    loads.SetData(start);
    ScriptedUser user;
    user.In(kDialog)
        .Check([](DialogView& v) { EXPECT_TRUE(v.Checked(1196)); })
        .Click(1105)
        .In(kWindMap)
        .MouseDown(1, coast.x, coast.y)
        .In(kDialog)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1194)) << "area 1";
            EXPECT_FALSE(v.Checked(1196));
        })
        .PressEscape();
    std::wstring err;
    EXPECT_FALSE(RunLastannahmen(kElementFacade, &kL, &kB1, &kB2, 1, loads, err));
    EXPECT_TRUE(user.Done());
    // The dialog works on its own copy: the new area was shown on the page, but Escape drops it.
    EXPECT_EQ(dynamic_cast<const la::CLastDatNL*>(loads.GetData())->GetArea(), 2u)
        << "cancelled: the holder keeps its area";
}

// Enter on the snow map picks nothing (it presses the focused "Abbrechen"); a click takes the
// zone and the lowland flag of the point and leaves the altitude.
TEST_F(ZoneChoice, TheSnowDialogTakesZoneAndLowlandFromTheMap) {
    const CPoint berlin = mapstest::PlacePoint(mapstest::kSnow, {"Berlin", 52.524, 13.411});
    CSnowValue value;
    // Stored zone 4 is the button 1256, called zone 3. Both it and the clear lowland flag differ
    // from what the map gives for Berlin.
    value.SetZone(4);
    value.SetAltitude(35.0);
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kSnow)
        .Click(1259)
        .In(kSnowMap)
        .PressEnter()
        .In(kSnow)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1256)) << "still zone 3";
            EXPECT_FALSE(v.Checked(1320));
        })
        .Click(1259)
        .In(kSnowMap)
        .MouseDown(1, berlin.x, berlin.y)
        .In(kSnow)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(1254)) << "zone 2";
            EXPECT_TRUE(v.Checked(1320)) << "north German lowland";
            // The map knows zone and lowland only, so the altitude of the value must still be
            // shown.
            EXPECT_EQ(v.Text(1257), CString(L"35.00"));
        })
        .Click(1);
    std::wstring err;
    EXPECT_TRUE(RunSchneelast(value, loads, err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(value.GetZone(), 2);
    EXPECT_TRUE(value.GetLowland());
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 35.0);
}

// Both pictures open over typed entries and a clicked zone; the data confirmed afterwards are
// the entries as typed.
TEST_F(ZoneChoice, TheInformationPicturesOpenAndChangeNothing) {
    // The holder keeps its defaults here, so every value found after confirming must come from the
    // script.
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kDialog)
        .Click(kModeCountry)
        .Type(1100, L"12.5")
        .Type(1101, L"30")
        .Type(1102, L"18")
        .Type(1104, L"0.2")
        .Type(1106, L"7.5")
        .Click(1196)
        .Click(1200)
        .Click(1313)
        .In(304)
        .Check([](DialogView& v) { EXPECT_EQ(v.Caption(), CString(L"Wind am Gebäude")); })
        .Click(1)
        .In(kDialog)
        .Click(1314)
        .In(314)
        .Check([](DialogView& v) { EXPECT_EQ(v.Caption(), CString(L"Definitionen")); })
        .PressEnter()
        .In(kDialog)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.Checked(kModeCountry));
            EXPECT_TRUE(v.Checked(1196)) << "wind zone 3";
            EXPECT_TRUE(v.Checked(1200)) << "terrain 2";
            // Read back after both pictures were closed: the typed texts are not yet stored at
            // this point and would be lost if the page were filled again from the data.
            EXPECT_EQ(v.Text(1100), CString(L"12.5"));
            EXPECT_EQ(v.Text(1106), CString(L"7.5"));
        })
        .Click(kOk);
    std::wstring err;
    ASSERT_TRUE(RunLastannahmen(kElementFacade, &kL, &kB1, &kB2, 1, loads, err));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(loads.GetCountry(), la::kCountryDE);
    const auto* de = dynamic_cast<const la::CLastDatDE*>(loads.GetData());
    ASSERT_TRUE(de);
    EXPECT_EQ(de->GetWindZone(), 2u);
    // The terrain is stored counting from zero as well: terrain 2 is 1.
    EXPECT_EQ(de->GetTerrain(), 1u);
    EXPECT_DOUBLE_EQ(de->GetH(), 12.5);
    EXPECT_DOUBLE_EQ(de->GetB(), 30.0);
    EXPECT_DOUBLE_EQ(de->GetT(), 18.0);
    EXPECT_DOUBLE_EQ(de->GetR(), 0.2);
    // The entries fit each other, or confirming would be refused: 7.5 lies between the post's
    // length 3 and the building height 12.5, and 0.2 + 2.4 stays within the width 30.
    EXPECT_DOUBLE_EQ(de->GetZ(), 7.5);
}

// The postal-code dialog reads the archive delivered in the program folder, once per run.
class PostalCodeChoice : public LoadDialogTest {
protected:
    void SetUp() override {
        LoadDialogTest::SetUp();
        // Lets the program folder be found where the archive lies, since the test program runs
        // under another path. This has to happen before the table is first used.
        OverrideModuleFileName(CString(KV_PROGRAM_DIR "/Kavero"));
    }
    void TearDown() override {
        // Undone in reverse order of SetUp, so that later tests see the real module path again.
        OverrideModuleFileName(CString());
        LoadDialogTest::TearDown();
    }
    // Finds the first record with this postal code. The reference points into the shared table, so
    // nothing is copied and the result stays usable while the table exists.
    static const CPlzRecord& Place(const char* plz) {
        for (const CPlzRecord& r : CPlzTable::GetInstance())
            if (r.m_strPlz == plz)
                return r;
        ADD_FAILURE() << "no place " << plz;
        // ADD_FAILURE marks the test as failed but goes on, so a valid object must be returned;
        // static, because the reference outlives the call.
        static const CPlzRecord none;
        return none;
    }
};

// The first visit to the postal-code dialog is cancelled and must leave the default zone; the
// second takes the first place offered for the code. The expected zone is read from the table and
// not written down here.
TEST_F(PostalCodeChoice, TheGermanPageTakesTheWindZoneOfThePlace) {
    const CPlzRecord& rostock = Place("18055");
    // Guards the test itself: if the place had the default zone, the page would look right even if
    // nothing had been taken.
    ASSERT_NE(rostock.m_nWindZone, 1u) << "a place whose zone differs from the default";
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kDialog)
        .Click(kModeCountry)
        // Cancelled: nothing changes.
        .Click(1156)
        .In(242)
        .Type(1234, L"18055")
        .Click(2)
        .In(kDialog)
        .Check([](DialogView& v) { EXPECT_TRUE(v.Checked(1195)); })
        .Click(1156)
        .In(242)
        .Type(1234, L"18055")
        .Choose(1106, 0)
        .Click(1)
        .In(kDialog)
        .Check([&](DialogView& v) {
            // Checks all four buttons, so a second one left checked is found too.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(v.Checked(1194 + i), DWORD(i) == rostock.m_nWindZone) << i;
        })
        .PressEscape();
    std::wstring err;
    // The choice was already compared on the page, so the run ends with Escape and needs no valid
    // building data.
    EXPECT_FALSE(RunLastannahmen(kElementFacade, &kL, &kB1, &kB2, 1, loads, err));
    EXPECT_TRUE(user.Done());
}

TEST_F(PostalCodeChoice, TheSnowDialogTakesSnowZoneAndLowlandButNotTheAltitude) {
    const CPlzRecord& berlin = Place("10115");
    CSnowValue value;
    value.SetZone(4);
    // Differs from the 40 typed below. Taking a place fills the dialog again from the value, so
    // the 40, not yet confirmed, gives way to 35.00.
    value.SetAltitude(35.0);
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kSnow)
        .Type(1257, L"40")
        .Click(1156)
        .In(242)
        .Type(1234, L"10115")
        .Choose(1106, 0)
        .Click(1)
        .In(kSnow)
        .Check([&](DialogView& v) {
            // The table numbers the snow zones like the stored value, 0 to 4, so both compare
            // directly with the button index.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(v.Checked(1252 + i), DWORD(i) == berlin.m_nSchneeZone) << i;
            EXPECT_EQ(v.Checked(1320), berlin.m_bTiefebene != 0);
            EXPECT_EQ(v.Text(1257), CString(L"35.00")) << "the stored altitude is shown again";
        })
        .Click(1);
    std::wstring err;
    EXPECT_TRUE(RunSchneelast(value, loads, err));
    EXPECT_TRUE(user.Done());
    // Signed in the value and unsigned in the table, hence the conversion.
    EXPECT_EQ(value.GetZone(), int32_t(berlin.m_nSchneeZone));
    EXPECT_EQ(value.GetLowland(), berlin.m_bTiefebene != 0);
    EXPECT_DOUBLE_EQ(value.GetAltitude(), 35.0);
}

// A place asked for in the typed mode: the user wants its zone, so the dialog goes to the
// zone mode with the place's zone and lowland flag, in view; the typed load stays as typed.
TEST_F(PostalCodeChoice, APlaceChosenInTypedModeSwitchesTheSnowDialogToItsZones) {
    // A place in the north German lowland, found by its postal code.
    const CPlzRecord* found = nullptr;
    // Takes the first suitable record; the condition on found keeps later ones from replacing it.
    // Records without a code are left out because the code has to be typed.
    for (const CPlzRecord& r : CPlzTable::GetInstance())
        if (r.m_bTiefebene && !r.m_strPlz.empty() && !found)
            found = &r;
    // Ends the test before the null pointer would be used.
    ASSERT_TRUE(found);
    const CPlzRecord& lowland = *found;
    // The table holds UTF-8, the script types wide characters. A named object keeps the text alive
    // for the call below.
    const CString plz(Utf8ToWide(lowland.m_strPlz));
    CSnowValue value;
    value.SetMode(1);
    // Differs from the 1.5 typed in the dialog, so the stored load and the text of the field can
    // be told apart.
    value.SetTypedLoad(0.75);
    value.SetAltitude(5.0);
    la::CLastDat loads;
    ScriptedUser user;
    user.In(kSnow)
        .Type(1260, L"1.5")
        .Click(1156)
        .In(242)
        .Type(1234, plz.GetString())
        .Choose(1106, 0)
        .Click(1)
        .In(kSnow)
        .Check([&](DialogView& v) {
            EXPECT_TRUE(v.Checked(1263)) << "zone mode";
            // The mode button alone would not show that the place was taken, so the zone is
            // compared with the record as well.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(v.Checked(1252 + i), DWORD(i) == lowland.m_nSchneeZone) << i;
            EXPECT_TRUE(v.Visible(1320));
            EXPECT_TRUE(v.Checked(1320));
            // The stored altitude, because a place brings none with it.
            EXPECT_EQ(v.Text(1257), CString(L"5.00"));
        })
        .Click(1264)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1260), CString(L"1.5")) << "not 0.00"; })
        .Click(1263)
        .Click(1);
    std::wstring err;
    EXPECT_TRUE(RunSchneelast(value, loads, err));
    EXPECT_TRUE(user.Done());
    // The script returned to the zones before confirming. So zone mode is stored, and the 1.5
    // still standing in the hidden field is not taken.
    EXPECT_EQ(value.GetMode(), 0);
    EXPECT_EQ(value.GetZone(), int32_t(lowland.m_nSchneeZone));
    EXPECT_TRUE(value.GetLowland());
    EXPECT_DOUBLE_EQ(value.GetTypedLoad(), 0.75) << "taken only in typed mode";
}

} // namespace
