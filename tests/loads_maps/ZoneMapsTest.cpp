// The zone maps, opened through their runners and driven by the scripted user.
#include "MapsTestSupport.h"

#include "loads/dialogs/DialogSchneeKarte.h"
#include "loads/dialogs/Karte.h"
#include "loads/dialogs/KarteEislasten.h"
#include "loads/dialogs/ZoneMaps.h"
#include "platform/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageResources.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace mapstest;

// Checks zone maps from the mask pictures up to the dialogs that use them. A mask pixel's colour
// names the zone, and a click or mouse move at the map origin plus a mask pixel must lead to that
// zone's number and label. The dialog tests queue the user's steps first and only then call the
// runner, which is modal and returns once a step has ended the dialog. Output variables start at
// values that are no expected zone wherever a test must tell a written result from an untouched
// one.
TEST(ZoneMaps, MaskColourIsThePixelsOwnRgb) {
    // This colour reads the same with red and blue swapped; the next two do not. RGB(252, 0, 7) is
    // 0x0700FC as a COLORREF but must come out as 0xFC0007, red in the high byte.
    EXPECT_EQ(MaskColourOf(1, 128, 1), 0x018001u);
    EXPECT_EQ(MaskColourOf(255, 0, 0), 0xFF0000u);
    EXPECT_EQ(MaskColourOf(252, 0, 7), 0xFC0007u);
    CDIBSection mask;
    // Three 24-bit pixels fill 9 bytes, and a DIB row is padded to 12. A read of four bytes would
    // pick up a neighbour's byte at x = 0 and a padding byte at x = 2.
    mask.Create(3, 2, 24);
    mask.SetPixelRGB(0, 0, RGB(10, 20, 30));
    mask.SetPixelRGB(1, 0, RGB(40, 50, 60));
    mask.SetPixelRGB(2, 0, RGB(70, 80, 90));
    // Row 1 gets its own colour, so a reader that counts rows from the bottom returns (10, 20, 30)
    // here and is caught.
    mask.SetPixelRGB(0, 1, RGB(1, 2, 3));
    DWORD colour = 0;
    // The next pixel's bytes do not count, at the end of a row neither.
    ASSERT_TRUE(ReadMaskColour(mask, 0, 0, colour));
    EXPECT_EQ(colour, MaskColourOf(10, 20, 30));
    ASSERT_TRUE(ReadMaskColour(mask, 2, 0, colour));
    EXPECT_EQ(colour, MaskColourOf(70, 80, 90));
    ASSERT_TRUE(ReadMaskColour(mask, 0, 1, colour)); // row 1 is the second row from the top
    EXPECT_EQ(colour, MaskColourOf(1, 2, 3));
    // The first column and row past the 3 x 2 picture, and one step before it. These must be
    // refused without reading pixel memory.
    for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(ReadMaskColour(mask, x, y, colour)) << x << ", " << y;

    // The pixel holds a genuine zone colour, so the refusal can only come from the 32-bit depth.
    CDIBSection deep;
    deep.Create(3, 2, 32);
    deep.SetPixelRGB(0, 0, RGB(1, 128, 1));
    EXPECT_FALSE(ReadMaskColour(deep, 0, 0, colour));
}

