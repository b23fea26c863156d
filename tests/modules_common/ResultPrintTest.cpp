// The result half of the calculation sheet: the recorded drawing calls, and the whole sheet
// printed to PDF through the page's "Drucken".
#include "ResultTestSupport.h"

#include "app/KaveroView.h"
#include "core/Helpers.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/Encoding.h"
#include "platform/Resources.h"
#include "platform/frame/Print.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/SchraegdachPosition.h"
#include "tests/app/Screenshots.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace rt;

namespace {

constexpr int kSerie = 14;
constexpr int kDpi = 300;

using Calls = std::vector<RecordedDrawing>;

// Gives the first text that begins with the prefix, anywhere on the sheet, or null. The pointer
// points into calls and is good only as long as that vector lives unchanged.
const RecordedDrawing* Find(const Calls& calls, const std::wstring& prefix) {
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::text && c.string.str().rfind(prefix, 0) == 0)
            return &c;
    return nullptr;
}

// A label of the result half: the text without its trailing blanks, after the heading.
const RecordedDrawing* Label(const Calls& calls, const std::wstring& label) {
    // Turns true at the heading and stays so: the upper half of the sheet may use the same labels,
    // and those must not be found.
    bool inResults = false;
    for (const auto& c : calls) {
        if (c.kind != RecordedDrawing::text)
            continue;
        if (c.string.str().rfind(L"Ergebnisse ", 0) == 0)
            inResults = true;
        // TrimRight changes the string, so it works on a copy. The whole text is compared and not
        // its beginning, otherwise "A" would also match "Artikelnummer".
        CString text = c.string;
        if (inResults && text.TrimRight() == label.c_str())
            return &c;
    }
    return nullptr;
}

// The value printed right after a label.
const RecordedDrawing* ValueOf(const Calls& calls, const std::wstring& label) {
    // Relies on the sheet drawing the value directly after its label. The bound leaves out the
    // last call, which has no successor.
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].kind == RecordedDrawing::text && calls[i].string.str().rfind(label, 0) == 0)
            return &calls[i + 1];
    return nullptr;
}

// Fixture that connects both pages to a view, from which the sheet is printed. A test sets the
// position and the record, calls Run so that the pages hold their results, and then records the
// printed page or looks at what "Drucken" did.
class ResultPrint : public testing::Test {
protected:
    static void SetUpTestSuite() { Catalogue::SetUp(); }
    static void TearDownTestSuite() { Catalogue::TearDown(); }
    void SetUp() override {
        g_pActiveView = &view;
        // The view prints from these two pages, so both must stay alive until the recording is
        // done; as members of the fixture they do.
        view.m_pInputPage = &input;
        view.m_pResultPage = &result;
        view.m_strProjektbezeichnung = L"Verwaltungsbau Nord";
        view.m_strAuftragsnummer = L"2026-041";
        view.m_strModulTitel = L"Pfosten Einfeldträger";
        result.SetProfileRecords(&Catalogue::Records());
        InitLoadRecord(input.loadRecord);
        input.loadRecord.kind = 1;
        input.loadRecord.q = 0.8;
        input.loadRecord.cpFirstStrip = 0.8;
        input.loadRecord.cpSecondStrip = 1.1;
        input.loadRecord.areaFirstStrip = kWindAreaA;
        input.loadRecord.areaSecondStrip = kWindAreaB;
        input.serie = kSerie;
        input.record = PostRecord(10.0, 150.0);
    }
    void TearDown() override {
        g_pActiveView = nullptr;
        // The handler may refer to variables of the test that are gone by now, so it must not stay
        // registered.
        SetPrintDialogHandler({});
    }
    // "Weiter", then "Beenden" (after the extra steps).
    void Run(std::function<void(ScriptedUser&)> onResultPage = {}) {
        ScriptedUser user;
        user.In(kInputPage).Click(IDC_WEITER).In(IDD_ERGEBNISSE_12567);
        // The extra steps are put between the opening of the result page and "Beenden", so they
        // must leave that page open.
        if (onResultPage)
            onResultPage(user);
        user.Click(IDC_BEENDEN);
        // The input page has to finish first because it passes its results on. The ASSERTs leave
        // only this method when they fail.
        ASSERT_EQ(input.DoModal(), IDOK);
        ASSERT_EQ(result.DoModal(), IDC_BEENDEN);
        ASSERT_TRUE(user.Done());
    }

