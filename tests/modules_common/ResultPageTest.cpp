// The shared result page on the delivered catalogue, driven by the scripted user after a small
// input page has handed it its results.
#include "ResultTestSupport.h"

#include "database/DataManager.h"
#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "database/SerieManager.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/Encoding.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "platform/ui/DIBSection.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/SchraegdachPosition.h"
#include "tests/app/Screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace rt;

namespace {

constexpr int kSerie = 14; // "Orvela FA 50 Pfosten", 21 profiles
constexpr int kCombo = IDC_ERG_PROFILE;

// Builds an expected text from a catalogue value, rounded by the same kind of format as the page's
// texts. The format must hold exactly one placeholder for a double.
CString Fmt(const wchar_t* format, double v) {
    CString s;
    s.Format(format, v);
    return s;
}

// The rows that suffice, in the order the list must show them.
std::vector<TableRow> Sufficient(int serie, double W, double I) {
    std::vector<TableRow> rows;
    for (const TableRow& r : SeriesRows(serie))
        if (r.we >= W && r.ie >= I)
            rows.push_back(r);
    // Rows of equal Ix go by article number, as in the page's own list; without this second key
    // the expected order of such rows would depend on their order in the table.
    std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
        return a.ie != b.ie ? a.ie < b.ie : a.artikelNr < b.artikelNr;
    });
    return rows;
}