// The last pixel of a zone run, where the next pixel has another colour, belongs to the zone.
TEST(ZoneMapDialogs, LastPixelOfAZoneRunPicksTheZone) {
    // The position in this list is the zone number the dialog reports: the first colour is zone 0,
    // labelled WZ 1.
    const COLORREF zones[] = {RGB(1, 128, 1), RGB(170, 212, 1), RGB(255, 170, 1), RGB(255, 1, 1)};
    CDIBSection mask;
    ASSERT_TRUE(LoadProgramPicture(249, mask));
    // The place of mask pixel (0, 0) in the dialog. Adding it turns mask coordinates into the ones
    // HitTest and the mouse steps take.
    const CPoint o = MapOrigin(kWindDE);
    for (DWORD zone = 0; zone < 4; ++zone) {
        SCOPED_TRACE(zone);
        // A negative x means that no edge has been found yet. The break below leaves only the
        // inner loop, so the outer condition tests it too.
        CPoint edge(-1, -1);
        // Blue is the first byte of a stored pixel, so it is the byte a four-byte read would take
        // from the right neighbour. The four zone colours all have blue 1, so a border between two
        // zones does not count; the neighbour must be something like white (255) or black (0).
        for (int y = 0; y < mask.GetHeight() && edge.x < 0; ++y)
            for (int x = 0; x + 1 < mask.GetWidth(); ++x)
                if (mask.GetPixelRGB(x, y) == zones[zone] &&
                    GetBValue(mask.GetPixelRGB(x + 1, y)) != GetBValue(zones[zone])) {
                    edge = CPoint(x, y);
                    break;
                }
        // Without an edge the point would lie left of the mask and the hit test below would say
        // nothing about zones.
        ASSERT_GE(edge.x, 0);
        ScriptedUser user;
        user.In(245)
            .Check([&](DialogView& v) {
                auto* map = dynamic_cast<CZoneMapDialog*>(v.Dialog());
                ASSERT_NE(map, nullptr);
                // 9 is no wind zone, so a hit that forgets to store its result shows up.
                DWORD picked = 9;
                EXPECT_TRUE(map->HitTest(o.x + edge.x, o.y + edge.y, picked));
                EXPECT_EQ(picked, zone);
            })
            .Click(2);
        // HitTest only answers a question and does not end the dialog. The script leaves with
        // button 2, which is IDCANCEL, so the runner returns false.
        DWORD picked = 9;
        EXPECT_FALSE(RunKarteWindDE(picked));
        EXPECT_TRUE(user.Done());
    }
}

// Every mask pixel is white, black or exactly one of its zone colours, and every zone shows (the
// snow mask also shows where the published zone has no rule in the program).
TEST(ZoneMaps, MasksHoldOnlyTheirZoneColours) {
    struct Mask {
        UINT id;
        std::vector<COLORREF> zones;
    };
    // The order of the colours does not matter here, as they are only looked up as a set.
    const Mask masks[] = {
        {249, {RGB(1, 128, 1), RGB(170, 212, 1), RGB(255, 170, 1), RGB(255, 1, 1)}},
        {348, {RGB(255, 0, 0), RGB(255, 170, 1), RGB(170, 212, 1)}},
        {273,
         {RGB(166, 202, 240), RGB(64, 128, 192), RGB(0, 128, 192), RGB(0, 96, 192), RGB(0, 64, 128),
          kNoSnowZone}},
        {313, {RGB(252, 0, 7)}},
        {318, {RGB(186, 228, 230), RGB(165, 202, 204), RGB(145, 177, 179), RGB(123, 150, 152)}},
    };
    for (const Mask& m : masks) {
        SCOPED_TRACE(m.id);
        CDIBSection pic;
        ASSERT_TRUE(LoadProgramPicture(m.id, pic));
        // ReadMaskColour refuses other depths, so a mask saved with 32 bits would match no zone at
        // all.
        ASSERT_EQ(pic.GetBitsPerPixel(), 24);
        std::set<COLORREF> allowed(m.zones.begin(), m.zones.end());
        // White and black are allowed but not demanded: the loop further down looks only for the
        // zone colours.
        allowed.insert({RGB(255, 255, 255), RGB(0, 0, 0)});
        std::set<COLORREF> seen;
        int strays = 0;
        for (int y = 0; y < pic.GetHeight(); ++y)
            for (int x = 0; x < pic.GetWidth(); ++x) {
                const COLORREF c = pic.GetPixelRGB(x, y);
                seen.insert(c);
                // Strays are counted instead of checked one by one, since a badly saved 600 x 600
                // picture could otherwise print up to 360000 failures.
                strays += allowed.count(c) ? 0 : 1;
            }
        EXPECT_EQ(strays, 0);
        for (COLORREF zone : m.zones)
            EXPECT_TRUE(seen.count(zone)) << std::hex << zone;
    }
    // Pictures and masks share one size, so that a point on the picture and its mask pixel have
    // the same coordinates. The edge cases with 599 and 600 in this file rely on it.
    for (UINT id : {248u, 249u, 346u, 348u, 272u, 273u, 313u, 317u, 318u}) {
        CDIBSection pic;
        ASSERT_TRUE(LoadProgramPicture(id, pic)) << id;
        EXPECT_EQ(pic.GetWidth(), 600) << id;
        EXPECT_EQ(pic.GetHeight(), 600) << id;
        EXPECT_EQ(pic.GetBitsPerPixel(), 24) << id;
    }
}