    CKaveroView view;
    CErgebnisse_12567 result;
    TestInputPage input{&result};
};

TEST_F(ResultPrint, FacadePostPrintsItsRowsInTwoColumnsWithPictureAndHint) {
    UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
    input.record.text = L"Hinweis PV - Module";
    Run();
    // Receives the area of the sheet, needed below for the right margin.
    CRect after;
    const Calls calls = RecordPrintedPage(&view, kDpi, &after);

    const RecordedDrawing* heading = Find(calls, L"Ergebnisse ");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->string, L"Ergebnisse Lastfall 1 - Winddruck");
    EXPECT_EQ(heading->fontWeight, 700);
    const RecordedDrawing* erfW = Find(calls, L"erf Wx");
    const RecordedDrawing* erfI = Find(calls, L"erf Ix");
    ASSERT_TRUE(erfW && erfI);
    // erf Wx and erf Ix are neighbouring rows, so their distance is the row height. All other
    // positions are checked in multiples of it and need no fixed pixel values.
    const double h = erfI->rect.top - erfW->rect.top;
    ASSERT_GT(h, 20);
    // The heading stands two rows above erf Wx. The tolerance of 2 pixels allows for rounding.
    EXPECT_NEAR(erfW->rect.top - heading->rect.top, 2 * h, 2);
    EXPECT_EQ(erfW->fontWeight, 500);
    EXPECT_EQ(ValueOf(calls, L"erf Wx")->string, L":  10.00 cm³ (gem. EN AW-6060 T66)");
    EXPECT_EQ(ValueOf(calls, L"erf Wx")->fontWeight, 400);
    EXPECT_EQ(ValueOf(calls, L"erf Ix")->rect.left, ValueOf(calls, L"erf Wx")->rect.left);
    // Row k of the left column at x0, of the right column at xM.
    struct Row {
        const wchar_t* label;
        // Row number on the sheet, counted so that erf Wx is row 2; halves come from the gap
        // before the chosen profile.
        double k;
        bool right;
    } rows[] = {
        {L"M (f)", 4, false},
        {L"f ges", 3, true},
        {L"f Sch.", 4, true},
        {L"Hw (u/m/o)", 5, false},
        {L"Windzonenbereiche", 7, false},
        {L"Beiwerte cpe", 8, false},
        {L"Windruck wze", 9, false},
        {L"Einteilung der Wandflächen", 7, true},
        {L"Bereiche", 8, true},
        {L"Gewählte Profilserie", 10.5, false},
        {L"Artikelnummer", 11.5, false},
        {L"A", 11.5, true},
        {L"Wx", 12.5, true},
        {L"Ix", 13.5, true},
        {L"Durchbg. f ges", 14.5, true},
        {L"Durchbg. f Sch.", 15.5, true},
        {L"Spannung", 16.5, true},
        {L"Profiltiefe", 22.5, false},
    };
    // The right column has no fixed position here either: its first label gives the edge that the
    // others must share.
    const int xRight = Label(calls, L"f ges")->rect.left;
    EXPECT_GT(xRight, erfW->rect.left + 500);
    // The limit makes the pane deflection's value wrap in its column: the stress follows
    // below its last line.
    const RecordedDrawing* fSch = Label(calls, L"Durchbg. f Sch.");
    ASSERT_NE(fSch, nullptr);
    // Label and value of an unwrapped row are two calls, so the next label follows at a distance
    // of 2. Each further line of the value adds one: a distance of 3 gives 1 wrapped line and
    // moves the stress from row 16.5 to 17.5.
    const int wrapped = static_cast<int>(Label(calls, L"Spannung") - fSch) - 2;
    ASSERT_GE(wrapped, 0);
    for (const Row& r : rows) {
        const RecordedDrawing* c = Label(calls, r.label);
        ASSERT_NE(c, nullptr) << WideToUtf8(r.label);
        const double k = r.k + (std::wstring(r.label) == L"Spannung" ? wrapped : 0);
        // Counted from erf Wx in row 2: "f Sch." with k = 4 must lie two row heights below it.
        EXPECT_NEAR(c->rect.top - erfW->rect.top, (k - 2) * h, 2) << WideToUtf8(r.label);
        EXPECT_EQ(c->rect.left, r.right ? xRight : erfW->rect.left) << WideToUtf8(r.label);
    }
    // A single span has no middle support and so no support moment to print.
    EXPECT_EQ(Label(calls, L"M (st)"), nullptr);
    // Every text of the result half stays inside the sheet's right margin.
    for (const auto& c : calls) {
        if (c.kind == RecordedDrawing::text && c.rect.top > heading->rect.top) {
            EXPECT_LE(c.rect.right, after.right + 2) << WideToUtf8(c.string.str());
        }
    }
    EXPECT_EQ(ValueOf(calls, L"Gewählte Profilserie")->string, L":  Orvela FA 50 Pfosten");
    EXPECT_EQ(ValueOf(calls, L"Hw (u/m/o)")->string, L":  1.25 kN / 0.00 kN / 1.75 kN");
    EXPECT_EQ(ValueOf(calls, L"Profiltiefe")->string.Right(3), L" mm");
    // The picture between the rows 14.5 and 21.5 of the left column.
    int pictures = 0;
    // The rows 14.5 and 21.5 are 12.5 and 19.5 row heights below erf Wx. The lower bound also
    // leaves out the logo in the sheet's header.
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::picture && c.rect.top >= erfW->rect.top + 12.5 * h - 2) {
            ++pictures;
            EXPECT_GE(c.rect.left, erfW->rect.left);
            EXPECT_LE(c.rect.right, xRight);
            EXPECT_LE(c.rect.bottom, erfW->rect.top + 19.5 * h + 2);
        }
    EXPECT_EQ(pictures, 1);
    const RecordedDrawing* hint = Find(calls, L"Hinweis PV");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->fontWeight, 700);
    // Two rows below "Profiltiefe": that one is 20.5 row heights under erf Wx, the hint 22.5.
    EXPECT_NEAR(hint->rect.top - erfW->rect.top, 22.5 * h, 3);
}

