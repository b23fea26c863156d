// The postal-code dialog over a copy of the delivered archive, driven by the scripted user.
#include "PlzFixtures.h"

#include "loads/Dataprovider.h"
#include "loads/dialogs/Plz.h"
#include "loads/PlzTable.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/loads_maps/MapsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace plztest;

namespace {

// Ids of the two filter fields and the result list. The bare ids used in the scripts are 1, which
// takes the chosen row, 2, which leaves without a result, and 1105, which opens the web map.
constexpr int kPlz = 1234, kName = 1100, kList = 1106;

// A program folder of its own with a copy of the delivered archive, for the whole run: the
// provider reads its archive once per run.
class ProgramFolder : public ::testing::Environment {
public:
    // The home must exist first because the other paths are built from its root. The module name
    // is then set to a path in that folder's bin, so that data/kavero.data lies beside it; this
    // has to happen before a test first asks for the table.
    void SetUp() override {
        home = std::make_unique<PlzHome>();
        archive = home->root + "/bin/data/kavero.data";
        ScopedTestHome::Run("mkdir -p '" + home->root + "/bin/data' && cp '" + DeliveredArchive() +
                            "' '" + archive + "'");
        OverrideModuleFileName(CString(Utf8ToWide(home->root + "/bin/Kavero")));
    }
    // The module name is reset before the home goes, so it does not point into a folder that no
    // longer exists.
    void TearDown() override {
        OverrideModuleFileName(CString());
        home.reset();
    }
    std::unique_ptr<PlzHome> home;
    std::string archive;
};

// GoogleTest owns the environment and deletes it at the end of the run; this pointer only borrows
// it. Registration happens during static initialisation, ahead of the tests, so SetUp has run by
// the time a test uses the pointer.
ProgramFolder* g_folder =
    static_cast<ProgramFolder*>(::testing::AddGlobalTestEnvironment(new ProgramFolder));

// The rows the list must show for a filter, in table order.
std::vector<const CPlzRecord*> Expected(bool byPlz, const std::wstring& text) {
    // An empty text must be ruled out separately: IsPrefixNoCase takes it as a prefix of
    // everything, so the whole table would be expected where the dialog shows an empty list. The
    // pointers refer into the table itself.
    std::vector<const CPlzRecord*> rows;
    for (const CPlzRecord& r : CPlzTable::GetInstance())
        if (!text.empty() &&
            IsPrefixNoCase(text, byPlz ? Utf8ToWide(r.m_strPlz) : r.m_strOrt.str()))
            rows.push_back(&r);
    return rows;
}

// A wrong count ends this helper before any cell is read, but the calling check carries on, since
// a fatal assertion returns only from its own function. Wind zones are stored from 0 and shown
// from 1, so index 0 must appear as "1".
void ExpectRows(DialogView& v, const std::vector<const CPlzRecord*>& rows) {
    ASSERT_EQ(v.Count(kList), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(v.Cell(kList, row, 0), CString(Utf8ToWide(rows[i]->m_strPlz)));
        EXPECT_EQ(v.Cell(kList, row, 1), rows[i]->m_strOrt);
        EXPECT_EQ(v.Cell(kList, row, 2), CString(std::to_wstring(rows[i]->m_nWindZone + 1)));
        EXPECT_EQ(v.Cell(kList, row, 3), rows[i]->GetSnowZoneText());
    }
}

// Returns the first row in table order when several share a code, and nullptr when there is none.
// The code must match in full, unlike the prefix filter.
const CPlzRecord* Find(const std::string& plz) {
    for (const CPlzRecord& r : CPlzTable::GetInstance())
        if (r.m_strPlz == plz)
            return &r;
    return nullptr;
}

void ExpectSame(const CPlzRecord& a, const CPlzRecord& b) {
    EXPECT_EQ(a.m_strPlz, b.m_strPlz);
    EXPECT_EQ(a.m_strOrt, b.m_strOrt);
    EXPECT_EQ(a.m_nWindZone, b.m_nWindZone);
    EXPECT_EQ(a.m_nSchneeZone, b.m_nSchneeZone);
    EXPECT_EQ(a.m_bTiefebene, b.m_bTiefebene);
}

} // namespace