TEST(ZoneMapDialogs, ClickIntoEachZoneEndsWithThatZone) {
    // The zone counts from 0 while the label follows the published names: snow zone 1a is 1, 2 is
    // 2, 2a is 3 and 3 is 4. The lowland value is compared for the snow map only.
    struct Case {
        MapKind map;
        Place place;
        DWORD zone;
        BYTE lowland;
        const wchar_t* text;
    };
    // Köln and Emden share snow zone 0, and Leipzig and Berlin share zone 2. Only the lowland flag
    // and the label tell the two of each pair apart.
    const Case cases[] = {
        {kWindDE, {"Frankfurt am Main", 50.116, 8.684}, 0, 0, L"WZ 1"},
        {kWindDE, {"Hannover", 52.374, 9.738}, 1, 0, L"WZ 2"},
        {kWindDE, {"Rostock", 54.088, 12.141}, 2, 0, L"WZ 3"},
        {kWindDE, {"Heide", 54.196, 9.097}, 3, 0, L"WZ 4"},
        {kWindNL, {"Frisian coast", 53.35, 6.2}, 0, 0, L"WZ 1"},
        {kWindNL, {"Amsterdam", 52.374, 4.890}, 1, 0, L"WZ 2"},
        {kWindNL, {"Arnhem", 51.98, 5.911}, 2, 0, L"WZ 3"},
        {kSnow, {"Köln", 50.933, 6.950}, 0, 0, L"Zone 1"},
        {kSnow, {"Emden", 53.367, 7.206}, 0, 1, L"Zone 1 (norddeutsche Tiefebene)"},
        {kSnow, {"München", 48.137, 11.575}, 1, 0, L"Zone 1a"},
        {kSnow, {"Leipzig", 51.340, 12.374}, 2, 0, L"Zone 2"},
        {kSnow, {"Berlin", 52.524, 13.411}, 2, 1, L"Zone 2 (norddeutsche Tiefebene)"},
        {kSnow, {"Garmisch-Partenkirchen", 47.492, 11.095}, 3, 0, L"Zone 2a"},
        {kSnow, {"Oberhof", 50.705, 10.727}, 4, 0, L"Zone 3"},
        {kIce, {"Hamburg", 53.551, 9.994}, 0, 0, L"Eiszone 1"},
        {kIce, {"Frankfurt am Main", 50.116, 8.684}, 1, 0, L"Eiszone 2"},
        {kIce, {"Kempten", 47.727, 10.316}, 2, 0, L"Eiszone 3"},
        {kIce, {"Oberhof", 50.705, 10.727}, 3, 0, L"Eiszone 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.map)) + " " + c.place.name);
        // A point off every zone would leave the map open.
        ASSERT_TRUE(IsZonePixel(c.map, c.place));
        const CPoint at = PlacePoint(c.map, c.place);
        ScriptedUser user;
        // The label and the cursor come from the mouse move, and they must be checked before the
        // button goes down, because a click on a zone closes the dialog.
        user.In(TemplateOf(c.map))
            .MouseMove(at.x, at.y)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(TextIdOf(c.map)), CString(c.text));
                EXPECT_EQ(GetWindowCursor(v.Dialog()), LoadResCursor(250));
            })
            .MouseDown(1, at.x, at.y);
        // 99 is neither a zone nor a flag, so the comparisons below fail if the runner returns
        // true without storing its results.
        DWORD zone = 99;
        BYTE lowland = 99;
        // The click alone ends the map with success; no OK button is pressed.
        EXPECT_TRUE(RunMap(c.map, zone, lowland));
        EXPECT_EQ(zone, c.zone);
        if (c.map == kSnow) {
            EXPECT_EQ(lowland, c.lowland);
        }
        EXPECT_TRUE(user.Done());
    }
}