TEST_F(ResultPrint, OtherMembersPrintTheirOwnRows) {
    struct Case {
        const char* name;
        // A function and not a finished object, so that each position is made just before its own
        // run.
        std::function<CPosition*()> make;
        std::vector<const wchar_t*> present, absent;
        const wchar_t* heading;
    };
    const Case cases[] = {
        {"transom",
         [] { return new CRiegelLFWindsoganprallPosition(L"R"); },
         {L"Windzonenbereiche", L"Einteilung der Wandflächen"},
         {L"Hw (u/m/o)", L"M (fzus)", L"NW Biegekn."},
         L"Ergebnisse Lastfall 1 - Winddruck"},
        {"sloped roof",
         [] { return new CSchraegdachPosition(L"D"); },
         {L"M (fzus)", L"qk / qi", L"Windzonenbereiche"},
         {L"Hw (u/m/o)", L"Einteilung der Wandflächen", L"Bereiche"},
         L"Ergebnisse Lastfall 1 - Winddruck, Eigengewicht, Schneelast"},
        {"fire-protection door",
         [] { return new CArdolitPosition(L"T"); },
         {L"Gewählte Profilserie"},
         {L"Windzonenbereiche", L"Hw (u/m/o)", L"M (fzus)"},
         L"Ergebnisse Pos 2 - Pfosten"},
    };
    // All cases go through the same two pages, so each run must replace what the one before left
    // in them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePosition(c.make());
        Run();
        const Calls calls = RecordPrintedPage(&view, kDpi);
        EXPECT_NE(Find(calls, c.heading), nullptr);
        for (const wchar_t* label : c.present)
            EXPECT_NE(Find(calls, label), nullptr) << WideToUtf8(label);
        // The search covers the whole sheet and compares beginnings, so none of these words may
        // start a text in the upper half either.
        for (const wchar_t* label : c.absent)
            EXPECT_EQ(Find(calls, label), nullptr) << WideToUtf8(label);
    }
}

