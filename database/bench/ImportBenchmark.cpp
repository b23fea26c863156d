// Times the start-up import of a profile data file of 5000 profiles with pictures into the
// working profile table, against merely reading the file's bytes.
//   import_benchmark [delivered profile data file [runs]]
#include "core/Locals.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "platform/Encoding.h"
#include "platform/System.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Also the row count that the import must reach for the program to end with 0.
constexpr int kProfiles = 5000;

CString W(const fs::path& p) {
    return CString(Utf8ToWide(p.string()));
}

// Uses the steady clock, so a change of the system time during a run cannot distort the result.
template <class F> double Milliseconds(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Works on its own copy, so the caller's order stays. With an even count it takes the upper middle
// value: of four, the third smallest. The vector must not be empty, which main ensures with at
// least one counted run.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, so the lower bound of 1 keeps the medians defined.
    const int kRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const fs::path delivered =
        argc > 1 ? fs::path(argv[1]) : fs::path(KV_PROGRAM_DIR) / "Profdata.sdb";
    CKaveroDataFile source;
    // An empty source is refused too, because the loop below divides by its size.
    if (source.Read(W(delivered)) != CKaveroDataFile::readOk || source.GetSize() == 0) {
        std::fprintf(stderr, "cannot read %s\n", delivered.c_str());
        return 1;
    }

    // mkdtemp writes the final name into this array, so it must be writable.
    char templ[] = "/tmp/kv_import_bench_XXXXXX";
    if (!mkdtemp(templ))
        return 1;
    const fs::path root = templ;
    // Points the per-user directories into the temporary root before the catalogue and the data
    // manager are used, so paths taken from these variables do not lead to the user's own data.
    for (const char* v :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "APPDATA"}) {
        fs::create_directories(root / v);
        setenv(v, (root / v).c_str(), 1);
    }
    const fs::path program = root / "bin";
    fs::create_directories(program / "profiles");
    fs::copy(delivered.parent_path() / "profiles", program / "profiles",
             fs::copy_options::recursive);
    // Makes root/bin count as the program directory, where the copied profiles folder and the
    // generated data file lie.
    OverrideModuleFileName(W(program / "Kavero"));
    locals::CLocals::Instance().SetDefaultLanguage(L"DE");
    locals::CLocals::Instance().SetLanguage(L"DE");

    // 5000 profiles: the delivered ones over and over, each with its own article number.
    CKaveroDataFile big;
    // With 300 delivered profiles, i = 650 takes record 50 and appends "/2", so repeats of one
    // record get different numbers.
    for (int i = 0; i < kProfiles; ++i) {
        CKaveroDataRecord r = source.GetAt(i % source.GetSize());
        r.artikelNr += CString(L"/" + std::to_wstring(i / source.GetSize()));
        big.Add(r);
    }
    const fs::path file = program / "Profdata.sdb";
    if (!big.Write(W(file)))
        return 1;

    std::vector<double> read, parse, import;
    size_t bytes = 0;
    long rows = 0;
    // Runs once more than asked: 15 runs make 16 rounds, of which round 0 is not counted.
    for (int run = 0; run <= kRuns; ++run) {
        std::vector<uint8_t> content;
        double r = Milliseconds([&] { ReadWholeFile(W(file), content); });
        bytes = content.size();
        CKaveroDataFile parsed;
        double p = Milliseconds([&] { parsed.Read(W(file)); });
        // Both objects are new in each round and made outside the timed call, so their
        // construction is not measured.
        CKaveroDataFile profiles;
        CDataManager manager;
        double t = Milliseconds([&] { manager.ImportMakerProfiles(profiles); });
        rows = manager.GetDatabase().GetRecordCount();
        if (run > 0) { // the first run warms the caches
            read.push_back(r);
            parse.push_back(p);
            import.push_back(t);
        }
    }
    const double r = Median(read), t = Median(import);
    const double rMin = *std::min_element(read.begin(), read.end());
    const double tMin = *std::min_element(import.begin(), import.end());
    std::printf("profile data file: %d profiles, %zu bytes; table rows: %ld\n", kProfiles, bytes,
                rows);
    std::printf("read the file's bytes:  median %.3f ms, best %.3f ms (%d runs)\n", r, rMin, kRuns);
    std::printf("parse the profile data file: median %.3f ms\n", Median(parse));
    std::printf("import into the table: median %.3f ms, best %.3f ms (%d runs)\n", t, tMin, kRuns);
    // Divides the two medians and the two best times; it is not the median of ratios per run.
    std::printf("ratio: median %.1f, best %.1f\n", t / r, tMin / rMin);
    fs::remove_all(root);
    return rows == kProfiles ? 0 : 1;
}