// What the picture frame shows below its caption in a screenshot: white pixels (a picture's
// background), drawn ones (neither white nor the frame's grey) and a checksum of them all.
struct PictureArea {
    int drawn = 0, white = 0;
    unsigned long sum = 0;
};
// Saves the dialog as a PNG, decodes that file again and looks at the pixels inside the picture
// frame. The screenshot stays at the given path, so each call needs a name of its own to keep its
// image.
PictureArea LookAtPicture(DialogView& v, const std::string& path) {
    PictureArea seen;
    EXPECT_TRUE(v.SaveScreenshot(path));
    std::vector<uint8_t> png;
    EXPECT_TRUE(ReadWholeFile(CString(Utf8ToWide(path)), png));
    CDIBSection shot;
    DecodePng(png.data(), png.size(), shot);
    RECT rc;
    v.Control(IDC_ERG_PICTURE)->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, while the screenshot is addressed from the corner of
    // the dialog's client area.
    v.Dialog()->ScreenToClient(&rc);
    // 30 pixels at the top leave out the caption of the frame, 4 at the other sides its border.
    for (int y = rc.top + 30; y < rc.bottom - 4; ++y)
        for (int x = rc.left + 4; x < rc.right - 4; ++x) {
            const COLORREF c = shot.GetPixelRGB(x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            // Multiplying before adding makes the sum depend on the order of the pixels, so the
            // same colours at other places give another sum. The unsigned overflow just wraps
            // round.
            seen.sum = seen.sum * 31 + c;
            // Anything above 240 in all three channels counts as white, so slightly tinted
            // background pixels do not pass for drawn ones.
            if (r > 240 && g > 240 && b > 240)
                ++seen.white;
            else if (!(r == 180 && g == 180 && b == 180))
                ++seen.drawn;
        }
    return seen;
}

// Fixture with a facade post as the current position, wind load data and an input page linked to
// the result page. A test sets the series and the record, calls Forward, adds its steps to the
// script and then runs the result page itself.
class ResultPage : public testing::Test {
protected:
    static void SetUpTestSuite() { Catalogue::SetUp(); }
    static void TearDownTestSuite() { Catalogue::TearDown(); }
    void SetUp() override {
        UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
        result.SetProfileRecords(&Catalogue::Records());
        // Gives the record its defaults first; the other way round it would undo the values below.
        InitLoadRecord(input.loadRecord);
        input.loadRecord.kind = 1;
        input.loadRecord.q = 0.8;
        input.loadRecord.cpFirstStrip = 0.8;
        // The wind pressure shown on the page is q times the larger coefficient: 0.8 * 1.1 = 0.88
        // kN/m².
        input.loadRecord.cpSecondStrip = 1.1;
        input.loadRecord.areaFirstStrip = kWindAreaA;
        input.loadRecord.areaSecondStrip = kWindAreaB;
    }
    static std::string Shot(const std::string& name) {
        return ScreenshotPath(Catalogue::HomeRoot(), name);
    }
    // "Weiter" on the input page; the script then goes on on the result page.
    void Forward(ScriptedUser& user) {
        // The last In already points the script at the result page, which is not open yet: its
        // steps wait until the test calls DoModal on it.
        user.In(kInputPage).Click(IDC_WEITER).In(IDD_ERGEBNISSE_12567);
        // Runs only the input page, which computes and hands over its results before it closes. A
        // failing ASSERT leaves just this method, not the test that called it.
        ASSERT_EQ(input.DoModal(), IDOK);
    }

    CErgebnisse_12567 result;
    // Holds a pointer to the result page and so must be declared after it: members are built in
    // this order and destroyed in the reverse one.
    TestInputPage input{&result};
};

TEST_F(ResultPage, ListsTheSufficientProfilesByIxAndShowsTheFirstWithItsValuesAndPicture) {
    const std::vector<TableRow> all = SeriesRows(kSerie);
    ASSERT_EQ(all.size(), 21u);
    // Required I at the sixth profile's Ix, required W above that profile's Wx: the Wx
    // filter drops it.
    std::vector<TableRow> byIx = Sufficient(kSerie, 0, 0);
    const double I = byIx[5].ie, W = byIx[5].we + 0.01;
    const std::vector<TableRow> expected = Sufficient(kSerie, W, I);
    // The script below chooses the row with index 3, so the list has to be long enough for it.
    ASSERT_GT(expected.size(), 5u);
    ASSERT_EQ(expected.front().artikelNr, byIx[6].artikelNr);
    input.serie = kSerie;
    input.record = PostRecord(W, I);

    ScriptedUser user;
    Forward(user);
    // The outputs are already set here, before the result page is shown: the input page needs the
    // chosen profile for its own calculation.
    EXPECT_DOUBLE_EQ(input.chosenI, expected[0].ie);
    EXPECT_DOUBLE_EQ(input.chosenW, expected[0].we);
    // Filled in the first check and compared in the second, so it must live outside both lambdas.
    PictureArea first;
    const TableRow& p0 = expected[0];
    const TableRow& p3 = expected[3];
    user.Check([&](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Lastfall 1 - Winddruck");
            // The count is checked with ASSERT because the loop below indexes the expected rows
            // with it. Inside the lambda it ends only this check, not the test.
            ASSERT_EQ(v.Count(kCombo), int(expected.size()));
            for (int i = 0; i < v.Count(kCombo); ++i)
                EXPECT_EQ(v.Item(kCombo, i), expected[i].artikelNr) << i;
            EXPECT_EQ(v.Selection(kCombo), 0);
            EXPECT_EQ(v.Text(1014), L" Orvela FA 50 Pfosten");
            EXPECT_EQ(v.Text(1017), Fmt(L" %.2f cm³ (gem. EN AW-6060 T66)", W));
            EXPECT_EQ(v.Text(1019), Fmt(L" %.2f cm^4", I));
            EXPECT_EQ(v.Text(1018), L" 250.00 kN*cm");
            EXPECT_TRUE(v.Visible(1018));
            EXPECT_FALSE(v.Visible(1031)); // no support moment on a single span
            EXPECT_EQ(v.Text(1020), L" 2.00 cm");
            EXPECT_EQ(v.Text(1021), L" 0.50 cm");
            EXPECT_EQ(v.Text(1330), L" 0.80 kN/m²");
            EXPECT_EQ(v.Text(1254), L" 0.88 kN/m²");
            EXPECT_EQ(v.Text(1249), L" 0.80 / 1.10"); // a post shows both coefficients
            EXPECT_EQ(v.Text(1252), L" A / B");
            EXPECT_EQ(v.Text(1314), L" 1.25 kN / 0.00 kN / 1.75 kN");
            EXPECT_TRUE(v.Visible(IDC_ERG_INFO_LAGER));
            EXPECT_FALSE(v.Visible(IDC_ERG_DEFINE_PROFILE));
            EXPECT_EQ(v.Text(1025), Fmt(L" %.2f cm²", p0.ae));
            EXPECT_EQ(v.Text(1027), Fmt(L" %.2f cm^4", p0.ie));
            EXPECT_EQ(v.Text(1026), Fmt(L" %.2f cm³", p0.we));
            // The input page's values of the first profile: f = I / Ix * 2.0, pane over a
            // 2 m pane of a 4 m span.
            const double f = I / p0.ie * 2.0;
            EXPECT_EQ(v.Text(1028), Fmt(L" %.2f cm", f));
            // The pane deflection is a quarter of the total one, as (2 m / 4 m)² = 1/4. The record
            // keeps the same ratio with 0.50 to 2.00 cm.
            EXPECT_EQ(v.Text(1029), Fmt(L" %.2f cm <  1.50 cm", f / 4));
            // The moment of 250 kN*cm divided by Wx in cm³ gives kN/cm² directly.
            EXPECT_EQ(v.Text(1030), Fmt(L" %.2f kN/cm² < 8.8 kN/cm²", 250 / p0.we));
            EXPECT_EQ(v.Text(1032), L"-");
            EXPECT_EQ(v.Text(1033), L"-");
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), L"");
            first = LookAtPicture(v, Shot("result_first.png"));
            // A bare frame has hardly any white, so many white pixels mean that a picture was
            // painted, and the drawn ones that it is not blank.
            EXPECT_GT(first.white, 2000);
            EXPECT_GT(first.drawn, 200);
        })
        .Choose(kCombo, 3)
        .Wait(50)
        .Check([&](DialogView& v) {
            // Rescaled from the values at the required I: k = I / Ix.
            const double k = I / p3.ie;
            // Row 3 was not calculated by the input page: its deflections come from the 2.0 and
            // 0.5 cm at the required I, multiplied by k. The stress again follows from the moment
            // and the Wx of this profile.
            EXPECT_EQ(v.Text(1027), Fmt(L" %.2f cm^4", p3.ie));
            EXPECT_EQ(v.Text(1025), Fmt(L" %.2f cm²", p3.ae));
            EXPECT_EQ(v.Text(1028), Fmt(L" %.2f cm", k * 2.0));
            EXPECT_EQ(v.Text(1029), Fmt(L" %.2f cm <  1.50 cm", k * 0.5));
            EXPECT_EQ(v.Text(1030), Fmt(L" %.2f kN/cm² < 8.8 kN/cm²", 250 / p3.we));
            const PictureArea now = LookAtPicture(v, Shot("result_chosen.png"));
            EXPECT_GT(now.white, 2000);
            // Another checksum shows that the picture changed with the selection and was not left
            // from the first profile.
            EXPECT_NE(now.sum, first.sum);
        })
        .Click(IDC_BEENDEN);
    // Only this call plays the steps queued above. DoModal returns the ID of the button that
    // closed the page.
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

