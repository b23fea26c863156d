// The zones of the delivered postal-code list against the published assignment by district,
// and the German wind and snow maps against the list.
#include "PlzFixtures.h"

#include "loads/dialogs/DialogSchneeKarte.h"
#include "loads/dialogs/Plz.h"
#include "loads/dialogs/ZoneMaps.h"
#include "loads/PlzTable.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/loads_maps/MapsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace plztest;

namespace {

constexpr int kPlz = 1234, kName = 1100, kList = 1106;

// The places of the list paired with their rows of the archive (nullptr: left out); both keep
// the order of the list.
std::vector<std::pair<Place, const CPlzRecord*>> PlacesWithRows() {
    const std::vector<CPlzRecord>& table = CPlzTable::GetInstance();
    std::vector<std::pair<Place, const CPlzRecord*>> out;
    size_t row = 0;
    for (const Place& p : ListedPlaces()) {
        const CPlzRecord* rec = nullptr;
        if (row < table.size() && table[row].m_strPlz == p.plz &&
            table[row].m_strOrt == CString(Utf8ToWide(p.ort)))
            rec = &table[row++];
        out.push_back({p, rec});
    }
    EXPECT_EQ(row, table.size());
    return out;
}

const CPlzRecord* RowOf(const std::string& name) {
    for (const CPlzRecord& r : CPlzTable::GetInstance())
        if (r.m_strOrt == CString(Utf8ToWide(name)))
            return &r;
    return nullptr;
}

// The municipality keys the district table leaves out.
std::set<std::string> LeftOutKeys() {
    std::set<std::string> keys;
    std::ifstream in(std::string(KV_PLZ_TESTS_DIR) + "/../../data/plz/districts.txt");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("X;", 0) == 0)
            keys.insert(line.substr(2, 8));
    return keys;
}

// Runs the map once and calls the probe with the open dialog.
void WithMap(mapstest::MapKind map, const std::function<void(CZoneMapDialog&)>& probe) {
    ScriptedUser user;
    user.In(mapstest::TemplateOf(map))
        .Check([&](DialogView& v) {
            auto* dlg = dynamic_cast<CZoneMapDialog*>(v.Dialog());
            ASSERT_NE(dlg, nullptr);
            probe(*dlg);
        })
        .Click(2);
    DWORD zone = 0;
    BYTE lowland = 0;
    EXPECT_FALSE(mapstest::RunMap(map, zone, lowland));
    EXPECT_TRUE(user.Done());
}

// Whether a mask pixel has another colour within one pixel around it.
bool NearBorder(const CDIBSection& mask, int x, int y) {
    const COLORREF c = mask.GetPixelRGB(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= mask.GetWidth() || py >= mask.GetHeight() ||
                mask.GetPixelRGB(px, py) != c)
                return true;
        }
    return false;
}

} // namespace