TEST(PlzDialog, LayoutColumnsAndEmptyStart) {
    // Guards the tests against a table that failed to load, where comparing empty lists would
    // prove nothing.
    ASSERT_GT(CPlzTable::GetInstance().size(), 200u);
    ScriptedUser user;
    // The steps are only queued here; RunPlz below opens the dialog and plays them. Done then
    // confirms that none was left over, without which a check that never ran would go unnoticed.
    user.In(CPlz::kTemplateId)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Wind und Schneezonen"));
            EXPECT_EQ(v.Count(kList), 0);
            EXPECT_EQ(v.MaxLength(kPlz), 5);
            auto* list = dynamic_cast<CListCtrl*>(v.Control(kList));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->GetColumnCount(), 4);
            const wchar_t* heads[] = {L"PLZ", L"Name", L"Windzone", L"Schneezone"};
            const int widths[] = {90, 240, 80, 80};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(list->GetColumnText(i), CString(heads[i]));
                EXPECT_EQ(list->GetColumnWidth(i), widths[i]);
            }
            EXPECT_EQ(v.Text(1105), CString(L"..."));
        })
        .Type(kName, L"B")
        .Screenshot(mapstest::ShotPath("plz"))
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_TRUE(user.Done());
}

TEST(PlzDialog, FilterByPostalCodePrefix) {
    ScriptedUser user;
    user.In(CPlz::kTemplateId)
        .Type(kPlz, L"3")
        .Check([](DialogView& v) {
            const auto rows = Expected(true, L"3");
            // Without a lower bound, an empty expectation and an empty list would agree and the
            // filter would go untested.
            ASSERT_GT(rows.size(), 10u);
            ExpectRows(v, rows);
        })
        .Type(kPlz, L"391")
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(kList), 1);
            EXPECT_EQ(v.Cell(kList, 0, 0), CString(L"39104"));
            EXPECT_EQ(v.Cell(kList, 0, 1), CString(L"Magdeburg"));
        })
        .Type(kPlz, L"123456")
        .Check([](DialogView& v) {
            // The field holds five characters, so the sixth typed digit is dropped: "123456"
            // becomes "12345", and no listed code begins with that.
            EXPECT_EQ(v.Text(kPlz), CString(L"12345"));
            EXPECT_EQ(v.Count(kList), 0);
        })
        .Type(kPlz, L"")
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(kList), 0); })
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_TRUE(user.Done());
}

TEST(PlzDialog, FilterByPlaceIgnoresCaseOfEveryLetter) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* first;
    };
    // The cases cover umlauts in both cases, the capital "ẞ" against "ß", and a space and bracket
    // inside the text. Each must put the named place in the first row.
    const Case cases[] = {
        {L"münchen", L"München"},    {L"MÜNCHEN", L"München"},        {L"weißenf", L"Weißenfels"},
        {L"WEIẞENF", L"Weißenfels"}, {L"göttinge", L"Göttingen"},     {L"GÖRL", L"Görlitz"},
        {L"lübec", L"Lübeck"},       {L"hAlLe (s", L"Halle (Saale)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.typed));
        ScriptedUser user;
        user.In(CPlz::kTemplateId)
            .Type(kName, c.typed)
            .Check([&](DialogView& v) {
                const auto rows = Expected(false, c.typed);
                // ExpectRows would also pass with nothing expected and nothing shown, so the match
                // has to be proven first.
                ASSERT_FALSE(rows.empty());
                ExpectRows(v, rows);
                EXPECT_EQ(v.Cell(kList, 0, 1), CString(c.first));
            })
            .Click(2);
        CPlzRecord out;
        EXPECT_FALSE(RunPlz(out));
        EXPECT_TRUE(user.Done());
    }
    // A text longer than a whole name does not list it.
    ScriptedUser user;
    user.In(CPlz::kTemplateId)
        .Type(kName, L"KIEL")
        .Check([](DialogView& v) {
            // "KIEL" equals the whole name apart from case and still counts as a prefix. One more
            // letter, as in "kiele", must empty the list.
            ASSERT_EQ(v.Count(kList), 1);
            EXPECT_EQ(v.Cell(kList, 0, 1), CString(L"Kiel"));
        })
        .Type(kName, L"kiele")
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(kList), 0); })
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_TRUE(user.Done());
    // "ss" is not "ß": the comparison goes character by character.
    EXPECT_FALSE(IsPrefixNoCase(L"weiss", L"Weißenfels"));
    // An empty prefix matches any name, which is why Expected handles empty text itself.
    EXPECT_TRUE(IsPrefixNoCase(L"", L"Kiel"));
    EXPECT_FALSE(IsPrefixNoCase(L"Kiele", L"Kiel"));
}