TEST(ZoneMapDialogs, ClickOutsideEveryZoneBeepsAndKeepsTheMapOpen) {
    for (MapKind map : {kWindDE, kWindNL, kSnow, kIce}) {
        SCOPED_TRACE(NameOf(map));
        const CPoint o = MapOrigin(map);
        CDIBSection mask;
        ASSERT_TRUE(LoadProgramPicture(MaskIdOf(map), mask));
        const CPoint border = FirstPixelOf(mask, RGB(0, 0, 0));
        // A mask without a black pixel would turn the third point into one outside the picture and
        // leave the border line untested.
        ASSERT_GE(border.x, 0);
        const CPoint points[] = {
            {o.x - 2, o.y + 300},             // the white margin beside the map
            {o.x + 2, o.y + 598},             // white inside the picture
            {o.x + border.x, o.y + border.y}, // the black border line
        };
        BeepCounter beeps;
        ScriptedUser user;
        user.In(TemplateOf(map));
        for (const CPoint& p : points) {
            // The mouse goes to the middle of the map before each point, so a label or cursor set
            // there has to be taken back, not merely never set.
            user.MouseMove(o.x + 300, o.y + 300)
                .MouseMove(p.x, p.y)
                .Check([map](DialogView& v) {
                    // This check runs inside RunMap, after the loop over the points is over.
                    // Anything it captured by reference from that loop would be gone by then, so
                    // it takes the map kind by value.
                    EXPECT_EQ(v.Text(TextIdOf(map)), CString());
                    EXPECT_EQ(GetWindowCursor(v.Dialog()), LoadArrowCursor());
                })
                .MouseDown(1, p.x, p.y);
        }
        // After three missed clicks the dialog must still be there for the cancel step.
        user.Check([](DialogView& v) { EXPECT_TRUE(v.IsDialog()); }).Click(2);
        DWORD zone = 77;
        BYTE lowland = 7;
        EXPECT_FALSE(RunMap(map, zone, lowland));
        EXPECT_EQ(zone, 77u);
        EXPECT_EQ(lowland, 7);
        // One beep for each of the three clicks; neither the mouse moves nor the cancel may add
        // one.
        EXPECT_EQ(beeps.count, 3);
        EXPECT_TRUE(user.Done());
    }
}

