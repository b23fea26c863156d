// Times "Weiter" of an input page to the result page filled: the profile search, the result
// texts, and the page's window with its list and picture, on the delivered catalogue and on a
// generated series of 5,000 profiles.
//   result_page_benchmark [runs]
#include "core/Locals.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "loads/LoadRecord.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/UserInterface.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its own copy, since sorting reorders it. The vector must not be empty; for an even count
// the upper of the two middle values is taken, so {1, 2, 3, 4} gives 3.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A private user folder, so the working table is built afresh.
std::string PrivateHome() {
    char templ[] = "/tmp/kvbenchXXXXXX";
    const char* dir = ::mkdtemp(templ);
    const std::string root = dir ? dir : "/tmp";
    ::setenv("HOME", (root + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/home/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/home/.local/share").c_str(), 1);
    ::unsetenv("APPDATA");
    return root;
}

// 5,000 rows of a series the delivered catalogue leaves empty; its id.
int GenerateSeries(int count) {
    // Stays -1 when no id qualifies, which main reports as having no free series.
    int serie = -1;
    for (int id = 1; id <= 105 && serie < 0; ++id) {
        // Passes over series 98 and 99 and ids without a German name, since the rows below are
        // filed under that name.
        if (CSerieManager::Instance().IsSeries98or99(id) ||
            CSerieManager::Instance().GetSeriesNameDE(id).empty())
            continue;
        if (!CDataManager::GetInstance().FindSerie(id))
            serie = id;
    }
    if (serie < 0)
        return serie;
    CDatenbank& db = CDataManager::GetInstance().GetDatabase();
    const CString name(CSerieManager::Instance().GetSeriesNameDE(serie));
    // A fixed seed makes each run generate the same rows, so timings of different runs can be
    // compared.
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The remainder lies in 0 to 499,999, so ie runs from 10.00 to 5,009.99. The first row has
        // the remainder 384,438 and thus ie = 3,854.38; the other section values are fixed
        // fractions of it.
        const double ie = 10.0 + (seed >> 8) % 500000 / 100.0;
        db.BlankRecord();
        db.SetString(L"Serie", name);
        CString art;
        art.Format(L"G-%05d", i);
        db.SetString(L"ArtikelNr", art);
        db.SetDouble(L"Profilart", 1);
        db.SetDouble(L"ie", ie);
        db.SetDouble(L"iy", ie / 3);
        db.SetDouble(L"ae", ie / 40);
        db.SetDouble(L"we", ie / 8);
        db.SetString(L"ph", L"100");
        // The picture index cycles through 0 to 299, so the rows do not all share one picture.
        db.SetDouble(L"IMAGEINDEX", i % 300);
        db.Append();
    }
    db.Flush();
    return serie;
}

// Medians in milliseconds; listed is a flag, 1 when the last run found or selected a profile, not
// the number of rows in the list.
struct Times {
    double search = 0, texts = 0, window = 0;
    int listed = 0;
};

// Goes through the page's steps in the order the input page uses: SelectProfile, SetResults, then
// the window. Each run has a fresh page, so nothing kept in the page object shortens the next run;
// whatever the program holds outside it stays warm, and the median dampens a slow first run.
Times Measure(int serie, double requiredW, double requiredI, const CKaveroDataFile& records,
              int runs) {
    std::vector<double> search, texts, window;
    int listed = 0;
    for (int r = 0; r < runs; ++r) {
        CErgebnisse_12567 page;
        page.SetProfileRecords(&records);
        CBerechnungsErgebnis result;
        result.requiredW = requiredW;
        result.requiredI = requiredI;
        result.deflectionAtRequiredI = 2.0;
        result.paneDeflectionAtRequiredI = 0.5;
        result.spanMoment = 250.0;
        CLoadRecord load;
        InitLoadRecord(load);
        double W = 0, I = 0;
        // The clock starts after the page and its inputs are built, so their construction is not
        // counted.
        const auto t0 = Clock::now();
        page.SelectProfile(serie, 4.0, requiredW, requiredI, W, I);
        const auto t1 = Clock::now();
        page.SetResults(result, load, CDistributedValue(), 1);
        const auto t2 = Clock::now();
        page.Create(IDD_ERGEBNISSE_12567, nullptr);
        page.ShowWindow(SW_SHOW);
        // Works off the messages waiting after the window is shown, so that their handling falls
        // into the window time.
        PumpWaitingMessages();
        const auto t3 = Clock::now();
        listed = page.IsProfileFound() ? 1 : 0;
        ProfilEntry e;
        if (page.GetSelectedEntry(e))
            listed = 1;
        // Outside the timed span: closing the page is not part of the way to a filled result.
        page.DestroyWindow();
        search.push_back(Ms(t1 - t0));
        texts.push_back(Ms(t2 - t1));
        window.push_back(Ms(t3 - t2));
    }
    return {Median(search), Median(texts), Median(window), listed};
}

void Report(const char* what, const Times& t) {
    // The total is the sum of the three medians, which need not equal the median of the runs'
    // totals.
    std::printf("%-34s search %7.3f ms   texts %6.3f ms   window and list %7.3f ms   total "
                "%7.3f ms%s\n",
                what, t.search, t.texts, t.window, t.search + t.texts + t.window,
                t.listed ? "" : "   (nothing listed)");
}

} // namespace

int main(int argc, char** argv) {
    // Text that is no number gives 0 and is raised to 1, because Median needs at least one value.
    // The default of 21 is odd and so has a true middle.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // Comes before the program's own calls, so that a later look at HOME finds the private folder.
    const std::string root = PrivateHome();
    OverrideModuleFileName(CString(Utf8ToWide(std::string(KV_PROGRAM_DIR) + "/Kavero")));
    InitUserInterface();
    locals::CLocals::Instance().SetDefaultLanguage(L"DE");
    locals::CLocals::Instance().SetLanguage(L"DE");
    CKaveroDataFile records;
    CDataManager::GetInstance().ImportMakerProfiles(records);
    GetCurrentAuftrag().SetCurrentPosition(new CPfostenLFWindsoganprallPosition(L"P"), false);
    std::printf("median of %d runs; delivered catalogue: %d profiles\n", runs, records.GetSize());

    Report("delivered, series 14, all listed", Measure(14, 0, 0, records, runs));
    Report("delivered, series 14, from Ix 150", Measure(14, 10, 150, records, runs));
    const int big = GenerateSeries(5000);
    if (big < 0) {
        std::printf("no free series for the generated catalogue\n");
        return 1;
    }
    Report("generated 5,000, all listed", Measure(big, 0, 0, records, runs));
    // The generated ie values spread over about 10 to 5,010, so a required 2,500 leaves roughly
    // half of them; the 1e9 of the next call is above them all.
    Report("generated 5,000, half listed", Measure(big, 0, 2500, records, runs));
    Report("generated 5,000, none listed", Measure(big, 0, 1e9, records, runs));
    GetCurrentAuftrag().Close(false);
    CDataManager::GetInstance().GetDatabase().Close();
    std::system(("rm -rf '" + root + "'").c_str());
    return 0;
}