TEST_F(ResultPage, NoSufficientProfileShowsTheMessageHidesTheProfileAndStillEnds) {
    input.serie = kSerie;
    // No profile of the series comes near an Ix of 1e9 cm^4, so the list stays empty although a W
    // of 1.0 is easy to meet.
    input.record = PostRecord(1.0, 1e9);
    ScriptedUser user;
    Forward(user);
    // The outputs stay as the input page passed them.
    EXPECT_EQ(input.chosenW, 0.0);
    EXPECT_EQ(input.chosenI, 0.0);
    user.Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014),
                      L"Kein statisch ausreichendes Profil in Orvela FA 50 Pfosten !");
            // The combo box and the controls of the profile's values and labels are hidden
            // together, so no number of an absent profile can be read.
            for (int id : {kCombo, 1025, 1027, 1028, 1030, 1033, 1056, 1058, 1185, 1354})
                EXPECT_FALSE(v.Visible(id)) << id;
            // The required values do not depend on a profile and stay on the page.
            EXPECT_TRUE(v.Visible(1017));
            EXPECT_EQ(v.Count(kCombo), 0);
        })
        .Screenshot(Shot("result_none.png"))
        .Click(IDC_BEENDEN);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    EXPECT_FALSE(result.IsProfileFound());
}

TEST_F(ResultPage, RequiredValuesOfZeroKeepEveryRowOfTheSeriesAndBackEndsWithZurueck) {
    input.serie = kSerie;
    // With both limits at 0 the filter lets every row through, including any with a value of 0.
    input.record = PostRecord(0.0, 0.0);
    ScriptedUser user;
    Forward(user);
    const size_t rows = SeriesRows(kSerie).size();
    user.Check([&](DialogView& v) { EXPECT_EQ(v.Count(kCombo), int(rows)); }).Click(IDC_ZURUECK);
    // Going back has its own return value, by which the caller can tell it from finishing.
    EXPECT_EQ(result.DoModal(), IDC_ZURUECK);
    EXPECT_TRUE(user.Done());
}