TEST_F(ResultPrint, WithoutAProfileTheSheetEndsAfterTheSeriesAndTheHints) {
    UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
    // An Ix of 1e9 cm^4 is out of reach, so the run ends without a profile.
    input.record = PostRecord(10.0, 1e9);
    input.record.text = L"Hinweis";
    Run();
    const Calls calls = RecordPrintedPage(&view, kDpi);
    // The message takes the place of the series name, here with one blank after the colon and not
    // two.
    EXPECT_EQ(ValueOf(calls, L"Gewählte Profilserie")->string,
              L": Kein statisch ausreichendes Profil in Orvela FA 50 Pfosten !");
    for (const wchar_t* label : {L"Artikelnummer", L"Durchbg. f ges", L"Spannung", L"Profiltiefe"})
        EXPECT_EQ(Find(calls, label), nullptr) << WideToUtf8(label);
    const RecordedDrawing* series = Find(calls, L"Gewählte Profilserie");
    // Without a profile there must be no picture in the result half, so any picture found has to
    // lie above the series row.
    for (const auto& c : calls) {
        if (c.kind == RecordedDrawing::picture) {
            EXPECT_LT(c.rect.top, series->rect.top) << "only the header's logo";
        }
    }
    EXPECT_NE(Find(calls, L"Hinweis"), nullptr);
}

TEST_F(ResultPrint, TheLongestHintIsPrintedWholeAtTheBodySizeBelowTheRows) {
    // Every hint the page can carry at once, in the language with the longest texts; the
    // picture gives up height so that all of it fits.
    ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroFRA.dll")));
    std::wstring hint;
    // Puts the four hint texts together with a break after each one, as separate paragraphs.
    for (unsigned id : {32815u, 32821u, 32812u, 33704u})
        hint += LoadResString(id) + L"\n";
    // Only the hint is to be French. The labels that the checks below search for are the German
    // ones, so the library goes before the run.
    ResetResourceModule();
    UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
    input.record.text = hint;
    Run();
    CRect sheet;
    const Calls calls = RecordPrintedPage(&view, kDpi, &sheet);
    const RecordedDrawing* depth = Label(calls, L"Profiltiefe");
    ASSERT_NE(depth, nullptr);
    int footerRule = 0;
    // The rule furthest down on the sheet is the one above the footer; texts from there on do not
    // belong to the hint.
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::line)
            footerRule = std::max(footerRule, c.rect.top);
    std::vector<std::wstring> printed;
    for (const auto& c : calls) {
        // What remains lies between the row of the profile depth and the footer: the printed lines
        // of the hint.
        if (c.kind != RecordedDrawing::text || c.rect.top <= depth->rect.top ||
            c.rect.top >= footerRule)
            continue;
        printed.push_back(c.string.str());
        // The first line of the hint must not run into the row of the profile depth, even though
        // it was moved up to make room.
        EXPECT_GE(c.rect.top, depth->rect.bottom) << WideToUtf8(c.string.str());
        EXPECT_LE(c.rect.right, sheet.right) << WideToUtf8(c.string.str());
        EXPECT_LE(c.rect.bottom, sheet.bottom) << WideToUtf8(c.string.str());
        // The same font size as the rows and an unchanged width show that the text was not shrunk
        // or squeezed to fit.
        EXPECT_EQ(c.fontPixels, depth->fontPixels) << WideToUtf8(c.string.str());
        EXPECT_EQ(c.fontStretch, 100) << WideToUtf8(c.string.str());
        EXPECT_EQ(c.fontWeight, 700) << WideToUtf8(c.string.str());
    }
    std::wstring all;
    // The lines are joined with blanks, so a phrase is found even where the sheet broke it between
    // two lines.
    for (const std::wstring& line : printed)
        all += line + L" ";
    // One phrase from each hint text is enough to show that none of them was dropped or cut off.
    for (const std::wstring& paragraph :
         {std::wstring(L"Respecter les règles"), std::wstring(L"(voir point 3.2 des TRLV)."),
          std::wstring(L"fournisseur du verre !"), std::wstring(L"vérification au flambement !")})
        EXPECT_NE(all.find(paragraph), std::wstring::npos) << WideToUtf8(paragraph);
}