// Towns checked by hand against the DIBt lists (wind Stand 02.06.2022, snow 07.02.2023):
// every state, the coasts and islands, the Alps, the Harz, the Black Forest, the Erzgebirge.
TEST(PlzZones, NamedTownsHaveTheirPublishedZones) {
    struct Case {
        const char* name;
        DWORD wind; // 1..4
        const wchar_t* snow;
    };
    const Case cases[] = {
        {"Kiel", 2, L"2*"},                                // SH
        {"Westerland", 4, L"2*"},                          // SH, Sylt
        {"Helgoland", 4, L"1*"},                           // SH, island of Pinneberg
        {"Fehmarn", 4, L"2*"},                             // SH, Baltic island
        {"Hamburg", 2, L"2*"},                             // HH
        {"Bremen", 3, L"2*"},                              // HB
        {"Bremerhaven", 4, L"2*"},                         // HB
        {"Hannover", 2, L"2"},                             // NI
        {"Emden", 4, L"1*"},                               // NI, North Sea coast
        {"Borkum", 4, L"1*"},                              // NI, island
        {"Braunlage", 2, L"3"},                            // NI, Harz
        {"Köln", 1, L"1"},                                 // NW
        {"Münster", 2, L"1"},                              // NW
        {"Winterberg", 1, L"3"},                           // NW, Sauerland
        {"Frankfurt am Main", 1, L"1"},                    // HE
        {"Fulda", 1, L"2a"},                               // HE
        {"Mainz", 1, L"1"},                                // RP
        {"Trier", 2, L"2"},                                // RP
        {"Saarbrücken", 1, L"2"},                          // SL
        {"Stuttgart", 1, L"2"},                            // BW
        {"Konstanz", 2, L"1"},                             // BW, lake-shore strip
        {"Freiburg", 1, L"2"},                             // BW
        {"Freudenstadt", 1, L"2a"},                        // BW, Black Forest
        {"Triberg", 1, L"2a"},                             // BW, Black Forest
        {"München", 2, L"1a"},                             // BY
        {"Nürnberg", 1, L"1"},                             // BY
        {"Regensburg", 1, L"1a"},                          // BY
        {"Oberstdorf", 1, L"3"},                           // BY, Alps
        {"Berchtesgaden", 1, L"3"},                        // BY, Alps
        {"Garmisch-Partenkirchen", 1, L"2a"},              // BY, Alps
        {"Berlin", 2, L"2*"},                              // BE
        {"Potsdam", 2, L"2*"},                             // BB
        {"Cottbus", 2, L"2"},                              // BB
        {"Rostock", 3, L"3*"},                             // MV
        {"Schwerin", 2, L"2*"},                            // MV
        {"Bergen auf Rügen", 4, L"3*"},                    // MV, Rügen
        {"Heringsdorf (Vorpommern-Greifswald)", 2, L"3*"}, // MV, Usedom
        {"Dresden", 2, L"2"},                              // SN
        {"Chemnitz", 2, L"3"},                             // SN
        {"Kurort Oberwiesenthal", 2, L"3"},                // SN, Erzgebirge
        {"Magdeburg", 2, L"2*"},                           // ST
        {"Wernigerode", 2, L"3"},                          // ST, Harz
        {"Erfurt", 2, L"2"},                               // TH
        {"Oberhof", 1, L"3"},                              // TH, Thuringian Forest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPlzRecord* r = RowOf(c.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nWindZone + 1, c.wind);
        EXPECT_EQ(r->GetSnowZoneText(), CString(c.snow));
    }
}

