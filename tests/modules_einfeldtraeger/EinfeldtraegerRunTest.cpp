// The four single-span modules from their menu commands: the member typed, the load
// assumptions confirmed, the sufficient profiles listed, the sheet printed, the position
// saved into a project and reopened from it with the same values.
#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr UINT kInput = 134, kResult = 133, kLoads = 240, kSaveAs = 189;
constexpr int kL = 1023, kB1 = 1024, kB2 = 1004, kH1 = 1009, kSerie = 1014, kQ = 1244;
constexpr int kLoadButton = 1105, kFges = 1020, kFactor = 1005, kFsch = 1022;
constexpr int kAuto = 1330, kPressure = 1322, kSuction = 1328, kLive = 1327, kLive10 = 1325;
constexpr int kLoadsSpecified = 1202, kLoadsQ = 1107, kLoadsCp = 1108, kLoadsOk = 1319;
constexpr int kErfI = 1019, kErfW = 1017, kProfiles = 1158, kHw = 1314;

std::vector<std::wstring> PrintedTexts(CKaveroView* view) {
    std::vector<std::wstring> out;
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

// Some printed text holds the expected one.
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::any_of(all.begin(), all.end(),
                       [&](const std::wstring& t) { return t.find(text) != std::wstring::npos; });
}

// The number a length field shows (typed or formatted).
double Shown(DialogView& v, int id) {
    double value = -1.0;
    EXPECT_TRUE(WStringToDouble(v.Text(id).str(), value)) << id;
    return value;
}

double Typed(const wchar_t* text) {
    return std::wcstod(text, nullptr);
}

// One module's road. The expected profile is the first of the series whose Ix and Wx reach
// the required values, worked out by hand from the catalogue.
struct Road {
    const char* name;
    UINT command;
    const wchar_t* serie;
    const wchar_t *L, *B1, *B2, *H1; // cm; H1 null for transoms
    int loadCase;                    // radio
    int liveLoadKind;                // radio, 0 for none
    const wchar_t *q, *cp;           // entered load assumptions
    const wchar_t* erfI;             // result page
    const wchar_t* firstProfile;
    const wchar_t* fges; // the deflection page after L
    const wchar_t* title;
    std::vector<std::wstring> sheet;
};

void TypeMember(ScriptedUser& user, const Road& r) {
    user.Choose(kSerie, r.serie).Type(kL, r.L).Type(kB1, r.B1).Type(kB2, r.B2);
    if (r.H1)
        user.Type(kH1, r.H1);
    user.Click(r.loadCase);
    if (r.liveLoadKind)
        user.Click(r.liveLoadKind);
}

void ExpectMember(DialogView& v, const Road& r) {
    EXPECT_DOUBLE_EQ(Shown(v, kL), Typed(r.L));
    EXPECT_DOUBLE_EQ(Shown(v, kB1), Typed(r.B1));
    EXPECT_DOUBLE_EQ(Shown(v, kB2), Typed(r.B2));
    if (r.H1) {
        EXPECT_DOUBLE_EQ(Shown(v, kH1), Typed(r.H1));
    }
    EXPECT_EQ(v.Text(kSerie), r.serie);
    EXPECT_EQ(v.Text(kQ), r.q);
    EXPECT_TRUE(v.Checked(r.loadCase));
    if (r.liveLoadKind) {
        EXPECT_TRUE(v.Checked(r.liveLoadKind));
    }
    EXPECT_EQ(v.Text(kFges), r.fges);
    EXPECT_EQ(v.Text(kFactor), L"200.00");
    EXPECT_EQ(v.Text(kFsch), L"1.50");
}

void RunRoad(const Road& r) {
    SCOPED_TRACE(r.name);
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    StartedProgram::WriteProject(L"P1");
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput).Check([&](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Auftrag: ''   Position: ''   ") + r.title);
            EXPECT_EQ(v.Text(kL), L"0.00");
            EXPECT_TRUE(v.Checked(kAuto));
        });
        TypeMember(user, r);
        user.Click(kLoadButton)
            .In(kLoads)
            .Click(kLoadsSpecified)
            .Type(kLoadsQ, r.q)
            .Type(kLoadsCp, r.cp)
            .Click(kLoadsOk)
            .In(kInput)
            .Check([&](DialogView& v) { ExpectMember(v, r); })
            .Screenshot(p.PicturePath(std::string("einfeld_") + r.name + "_input.png"))
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([&](DialogView& v) {
                EXPECT_EQ(v.Text(kErfI), r.erfI);
                ASSERT_GT(v.Count(kProfiles), 0);
                EXPECT_EQ(v.Item(kProfiles, 0), r.firstProfile);
                EXPECT_EQ(v.Selection(kProfiles), 0);
            })
            .Screenshot(p.PicturePath(std::string("einfeld_") + r.name + "_result.png"))
            .Click(1065)
            .Do([&] { sheet = PrintedTexts(p.view); })
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(kSaveAs)
            .Type(1097, L"P1")
            .Type(1100, L"Pos")
            .Click(1043);
        EXPECT_TRUE(p.Command(r.command));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(std::filesystem::file_size(p.SheetPath()) > 1000);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), std::string("einfeld_") + r.name + "_sheet"));
    for (const std::wstring& t : r.sheet)
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

    // Reopened from the project: the page shows what was typed and confirmed.
    ScriptedUser user;
    user.In(152)
        .Choose(1070, L"P1")
        .Click(1071)
        .In(130)
        .Click(1094)
        .In(152)
        .Choose(1070, 0)
        .Click(1071)
        .In(130)
        .Click(1043)
        .In(kInput)
        .Check([&](DialogView& v) { ExpectMember(v, r); })
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(kErfI), r.erfI);
            EXPECT_EQ(v.Item(kProfiles, 0), r.firstProfile);
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
}

} // namespace