TEST_F(ResultPrint, DruckenPrintsTheWholeSheetToPdf) {
    UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
    input.record.text = L"Hinweis PV - Module: wze >= 2.48 kN/m²";
    const std::string pdf = ScreenshotPath(Catalogue::HomeRoot(), "result_sheet.pdf");
    int asked = 0;
    // Stands in for the print dialog: it sends the output to a file, and returning true lets the
    // printing go on.
    SetPrintDialogHandler([&](PrintTarget& target) {
        ++asked;
        target.outputFile = CString(Utf8ToWide(pdf));
        return true;
    });
    // Another profile than the first is chosen before printing, so the sheet is made while the
    // page is open and after a change.
    Run([](ScriptedUser& user) { user.Choose(IDC_ERG_PROFILE, 2).Click(IDC_ERG_DRUCKEN); });
    EXPECT_EQ(asked, 1);
    // Only the fire-protection post has a second result page; for a facade post the flag must stay
    // 0.
    EXPECT_EQ(view.m_bPrintSecondResult, 0);
    // A PDF file begins with these characters, so the file was really written and is not empty.
    EXPECT_EQ(ScopedTestHome::ReadFile(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(ResultPrint, DruckenOfTheFireProtectionPostAsksForTheSecondResultPage) {
    UsePosition(new CArdolitPosition(L"T1"));
    // Returning false cancels the dialog. The request for the second page must be set all the
    // same, and nothing is printed.
    SetPrintDialogHandler([](PrintTarget&) { return false; });
    Run([](ScriptedUser& user) { user.Click(IDC_ERG_DRUCKEN); });
    EXPECT_EQ(view.m_bPrintSecondResult, 1);
}

} // namespace

namespace {

TEST_F(ResultPrint, SlopedRoofPrintsDriftTextsAndTheDesignStressLimit) {
    UsePosition(new CSchraegdachPosition(L"D1"));
    // Switches to the design limit, which is 13.6 in place of 8.8 kN/cm².
    input.design = true;
    // Must come before the run, as the page fills its fields from these values. The order differs
    // from the printed one: 0.5 and 1.25 appear as 1.25 / 0.50 under "qk / qi".
    result.SetRoofLoadTexts(0.5, 1.25, 300.0);
    Run();
    const Calls calls = RecordPrintedPage(&view, kDpi);
    EXPECT_EQ(ValueOf(calls, L"M (fzus)")->string, L":  300.00 kN*cm");
    EXPECT_EQ(ValueOf(calls, L"qk / qi")->string, L":  1.25 kN/m² / 0.50 kN/m²");
    // The stress and its limit, wrapped in the narrow column.
    std::vector<std::wstring> texts;
    for (const auto& c : calls)
        if (c.kind == RecordedDrawing::text)
            texts.push_back(c.string.str());
    // The words are searched across the pieces of text, since no single call holds the limit as a
    // whole once it has been wrapped.
    EXPECT_TRUE(SheetHasWords(texts, L"kN/cm² < 13.6 kN/cm²"));
}

TEST_F(ResultPrint, LiveLoadCaseShowsItsLineLoadAndNoWindValues) {
    UsePosition(new CPfostenLFWindsoganprallPosition(L"P1"));
    input.loadCase = 3;
    // This kind of live load gives the 1.0 kN/m that the caption and the heading show.
    input.liveLoad.m_Kind.m_nKind = 1;
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Lastfall 3 - horz. Nutzlast - 1.0 kN/m");
            // The fixture's wind data are still set, but in load case 3 the page must show a dash
            // in each of the wind fields and not those values.
            for (int id : {1249, 1252, 1022, 1330})
                EXPECT_EQ(v.Text(id), L" - ") << id;
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    ASSERT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    const Calls calls = RecordPrintedPage(&view, kDpi);
    // The heading on the sheet is "Ergebnisse " followed by the caption of the page, line load
    // included.
    EXPECT_NE(Find(calls, L"Ergebnisse Lastfall 3 - horz. Nutzlast - 1.0 kN/m"), nullptr);
}

} // namespace
