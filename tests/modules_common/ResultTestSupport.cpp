/*
 * Prepares the shared state for the result-page tests and supplies an input page that drives the
 * result page. SetUp has to run before Records is called or profile rows are read, since it
 * creates the private home, sets language and units, and imports the profiles; TearDown releases
 * what SetUp allocated. TestInputPage::OnNext sends its record through the result page's profile
 * choice and hands it back scaled to the chosen profile. SeriesRows reads the working table
 * directly, independent of the page.
 */
#include "ResultTestSupport.h"

#include "core/Locals.h"
#include "core/MassManager.h"
#include "database/DataManager.h"
#include "database/SerieManager.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplateTable.h"
#include "project/Auftrag.h"
#include "tests/support/TestEnv.h"
#include "ui/PrintLines.h"

namespace rt {

namespace {

// clang-format off
#define KV_DLG 9850
// The number 9850 must equal kInputPage, because TestInputPage opens its dialog by that id. The
// KC_END row closes the table.
const KvDlgItem kTemplates[] = {
    KDIALOG(200, 60, KDS_MODAL, L"MS Sans Serif", 8, L"Eingabe", L"", L"")
    KLTEXT(-1, 7, 7, 120, 8, 0, L"Stab und Lasten", L"", L"")
    KPUSH(1043, 140, 40, 50, 14, 0, L"Weiter", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

ScopedTestHome* g_home = nullptr;
// Allocated in SetUp and freed in TearDown; Records dereferences it unchecked, so it may only be
// called between the two.
CKaveroDataFile* g_records = nullptr;

} // namespace

std::vector<TableRow> SeriesRows(int serie) {
    std::vector<TableRow> rows;
    CDatenbank* db = CDataManager::GetInstance().GetDatabaseForSerie(serie);
    if (!db)
        return rows;
    const CString key(CSerieManager::Instance().GetSeriesNameDE(serie));
    // A code of 0 means a row was found; the first other code ends the loop, so a name without
    // rows yields an empty vector.
    for (int rc = db->Seek(key); rc == 0; rc = db->SeekNext(key)) {
        TableRow r;
        r.artikelNr = db->GetString(L"ArtikelNr").str();
        r.ie = db->GetDouble(L"ie");
        r.we = db->GetDouble(L"we");
        r.ae = db->GetDouble(L"ae");
        r.kind = db->GetDouble(L"Profilart");
        r.ph = db->GetString(L"ph").str();
        r.imageIndex = static_cast<int>(db->GetDouble(L"IMAGEINDEX"));
        rows.push_back(r);
    }
    return rows;
}

void Catalogue::SetUp() {
    RegisterDialogTemplates(kTemplates);
    // The home must exist before the import below, which fills the working table inside it.
    g_home = new ScopedTestHome;
    OverrideModuleFileName(CString(Utf8ToWide(std::string(KV_PROGRAM_DIR) + "/Kavero")));
    locals::CLocals::Instance().SetDefaultLanguage(L"DE");
    locals::CLocals::Instance().SetLanguage(L"DE");
    CMassManager::Instance().mode = 0;
    g_records = new CKaveroDataFile;
    CDataManager::GetInstance().ImportMakerProfiles(*g_records);
}

void Catalogue::TearDown() {
    GetCurrentAuftrag().Close(false);
    delete g_records;
    g_records = nullptr;
    OverrideModuleFileName(CString());
    delete g_home;
    g_home = nullptr;
}

const CKaveroDataFile& Catalogue::Records() {
    return *g_records;
}

std::string Catalogue::HomeRoot() {
    return g_home ? g_home->root : std::string("/tmp");
}

void UsePosition(CPosition* position) {
    GetCurrentAuftrag().SetCurrentPosition(position, false);
}

TestInputPage::TestInputPage(CErgebnisse_12567* result)
    : CEavDialog(kInputPage), m_pResult(result) {}

void TestInputPage::OnNext() {
    double W = 0.0, I = 0.0;
    m_pResult->SelectProfile(serie, L, record.requiredW, record.requiredI, W, I);
    chosenW = W;
    chosenI = I;
    CBerechnungsErgebnis r = record;
    if (I > 1e-6 && W > 1e-6) {
        r.stress = r.spanMoment / W;
        // Deflection falls in inverse proportion to I: required 50 and chosen 250 turn 2.0 cm into
        // 0.4 cm. The pane's share goes with the square of the lengths: 2² · 0.4 / 4² = 0.1 cm.
        r.deflection = r.requiredI / I * r.deflectionAtRequiredI;
        r.paneDeflection = paneLength * paneLength * r.deflection / (L * L);
    }
    if (design)
        m_pResult->SetResultsDesign(r, loadRecord, liveLoad, loadCase, true);
    else
        m_pResult->SetResults(r, loadRecord, liveLoad, loadCase);
    CEavDialog::OnNext();
}

void TestInputPage::PrintPage(CDC* dc, CRect& rect) {
    const CSize xg = dc->GetTextExtent(CString(L"Xg"));
    const int x0 = rect.left + 2 * xg.cx;
    const int y0 = rect.top + 3 * xg.cy;
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, y0, CString(L"Systemabmessungen"));
    int column = 0;
    PrintValueLine(dc, x0, static_cast<int>(y0 + 1.5 * xg.cy), column, L"Stablänge       ",
                   L * 100.0, L"cm");
    dc->MoveTo(rect.left, y0 + 4 * xg.cy);
    dc->LineTo(rect.right, y0 + 4 * xg.cy);
    // The caller's rectangle is changed, so whatever is printed next starts below the input half.
    rect.top = y0 + 3 * xg.cy;
}

CBerechnungsErgebnis PostRecord(double requiredW, double requiredI) {
    CBerechnungsErgebnis r;
    r.velocityPressure = 0.8;
    r.deflectionAtRequiredI = 2.0;
    r.paneDeflectionAtRequiredI = 0.5;
    r.spanMoment = 250.0;
    r.requiredW = requiredW;
    r.paneDeflectionLimit = 1.5;
    r.supportForceLower = 1.25;
    r.supportForceUpper = 1.75;
    r.requiredI = requiredI;
    return r;
}

} // namespace rt