// Facade post 3.50 m between fields of 1.20 m, loaded over its whole length, q = 0.50 kN/m²
// and c = 1.20 entered: w = 0.5 · 1.2 · 1.2 / 2 = 0.36 kN/m per field, s = 1.2 / (2 · 3.5),
// k = 25 - 40 s² + 16 s⁴ = 23.8383. f ges = L/200 = 1.75 cm is more than the pane allows
// (1.50 cm): factor 1.75 / 1.5. I = 2 · w k L⁴ / (1920 E f) · 1.1667 = 127.76 cm⁴;
// M = 2 · w L² (3 - 4 s²) / 24 = 105.93 kN·cm, W = 12.04 cm³. Pressure and suction give the
// same: the tie goes to suction. First FA 50 post with Ix >= 127.76: FA50P-120 (149.68 cm⁴;
// FA50P-110 has 120.48).
TEST(EinfeldtraegerRun, FacadePostInTheAutomaticCase) {
    RunRoad({"facade_post",
             32824,
             L"Orvela FA 50 Pfosten",
             L"350",
             L"120",
             L"120",
             L"350",
             kAuto,
             0,
             L"0.50",
             L"1.20",
             L" 127.76 cm^4",
             L"FA50P-120",
             L"1.75",
             L"Pfosten Fassaden",
             {L"Systemabmessungen", L"Stablänge       ", L": 350.00 cm", L"Windbelastung",
              L"Geschwindigkeitsdruck", L": 0.50 kN/m²", L"Verformung", L": 200.00 ", L": 1.75 cm",
              L"Länge gr. Scheibe", L"Windsog"}});
}

// Facade transom 2.00 m, field heights 1.50 m above and 1.00 m below, wind pressure with
// q = 0.60 kN/m², c = 1.00: w1 = 0.45, w2 = 0.30 kN/m, s1 = 0.375, s2 = 0.25, k1 = 19.6914,
// k2 = 22.5625; f ges = 1.00 cm within the pane limit. I = (w1 k1 + w2 k2) L⁴ / (1920 E f)
// = 18.61 cm⁴, M = 32.03 kN·cm, W = 3.64 cm³: FA50R-060 (22.68 cm⁴; FA50R-050 has 14.77).
TEST(EinfeldtraegerRun, FacadeTransomUnderWindPressure) {
    RunRoad(
        {"facade_transom",
         32805,
         L"Orvela FA 50 Riegel",
         L"200",
         L"150",
         L"100",
         nullptr,
         kPressure,
         0,
         L"0.60",
         L"1.00",
         L" 18.61 cm^4",
         L"FA50R-060",
         L"1.00",
         L"Riegel Fassaden",
         {L"Riegellänge (B)       ", L"Feldhöhe oben (H1)", L": 150.00 cm", L"Feldhöhe unten (H2)",
          L": 100.00 cm", L"Länge gr. Scheibe", L": 200.00 cm", L"Winddruck"}});
}

// Window post 2.50 m divided by a transom (larger pane 1.20 m, more than 0.1 m shorter), fields
// of 0.90 m, wind suction with q = 0.50 kN/m², c = 1.00: strips w = 0.225 kN/m each,
// I = 2 · 5 w L⁴ / (384 E f) = 26.16 cm⁴ (f = 1.25 cm), M = 2 · w L² / 8 = 35.16 kN·cm:
// T50-080 (26.38 cm⁴; T50-070 has 23.56).
TEST(EinfeldtraegerRun, DividedWindowPostUnderWindSuction) {
    RunRoad({"window_post",
             32800,
             L"Orvela Tür T 50",
             L"250",
             L"90",
             L"90",
             L"120",
             kSuction,
             0,
             L"0.50",
             L"1.00",
             L" 26.16 cm^4",
             L"T50-080",
             L"1.25",
             L"Pfosten Fenster/Türen",
             {L"Stablänge       ", L": 250.00 cm", L"Feldbreite li.", L": 90.00 cm",
              L"Länge gr. Scheibe", L": 120.00 cm", L"Windsog"}});
}

// Window transom 1.80 m under the horizontal live load of 1.0 kN/m: each field half carries
// w = 0.5 kN/m, I = 2 · 5 w L⁴ / (384 E f) = 21.70 cm⁴ (f = 0.90 cm), M = 2 · w L² / 8
// = 40.50 kN·cm: T50-070 (23.56 cm⁴; T50-060 has 20.73).
TEST(EinfeldtraegerRun, WindowTransomUnderTheLiveLoad) {
    RunRoad({"window_transom",
             32801,
             L"Orvela Tür T 50",
             L"180",
             L"60",
             L"210",
             nullptr,
             kLive,
             kLive10,
             L"0.50",
             L"1.00",
             L" 21.70 cm^4",
             L"T50-070",
             L"0.90",
             L"Riegel Fenster/Türen",
             {L"Horizontale Nutzlast", L"Höhe  ", L": Riegel", L"Riegellänge (B)       ",
              L": 180.00 cm"}});
}