// With a mask of one zone colour everywhere, only the mask's own pixels hit.
TEST(ZoneMapDialogs, HitTestStaysInsideTheMask) {
    // The replacement picture must stay in place until the runner has loaded the mask, so it lives
    // for the whole test.
    ScopedPicture plain(249, PlainPicture(1, 128, 1, false));
    const CPoint o = MapOrigin(kWindDE);
    struct Case {
        int dx, dy;
        bool hit;
    };
    // Offsets are from the map origin. The mask covers 0 to 599 both ways, so 599 still hits while
    // 600 and -1 miss.
    const Case cases[] = {{600, 10, false}, {599, 10, true}, {10, -1, false},
                          {10, 600, false}, {0, 599, true},  {-1, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        BeepCounter beeps;
        ScriptedUser user;
        user.In(245).MouseDown(1, o.x + c.dx, o.y + c.dy);
        // A hit closes the dialog, so a cancel step queued for it would never be used and the
        // script would not finish.
        if (!c.hit)
            user.Click(2);
        DWORD zone = 5;
        EXPECT_EQ(RunKarteWindDE(zone), c.hit);
        // The plain colour belongs to zone 0. After a miss the caller's 5 must survive.
        EXPECT_EQ(zone, c.hit ? 0u : 5u);
        EXPECT_EQ(beeps.count, c.hit ? 0 : 1);
        EXPECT_TRUE(user.Done());
    }
}

TEST(ZoneMapDialogs, MaskOfAnotherDepthMatchesNothing) {
    // The colour is the one that hits in the 24-bit test above; only the depth differs.
    ScopedPicture deep(249, PlainPicture(1, 128, 1, true));
    const CPoint o = MapOrigin(kWindDE);
    BeepCounter beeps;
    ScriptedUser user;
    user.In(245)
        .Check([](DialogView& v) {
            auto* map = dynamic_cast<CZoneMapDialog*>(v.Dialog());
            ASSERT_NE(map, nullptr);
            // Shows that the mask really arrived with 32 bits. If loading had converted it, the
            // missed click would prove nothing about the depth.
            EXPECT_EQ(map->GetMask().GetBitsPerPixel(), 32);
        })
        .MouseDown(1, o.x + 300, o.y + 300)
        .Click(2);
    DWORD zone = 5;
    EXPECT_FALSE(RunKarteWindDE(zone));
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(user.Done());
}

TEST(ZoneMapDialogs, DutchRedIsPureRed) {
    struct Case {
        uint8_t r, g, b;
        bool hit;
    };
    // The German wind mask uses (255, 1, 1) for its red zone and the Dutch one (255, 0, 0). The
    // two look alike, but the match is exact.
    for (const Case& c : {Case{255, 0, 0, true}, Case{255, 1, 1, false}}) {
        SCOPED_TRACE(c.g);
        ScopedPicture red(348, PlainPicture(c.r, c.g, c.b, false));
        const CPoint o = MapOrigin(kWindNL);
        ScriptedUser user;
        user.In(245).MouseDown(1, o.x + 300, o.y + 300);
        if (!c.hit)
            user.Click(2);
        DWORD area = 9;
        EXPECT_EQ(RunKarteWindNL(area), c.hit);
        EXPECT_EQ(area, c.hit ? 0u : 9u);
        EXPECT_TRUE(user.Done());
    }
}

// Enter (which presses the focused "Abbrechen"), Escape and "Abbrechen" leave every map
// without a zone and without touching the caller's values.
TEST(ZoneMapDialogs, EnterEscapeAndCancelPickNothing) {
    for (MapKind map : {kWindDE, kWindNL, kSnow, kIce}) {
        for (const char* way : {"Enter", "Escape", "Abbrechen"}) {
            SCOPED_TRACE(std::string(NameOf(map)) + " " + way);
            ScriptedUser user;
            user.In(TemplateOf(map));
            // The text is compared as std::string because == on two char pointers would compare
            // addresses.
            if (std::string(way) == "Enter")
                user.PressEnter();
            else if (std::string(way) == "Escape")
                user.PressEscape();
            else
                user.Click(2);
            // Starting values that must come back unchanged, since a caller may pass in the zone
            // it already has.
            DWORD zone = 42;
            BYTE lowland = 4;
            EXPECT_FALSE(RunMap(map, zone, lowland));
            EXPECT_EQ(zone, 42u);
            EXPECT_EQ(lowland, 4);
            EXPECT_TRUE(user.Done());
        }
    }
}

// The OK command ends neither the wind maps nor the snow map.
TEST(ZoneMapDialogs, OkCommandKeepsTheMapOpen) {
    for (MapKind map : {kWindDE, kWindNL, kSnow}) {
        SCOPED_TRACE(NameOf(map));
        ScriptedUser user;
        // SendMessage returns only after the dialog has handled the command, so the following step
        // already sees its effect.
        user.In(TemplateOf(map))
            .Check([](DialogView& v) { v.Dialog()->SendMessage(WM_COMMAND, IDOK, 0); })
            .Check([map](DialogView& v) {
                EXPECT_TRUE(v.IsDialog());
                // The template is compared as well, so that another dialog opened by the command
                // cannot pass for the map.
                EXPECT_EQ(v.TemplateId(), TemplateOf(map));
            })
            .Click(2);
        DWORD zone = 42;
        BYTE lowland = 4;
        EXPECT_FALSE(RunMap(map, zone, lowland));
        EXPECT_EQ(zone, 42u);
        EXPECT_TRUE(user.Done());
    }
}

TEST(ZoneMapDialogs, CaptionsAndScreenshots) {
    struct Case {
        MapKind map;
        const wchar_t* caption;
        Place place;
    };
    const Case cases[] = {
        {kWindDE, L"Windzonen", {"Kassel", 51.316, 9.498}},
        {kWindNL, L"Windzonen", {"Utrecht", 52.091, 5.122}},
        {kSnow, L"Schneezonen", {"Berlin", 52.524, 13.411}},
        {kIce, L"Eislastzonen", {"Oberhof", 50.705, 10.727}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.map));
        const CPoint at = PlacePoint(c.map, c.place);
        ScriptedUser user;
        user.In(TemplateOf(c.map))
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), CString(c.caption));
                // Before the mouse has moved over the map the zone label is empty.
                EXPECT_EQ(v.Text(TextIdOf(c.map)), CString());
                EXPECT_EQ(v.Text(2), CString(L"Abbrechen"));
                auto* dlg = dynamic_cast<CZoneMapDialog*>(v.Dialog());
                ASSERT_NE(dlg, nullptr);
                // The map lies wholly inside its frame.
                CRect frame;
                v.Control(FrameIdOf(c.map))->GetWindowRect(&frame);
                // GetWindowRect gives screen coordinates, while the map origin is in client
                // coordinates; both must be in the same system before they are compared.
                dlg->ScreenToClient(&frame);
                EXPECT_GE(dlg->GetOrigin().x, frame.left);
                EXPECT_GE(dlg->GetOrigin().y, frame.top);
                // A CRect's right and bottom edges lie just outside the rectangle, so a 600-pixel
                // map may end exactly on them.
                EXPECT_LE(dlg->GetOrigin().x + 600, frame.right);
                EXPECT_LE(dlg->GetOrigin().y + 600, frame.bottom);
            })
            .MouseMove(at.x, at.y)
            .Screenshot(ShotPath(NameOf(c.map)))
            .Click(2);
        DWORD zone = 0;
        BYTE lowland = 0;
        EXPECT_FALSE(RunMap(c.map, zone, lowland));
        EXPECT_TRUE(user.Done());
    }
}