// A site whose published snow zone has no rule in the program (Bavaria's "3a", the upper Harz)
// is not in the list and shows no zone on the snow map; its wind zone still shows.
TEST(PlzZones, LeftOutPlacesHaveNoRowAndNoSnowZone) {
    const std::set<std::string> keys = LeftOutKeys();
    ASSERT_GT(keys.size(), 10u);
    std::vector<Place> leftOut;
    for (const auto& [place, row] : PlacesWithRows()) {
        if (keys.count(place.key)) {
            EXPECT_EQ(row, nullptr) << place.ort;
        }
        if (!row)
            leftOut.push_back(place);
    }
    std::set<std::string> names;
    for (const Place& p : leftOut)
        names.insert(p.ort);
    for (const char* name : {"Passau", "Ruhpolding", "Bayrischzell", "Sankt Andreasberg"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_LT(leftOut.size(), 60u);

    CDIBSection snowMask;
    ASSERT_TRUE(mapstest::LoadProgramPicture(273, snowMask));
    int zoneShown = 0;
    WithMap(mapstest::kSnow, [&](CZoneMapDialog& map) {
        const CPoint o = map.GetOrigin();
        for (const Place& p : leftOut) {
            int x = 0, y = 0;
            mapframe::ToPixel(mapframe::kGermany, p.lat, p.lon, x, y);
            DWORD zone = 0;
            if (map.HitTest(o.x + x, o.y + y, zone) && !NearBorder(snowMask, x, y))
                ++zoneShown;
        }
    });
    EXPECT_EQ(zoneShown, 0);
    WithMap(mapstest::kWindDE, [&](CZoneMapDialog& map) {
        int x = 0, y = 0;
        mapframe::ToPixel(mapframe::kGermany, 47.76667, 12.65, x, y); // Ruhpolding
        DWORD zone = 9;
        EXPECT_TRUE(map.HitTest(map.GetOrigin().x + x, map.GetOrigin().y + y, zone));
        EXPECT_EQ(zone, 0u);
    });
}

// Every place of the list, at its position on the maps, has its list zones; only places within
// a pixel of a zone border may differ, and they are few.
TEST(PlzZones, EveryPlaceOnTheMapsHasItsListZones) {
    const auto places = PlacesWithRows();
    CDIBSection windMask, snowMask, lowlandMask;
    ASSERT_TRUE(mapstest::LoadProgramPicture(249, windMask));
    ASSERT_TRUE(mapstest::LoadProgramPicture(273, snowMask));
    ASSERT_TRUE(mapstest::LoadProgramPicture(313, lowlandMask));
    int listed = 0, nearBorder = 0, wrong = 0;
    auto check = [&](mapstest::MapKind kind, CZoneMapDialog& map) {
        const CPoint o = map.GetOrigin();
        for (const auto& [place, row] : places) {
            if (!row)
                continue;
            int x = 0, y = 0;
            mapframe::ToPixel(mapframe::kGermany, place.lat, place.lon, x, y);
            DWORD zone = 99;
            const bool hit = map.HitTest(o.x + x, o.y + y, zone);
            bool same = false;
            bool border = false;
            if (kind == mapstest::kWindDE) {
                ++listed;
                same = hit && zone == row->m_nWindZone;
                border = NearBorder(windMask, x, y);
            } else {
                const BYTE lowland = static_cast<CDialogSchneeKarte&>(map).GetTiefebene();
                same = hit && zone == row->m_nSchneeZone && lowland == row->m_bTiefebene;
                border = NearBorder(snowMask, x, y) || NearBorder(lowlandMask, x, y);
            }
            if (same)
                continue;
            if (border) {
                ++nearBorder;
            } else {
                ++wrong;
                ADD_FAILURE() << place.ort << (kind == mapstest::kWindDE ? " wind" : " snow");
            }
        }
    };
    WithMap(mapstest::kWindDE, [&](CZoneMapDialog& map) { check(mapstest::kWindDE, map); });
    WithMap(mapstest::kSnow, [&](CZoneMapDialog& map) { check(mapstest::kSnow, map); });
    EXPECT_GT(listed, 11000);
    EXPECT_EQ(wrong, 0);
    // Of the 2 x 11,496 place lookups, the ones at a zone border or on the coast line.
    EXPECT_LT(nearBorder, listed / 300); // 17 when the maps were drawn
    RecordProperty("near_border", nearBorder);
    std::printf("places: %d, differing at a border: %d\n", listed, nearBorder);
}

// Most places have no postal code: the name finds them, a code prefix lists only coded ones.
TEST(PlzZones, PlacesWithoutACodeAreFoundByName) {
    ScriptedUser user;
    user.In(CPlz::kTemplateId)
        .Type(kName, L"Zwota")
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(kList), 1);
            EXPECT_EQ(v.Cell(kList, 0, 0), CString());
            EXPECT_EQ(v.Cell(kList, 0, 1), CString(L"Zwota"));
            EXPECT_EQ(v.Cell(kList, 0, 3), CString(L"3"));
        })
        .Type(kPlz, L"0")
        .Check([](DialogView& v) {
            ASSERT_GT(v.Count(kList), 10);
            for (int i = 0; i < v.Count(kList); ++i)
                EXPECT_EQ(v.Cell(kList, i, 0).str().substr(0, 1), L"0") << i;
        })
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_TRUE(user.Done());
}