// Each filter replaces the whole list and ignores the other field.
TEST(PlzDialog, FiltersAreIndependent) {
    // Kiel's code 24103 does not begin with "8", so combining both fields would leave no row after
    // "kiel" is typed. In the same way, "80" must list its places although "kiel" still stands in
    // the name field.
    ScriptedUser user;
    user.In(CPlz::kTemplateId)
        .Type(kPlz, L"8")
        .Type(kName, L"kiel")
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(kList), 1);
            EXPECT_EQ(v.Cell(kList, 0, 0), CString(L"24103"));
        })
        .Type(kPlz, L"80")
        .Check([](DialogView& v) { ExpectRows(v, Expected(true, L"80")); })
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_TRUE(user.Done());
}

TEST(PlzDialog, OkAndDoubleClickReturnTheChosenPlace) {
    struct Case {
        const char* way;
        const wchar_t* typed;
        std::string plz;
    };
    // München lies in wind zone 1 (index 0): a double-click takes it as OK does.
    const Case cases[] = {{"OK", L"Berlin", "10115"},
                          {"double-click", L"München", "80331"},
                          {"double-click", L"Kiel", "24103"},
                          {"Enter", L"Hamburg", "20095"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " " + c.plz);
        // The script always takes row 0, so each typed name must bring the place with this code to
        // the top of the list.
        const CPlzRecord* expected = Find(c.plz);
        ASSERT_NE(expected, nullptr);
        ScriptedUser user;
        user.In(CPlz::kTemplateId).Type(kName, c.typed);
        // A double-click both selects the row and closes the dialog, so it needs no further step.
        // The other ways select first and then confirm with the button or the Enter key.
        if (std::string(c.way) == "double-click") {
            user.DoubleClickRow(kList, 0);
        } else {
            user.Choose(kList, 0);
            if (std::string(c.way) == "OK")
                user.Click(1);
            else
                user.PressEnter();
        }
        CPlzRecord out;
        // A value that matches no expected place shows that the record is really overwritten on
        // success.
        out.m_strOrt = L"vorher";
        EXPECT_TRUE(RunPlz(out));
        ExpectSame(out, *expected);
        EXPECT_TRUE(user.Done());
    }
}

TEST(PlzDialog, NoChoiceKeepsTheCallersRecord) {
    mapstest::BeepCounter beeps;
    ScriptedUser user;
    // The first OK meets an empty list, the second a filled list with no row selected. Both must
    // beep and leave the dialog open, which gives the two beeps counted below. Finally a row is
    // selected but the dialog is cancelled, and that must not reach the caller either.
    user.In(CPlz::kTemplateId)
        .Click(1)
        .Type(kName, L"Ber")
        .Click(1)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.IsDialog());
            EXPECT_GT(v.Count(kList), 0);
        })
        .Choose(kList, 0)
        .Click(2);
    CPlzRecord out;
    // Every field gets a known value, so that a partial write during a cancelled run would show up
    // in the comparisons.
    out.m_strPlz = "00000";
    out.m_strOrt = L"unverändert";
    out.m_nWindZone = 1;
    out.m_nSchneeZone = 2;
    out.m_bTiefebene = 0;
    EXPECT_FALSE(RunPlz(out));
    EXPECT_EQ(out.m_strPlz, "00000");
    EXPECT_EQ(out.m_strOrt, CString(L"unverändert"));
    EXPECT_EQ(out.m_nWindZone, 1u);
    EXPECT_EQ(out.m_nSchneeZone, 2u);
    EXPECT_EQ(out.m_bTiefebene, 0);
    EXPECT_EQ(beeps.count, 2);
    EXPECT_TRUE(user.Done());
}

TEST(PlzDialog, MapButtonOpensTheWebMapOnly) {
    std::vector<CString> opened;
    // The handler records the address instead of starting a browser, and returns true to report
    // success. It holds a reference to the local vector.
    auto old = SetShellOpenHandler([&](const CString& url) {
        opened.push_back(url);
        return true;
    });
    ScriptedUser user;
    user.In(CPlz::kTemplateId)
        .Type(kName, L"Kiel")
        .Click(1105)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(kList), 1); })
        .Click(2);
    CPlzRecord out;
    EXPECT_FALSE(RunPlz(out));
    // The old handler is put back before the fatal assertion below, which could otherwise leave
    // the test with a handler referring to a destroyed vector.
    SetShellOpenHandler(old);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CString(L"https://www.openstreetmap.org/"));
    EXPECT_TRUE(user.Done());
}