TEST_F(ResultPage, PaneEdgeHintAboveOnePointTwoCentimetresNotOnRoofs) {
    struct Case {
        bool roof;
        double paneDeflection;
        bool hint;
    } cases[] = {{false, 1.2, false}, {false, 1.21, true}, {true, 3.0, false}};
    // Each case gets its own page, so a hint line from the case before can't satisfy or spoil the
    // next one. The position is set first because it decides between roof and facade.
    for (const Case& c : cases) {
        if (c.roof)
            UsePosition(new CSchraegdachPosition(L"D1"));
        else
            UsePosition(new CPfostenLFWindsoganprallPosition(L"P2"));
        CErgebnisse_12567 page;
        double W = 0, I = 0;
        // Without an input page the two calls it would make are made here, in the same order:
        // first the choice of the profile, which writes W and I, then the results.
        page.SelectProfile(kSerie, 4.0, 0, 0, W, I);
        CBerechnungsErgebnis r = PostRecord(0, 0);
        r.paneDeflection = c.paneDeflection;
        r.text = L"Hinweis PV";
        // The 2 is the load case. Its caption differs between roof and facade, so the check below
        // also confirms that the position was recognised.
        page.SetResults(r, input.loadRecord, CDistributedValue(), 2);
        ScriptedUser user;
        user.In(IDD_ERGEBNISSE_12567)
            .Check([&](DialogView& v) {
                const CString expected =
                    c.hint ? L"Hinweis PV\nDie Verformung der Scheibenkante ist mit dem "
                             L"Glaslieferanten abzustimmen !"
                           : L"Hinweis PV";
                // The hint goes on a line of its own below the text from the record. At exactly
                // 1.2 cm it does not appear, and on a roof not even at 3.0.
                EXPECT_EQ(v.Text(IDC_ERG_HINTS), expected) << c.paneDeflection;
                EXPECT_EQ(v.Caption(),
                          c.roof ? L"Lastfall 2 - Eigenlast, Windsog" : L"Lastfall 2  - Windsog");
            })
            .Click(IDC_BEENDEN);
        EXPECT_EQ(page.DoModal(), IDC_BEENDEN);
        EXPECT_TRUE(user.Done());
    }
}

} // namespace

