// Times the postal-code lookup: reading an archive of 8,000 places once (unpack, decrypt,
// inflate, checksum, temporary database, query), and one keystroke of the dialog's filters
// over those 8,000 places (the text change, the list refilled and painted).
//   plz_benchmark [runs]
#include "loads/Dataprovider.h"
#include "loads/dialogs/Plz.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/UserInterface.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPlaces = 8000;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

const char* const kNames[] = {"Berlin",       "Hamburg",    "München",   "Köln",      "Frankfurt",
                              "Stuttgart",    "Düsseldorf", "Leipzig",   "Dortmund",  "Essen",
                              "Bremen",       "Dresden",    "Hannover",  "Nürnberg",  "Duisburg",
                              "Bochum",       "Wuppertal",  "Bielefeld", "Bonn",      "Münster",
                              "Mannheim",     "Karlsruhe",  "Augsburg",  "Wiesbaden", "Aachen",
                              "Braunschweig", "Kiel",       "Chemnitz",  "Halle",     "Magdeburg"};

// Postal codes spread over all leading digits, as a real table's are.
std::string CodeOf(int i) {
    char code[8];
    std::snprintf(code, sizeof code, "%05d", (i * 12497 + 1067) % 100000);
    return code;
}

std::string NameOf(int i) {
    const int n = sizeof kNames / sizeof kNames[0];
    return std::string(kNames[i % n]) + " " + std::to_string(i / n + 1);
}

bool MakeArchive(const std::string& dir, std::string& archive) {
    const std::string db = dir + "/kavero.dat";
    sqlite3* s = nullptr;
    if (sqlite3_open(db.c_str(), &s) != SQLITE_OK)
        return false;
    sqlite3_exec(s,
                 "CREATE TABLE plz_wind_snow_DE (plz TEXT, ort TEXT, schnee TEXT, wind "
                 "INTEGER, tief INTEGER); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(s, "INSERT INTO plz_wind_snow_DE VALUES (?, ?, ?, ?, ?)", -1, &ins, nullptr);
    const char* snow[] = {"1", "1a", "2", "2a", "3"};
    for (int i = 0; i < kPlaces; ++i) {
        sqlite3_reset(ins);
        const std::string code = CodeOf(i), name = NameOf(i);
        sqlite3_bind_text(ins, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 3, snow[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_int(ins, 4, i % 4 + 1);
        sqlite3_bind_int(ins, 5, i % 3 == 0);
        sqlite3_step(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(s, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(s);
    archive = dir + "/kavero.data";
    const std::string cmd = "cd '" + dir + "' && zip -q -X -P wsbz kavero.data kavero.dat";
    return std::system(cmd.c_str()) == 0;
}

struct Stats {
    double mean = 0, median = 0, worst = 0;
};

Stats Summarise(std::vector<double> ms) {
    Stats s;
    std::sort(ms.begin(), ms.end());
    s.median = ms[ms.size() / 2];
    for (double v : ms) {
        s.mean += v;
        s.worst = std::max(s.worst, v);
    }
    s.mean /= static_cast<double>(ms.size());
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    char templ[] = "/tmp/kvplzbenchXXXXXX";
    const char* dir = ::mkdtemp(templ);
    std::string archive;
    if (!dir || !MakeArchive(dir, archive)) {
        std::fprintf(stderr, "cannot make the archive\n");
        return 1;
    }

    std::vector<double> load;
    std::vector<CPlzRecord> table;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        dp::CDataprovider provider(CString(Utf8ToWide(archive)), "wsbz");
        load.push_back(Ms(Clock::now() - t0));
        table = provider.GetData();
    }
    const Stats l = Summarise(load);
    std::printf("archive of %zu places read once: mean %.2f ms, median %.2f ms, worst %.2f ms "
                "(%d runs)\n",
                table.size(), l.mean, l.median, l.worst, runs);

    InitUserInterface();
    CPlz dlg(table, nullptr);
    dlg.Create(CPlz::kTemplateId);
    dlg.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    struct Keys {
        int field;
        const wchar_t* text;
    };
    // Each text is one keystroke from the one before it.
    const Keys keys[] = {{1234, L"1"}, {1234, L"10"}, {1234, L"1"},  {1234, L""},
                         {1234, L"8"}, {1100, L"B"},  {1100, L"Be"}, {1100, L"b"},
                         {1100, L"m"}, {1100, L"mü"}, {1100, L""}};
    std::vector<double> keystrokes;
    size_t rows = 0;
    for (int r = 0; r < runs; ++r)
        for (const Keys& k : keys) {
            const auto t0 = Clock::now();
            dlg.SetDlgItemText(k.field, k.text);
            PumpWaitingMessages();
            keystrokes.push_back(Ms(Clock::now() - t0));
            rows = std::max(rows, static_cast<size_t>(dlg.m_List.GetItemCount()));
        }
    const Stats k = Summarise(keystrokes);
    // The comparisons alone, without the list.
    std::vector<double> matching;
    size_t hits = 0;
    for (int r = 0; r < runs; ++r)
        for (const Keys& key : keys) {
            const auto t0 = Clock::now();
            for (const CPlzRecord& rec : table)
                hits += IsPrefixNoCase(key.text, key.field == 1234 ? Utf8ToWide(rec.m_strPlz)
                                                                   : rec.m_strOrt.str());
            matching.push_back(Ms(Clock::now() - t0));
        }
    const Stats m = Summarise(matching);
    std::printf("filter keystroke over %zu places (up to %zu rows listed): mean %.2f ms, "
                "median %.2f ms, worst %.2f ms (%zu keystrokes)\n",
                table.size(), rows, k.mean, k.median, k.worst, keystrokes.size());
    std::printf("of which the comparisons alone: mean %.2f ms, worst %.2f ms (%zu matches)\n",
                m.mean, m.worst, hits);
    dlg.DestroyWindow();
    std::system((std::string("rm -rf '") + dir + "'").c_str());
    return 0;
}