// The archive is read by the first dialog only: without it later dialogs still list places.
TEST(PlzDialog, ArchiveIsReadOnce) {
    // Fetching the table first makes sure the archive has been read before it is deleted, even
    // when this test runs alone.
    const std::vector<CPlzRecord>& table = CPlzTable::GetInstance();
    ASSERT_FALSE(table.empty());
    // This removes the copy in the test's program folder; the delivered archive stays.
    ASSERT_EQ(std::remove(g_folder->archive.c_str()), 0);
    for (int run = 0; run < 2; ++run) {
        ScriptedUser user;
        user.In(CPlz::kTemplateId)
            .Type(kPlz, L"1")
            .Check([](DialogView& v) { ExpectRows(v, Expected(true, L"1")); })
            .Click(2);
        CPlzRecord out;
        EXPECT_FALSE(RunPlz(out));
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(user.MessageTexts().empty());
    }
    // The same address means later dialogs share the one table, so row pointers such as those from
    // Find stay usable.
    EXPECT_EQ(&CPlzTable::GetInstance(), &table);
    EXPECT_EQ(dp::CDataprovider::Instance().GetStatus(), dp::PlzLoadStatus::kOk);
    EXPECT_TRUE(LeftoverTempFiles(g_folder->home->temp).empty());
}

// For towns in different zones the list gives what a click on the town on the map picks.
TEST(PlzDialog, ListAndMapsAgree) {
    const std::vector<std::string> towns = {"Berlin",  "München",       "Hamburg",  "Hannover",
                                            "Köln",    "Dresden",       "Leipzig",  "Kempten",
                                            "Oberhof", "Wilhelmshaven", "Freiburg", "Schwerin"};
    const std::vector<Place> places = ListedPlaces();
    for (const std::string& name : towns) {
        SCOPED_TRACE(name);
        // Places are looked up by name to get a position, then their postal code leads to the
        // table row. If a name occurs more than once, the last entry counts.
        const Place* place = nullptr;
        for (const Place& p : places)
            if (p.ort == name)
                place = &p;
        ASSERT_NE(place, nullptr);
        const CPlzRecord* rec = Find(place->plz);
        ASSERT_NE(rec, nullptr);
        const mapstest::Place at{name.c_str(), place->lat, place->lon};
        for (mapstest::MapKind map : {mapstest::kWindDE, mapstest::kSnow}) {
            // The town's own pixel must be a zone pixel, else the click would pick nothing.
            ASSERT_TRUE(mapstest::IsZonePixel(map, at));
            const CPoint p = mapstest::PlacePoint(map, at);
            ScriptedUser user;
            // The press on the map itself picks the zone and ends the dialog with true, so the
            // script needs no closing click.
            user.In(mapstest::TemplateOf(map)).MouseDown(1, p.x, p.y);
            // 99 matches no zone of a listed town, so an output that was not written fails the
            // comparison.
            DWORD zone = 99;
            BYTE lowland = 99;
            ASSERT_TRUE(mapstest::RunMap(map, zone, lowland));
            if (map == mapstest::kWindDE) {
                EXPECT_EQ(zone, rec->m_nWindZone);
            } else {
                EXPECT_EQ(zone, rec->m_nSchneeZone);
                EXPECT_EQ(lowland, rec->m_bTiefebene);
            }
            EXPECT_TRUE(user.Done());
        }
    }
}

TEST(PlzDialog, EnglishAndFrench) {
    struct Case {
        const char* library;
        const char* shot;
        const wchar_t* caption;
        std::vector<const wchar_t*> heads;
    };
    const Case cases[] = {
        {"/KaveroENU.dll",
         "plz_en",
         L"Wind and snow zones",
         {L"Postcode", L"Name", L"Wind zone", L"Snow zone"}},
        {"/KaveroFRA.dll",
         "plz_fr",
         L"Zones de vent et de neige",
         {L"CP", L"Nom", L"Zone de vent", L"Zone de neige"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        // The library must be loaded before the dialog opens, because the caption and column heads
        // come from it.
        ASSERT_TRUE(
            LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + c.library).c_str())));
        ScriptedUser user;
        // Codes are text, so the leading zero counts: "0" lists codes such as those starting "01",
        // which a numeric comparison would lose.
        user.In(CPlz::kTemplateId)
            .Type(kPlz, L"0")
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), CString(c.caption));
                auto* list = dynamic_cast<CListCtrl*>(v.Control(kList));
                ASSERT_NE(list, nullptr);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(list->GetColumnText(i), CString(c.heads[size_t(i)]));
                EXPECT_GT(v.Count(kList), 3);
            })
            .Screenshot(mapstest::ShotPath(c.shot))
            .Click(2);
        CPlzRecord out;
        EXPECT_FALSE(RunPlz(out));
        EXPECT_TRUE(user.Done());
        // Returns to the default resources, so that the next language starts afresh and later
        // dialogs do not keep these texts.
        ResetResourceModule();
    }
}