namespace {

// A series of the name table that the delivered catalogue leaves empty, filled with a few
// rows of our own: two of equal Ix, two of the profile kind that asks for a buckling check and
// one without section values.
int FixtureSeries() {
    // The series found once is kept for later tests. If its rows are gone because the catalogue
    // was set up afresh, the search is skipped and the same series is filled again.
    static int serie = -1;
    if (serie >= 0 && !SeriesRows(serie).empty())
        return serie;
    // Looks for the first series that has a name but no rows. 98 and 99 are left out because they
    // are treated differently from the other series.
    for (int id = 1; id <= 105 && serie < 0; ++id)
        if (!CSerieManager::Instance().IsSeries98or99(id) &&
            !CSerieManager::Instance().GetSeriesNameDE(id).empty() && SeriesRows(id).empty())
            serie = id;
    // Returns -1 when there is no such series; the callers must check for it before they use the
    // number.
    if (serie < 0)
        return serie;
    CDatenbank& db = CDataManager::GetInstance().GetDatabase();
    const CString name(CSerieManager::Instance().GetSeriesNameDE(serie));
    struct Row {
        // The rows are added out of order, and K-200b before K-200a, so that a correct list can
        // come only from sorting.
        const wchar_t* art;
        double ie, we, kind;
    } rows[] = {{L"K-300", 300, 30, 38},
                {L"K-200b", 200, 20, 38},
                {L"K-100", 100, 10, 1},
                {L"K-200a", 200, 20, 1},
                {L"K-000", 0, 0, 1}};
    for (const Row& r : rows) {
        // A record is built up field by field: blank it, set the fields, then append. Without the
        // blanking, values of the row before could remain in fields not set here.
        db.BlankRecord();
        db.SetString(L"Serie", name);
        db.SetString(L"ArtikelNr", r.art);
        db.SetDouble(L"Profilart", r.kind);
        db.SetDouble(L"ie", r.ie);
        db.SetDouble(L"iy", r.ie / 2);
        db.SetDouble(L"ae", r.we / 2);
        db.SetDouble(L"we", r.we);
        db.SetString(L"ph", L"80");
        // No picture belongs to these rows, so the page must show its replacement text.
        db.SetDouble(L"IMAGEINDEX", -1);
        EXPECT_TRUE(db.Append());
    }
    return serie;
}

const wchar_t* const kBucklingHint = L"Biegeknicknachweis zusätzlich führen !";

TEST_F(ResultPage, EqualIxListByArticleAndTheBucklingHintFollowsTheProfileKind) {
    const int serie = FixtureSeries();
    ASSERT_GT(serie, 0);
    ASSERT_EQ(SeriesRows(serie).size(), 5u);
    input.serie = serie;
    // With both required values at 0 even K-000 gets into the list and, having the smallest Ix,
    // becomes the first choice.
    input.record = PostRecord(0, 0);
    input.record.text = L"PV";
    ScriptedUser user;
    Forward(user);
    // The first profile has no section values, and it is still a profile.
    EXPECT_EQ(input.chosenW, 0.0);
    EXPECT_EQ(input.chosenI, 0.0);
    const CString name = L" " + CString(CSerieManager::Instance().GetSeriesName(serie));
    user.Check([&](DialogView& v) {
            ASSERT_EQ(v.Count(kCombo), 5);
            EXPECT_EQ(v.Text(1014), name);
            EXPECT_TRUE(v.Visible(kCombo));
            EXPECT_EQ(v.Item(kCombo, 0), L"K-000");
            EXPECT_EQ(v.Item(kCombo, 1), L"K-100");
            // Both have an Ix of 200, so the article number puts a before b.
            EXPECT_EQ(v.Item(kCombo, 2), L"K-200a");
            EXPECT_EQ(v.Item(kCombo, 3), L"K-200b");
            EXPECT_EQ(v.Item(kCombo, 4), L"K-300");
            // Without section values it has no deflection or stress of its own.
            EXPECT_EQ(v.Text(1027), L" 0.00 cm^4");
            // A dash takes the place of the number, since with Ix and Wx of 0 there is nothing to
            // divide by. The limits are still shown.
            EXPECT_EQ(v.Text(1028), L" -");
            EXPECT_EQ(v.Text(1029), L" - <  1.50 cm");
            EXPECT_EQ(v.Text(1030), L" - kN/cm² < 8.8 kN/cm²");
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), L"PV");
            // No picture in the records: "kein Bild" in dark red.
            const PictureArea seen = LookAtPicture(v, Shot("result_no_picture.png"));
            // The white background comes only with a picture. The drawn pixels counted next are
            // those of the text.
            EXPECT_EQ(seen.white, 0);
            EXPECT_GT(seen.drawn, 20);
        })
        .Choose(kCombo, 3)
        .Check([](DialogView& v) {
            // K-200b has kind 38, which brings the buckling line below the text of the record.
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), CString(L"PV\n") + kBucklingHint);
        })
        .Choose(kCombo, 4)
        .Check([](DialogView& v) {
            // K-300 has kind 38 too. The line must not be added a second time when one such
            // profile follows another.
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), CString(L"PV\n") + kBucklingHint);
        })
        .Choose(kCombo, 2)
        .Check([](DialogView& v) {
            // K-200a has the same values as K-200b but kind 1, so the line and its break go away
            // and the record's own text stays.
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), L"PV");
            // 250 / 20 = 12.50. The limit is only printed next to the stress, so the text keeps
            // its "<" above the limit as well.
            EXPECT_EQ(v.Text(1030), L" 12.50 kN/cm² < 8.8 kN/cm²");
        })
        .Choose(kCombo, 0)
        .Check([](DialogView& v) {
            // Not the values of the profile chosen before.
            EXPECT_EQ(v.Text(1028), L" -");
            EXPECT_EQ(v.Text(1030), L" - kN/cm² < 8.8 kN/cm²");
        })
        .Click(IDC_BEENDEN);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