// Mode 1 loads no pictures: nothing can be chosen.
TEST(ZoneMapDialogs, ModeOneOffersNothing) {
    BeepCounter beeps;
    ScriptedUser user;
    user.In(245)
        .Check([](DialogView& v) {
            auto* map = dynamic_cast<CZoneMapDialog*>(v.Dialog());
            ASSERT_NE(map, nullptr);
            EXPECT_TRUE(map->GetMap().IsEmpty());
            EXPECT_TRUE(map->GetMask().IsEmpty());
        })
        .MouseDown(1, 300, 300)
        .Click(2);
    // The dialog is built directly because the mode is a constructor argument. The script above
    // must already be queued, as DoModal does not return before the dialog is closed.
    CKarte dlg(1);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // With an empty mask the click is a miss like any other: one beep, and the map stays open for
    // the cancel.
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(user.Done());
}

TEST(ZoneMapDialogs, EnglishAndFrench) {
    struct Case {
        const char* library;
        const char* shot;
        const wchar_t* caption;
        const wchar_t* label;
        const wchar_t* zone;
        const wchar_t* lowland;
    };
    const Case cases[] = {
        {"/KaveroENU.dll", "snow_en", L"Snow zones", L"Snow zone:", L"Ice zone 4",
         L"Zone 2 (North German lowland)"},
        {"/KaveroFRA.dll", "snow_fr", L"Zones de neige", L"Zone de neige :", L"Zone de givre 4",
         L"Zone 2 (plaine d'Allemagne du Nord)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        // The language library has to be loaded before the dialogs open, since their captions and
        // labels are resources.
        ASSERT_TRUE(
            LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + c.library).c_str())));
        const CPoint berlin = PlacePoint(kSnow, {"Berlin", 52.524, 13.411});
        const CPoint oberhof = PlacePoint(kIce, {"Oberhof", 50.705, 10.727});
        ScriptedUser user;
        user.In(272)
            .MouseMove(berlin.x, berlin.y)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), CString(c.caption));
                // Id -1 is the usual id of static controls that the program never addresses; here
                // it is the fixed label beside the zone text.
                EXPECT_EQ(v.Text(-1), CString(c.label));
                EXPECT_EQ(v.Text(1272), CString(c.lowland));
            })
            .Screenshot(ShotPath(c.shot))
            .Click(2);
        DWORD zone = 0;
        BYTE lowland = 0;
        // The first half of the script is used up here. The steps for the ice map are queued only
        // afterwards, on the same user.
        EXPECT_FALSE(RunSchneeKarte(zone, lowland));
        // The legend of the ice map is drawn in the program's language.
        user.In(319)
            .MouseMove(oberhof.x, oberhof.y)
            .Check([&](DialogView& v) { EXPECT_EQ(v.Text(1332), CString(c.zone)); })
            .Screenshot(ShotPath(std::string("ice_") + c.shot))
            .Click(2);
        EXPECT_FALSE(RunKarteEislasten(zone));
        EXPECT_TRUE(user.Done());
        // Goes back to the program's own resources. Otherwise later tests would compare German
        // texts with the last language loaded.
        ResetResourceModule();
    }
}