TEST_F(ResultPage, AFirstProfileOfTheBucklingKindGivesTheHintAtOnce) {
    const int serie = FixtureSeries();
    ASSERT_GT(serie, 0);
    input.serie = serie;
    // Only K-300 reaches an Ix of 250, so the hint must come with the first display and not just
    // after a change of the selection.
    input.record = PostRecord(0, 250);
    ScriptedUser user;
    Forward(user);
    user.Check([](DialogView& v) {
            EXPECT_EQ(v.Count(kCombo), 1);
            // The record has no text of its own, so the hint stands alone without a leading break.
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), kBucklingHint);
        })
        .Click(IDC_BEENDEN);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

} // namespace

namespace {

TEST_F(ResultPage, EnglishAndFrenchPagesShowTheirTexts) {
    struct Case {
        const char *library, *shot;
        const wchar_t *caption, *label, *finish;
    } cases[] = {{"/KaveroENU.dll", "result_en.png", L"Load case 1 - wind pressure",
                  L"Chosen profile", L"Finish"},
                 {"/KaveroFRA.dll", "result_fr.png", L"Cas de charge 1 - pression du vent",
                  L"Profilé choisi", L"Terminer"}};
    // The library is loaded before the pages of each pass are made, and these pages are used in
    // place of the fixture's, which was built before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        ASSERT_TRUE(
            LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + c.library).c_str())));
        CErgebnisse_12567 page;
        page.SetProfileRecords(&Catalogue::Records());
        TestInputPage in(&page);
        in.record = PostRecord(10, 150);
        ScriptedUser user;
        user.In(kInputPage)
            .Click(IDC_WEITER)
            .In(IDD_ERGEBNISSE_12567)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), c.caption);
                EXPECT_EQ(v.Text(1354), c.label);
                EXPECT_EQ(v.Text(IDC_BEENDEN), c.finish);
            })
            .Screenshot(Shot(c.shot))
            .Click(IDC_BEENDEN);
        ASSERT_EQ(in.DoModal(), IDOK);
        EXPECT_EQ(page.DoModal(), IDC_BEENDEN);
        EXPECT_TRUE(user.Done());
        // The resource module is global: the next pass and the tests after it must start from the
        // built-in texts again.
        ResetResourceModule();
    }
}

} // namespace

namespace {

TEST_F(ResultPage, MillimetreDisplayAndASteelMaterialChangeTheTexts) {
    // Both settings live in singletons and would change the expected texts of other tests, so they
    // are set back as soon as the page has closed.
    CMassManager::Instance().mode = 1;
    CWerkstoff::GetInstance().SetTyp(1);
    input.serie = kSerie;
    input.record = PostRecord(12.5, 0);
    ScriptedUser user;
    Forward(user);
    user.Check([](DialogView& v) {
            // The alloy named in brackets for aluminium is missing for the other material.
            EXPECT_EQ(v.Text(1017), L" 12.50 cm³");
            // Lengths are converted for display only: 2.0 cm becomes 20.00 mm, and the moments of
            // resistance stay in cm³.
            EXPECT_EQ(v.Text(1020), L" 20.00 mm");
            EXPECT_EQ(v.Text(1021), L" 5.00 mm");
            // The number in front depends on the profile, so only the end of the text is compared:
            // 12 characters for the limit of 1.50 cm in mm.
            EXPECT_EQ(v.Text(1029).Right(12), L" <  15.00 mm");
            EXPECT_EQ(v.Text(1030).Right(19), L" kN/cm² < 14 kN/cm²");
        })
        .Click(IDC_BEENDEN);
    // The result is kept until the settings are back; a check that failed earlier could not
    // prevent that.
    const INT_PTR end = result.DoModal();
    CMassManager::Instance().mode = 0;
    CWerkstoff::GetInstance().SetTyp(0);
    EXPECT_EQ(end, IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

} // namespace
