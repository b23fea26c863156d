// Times the program's start to its main window shown, with the delivered profile data file
// and with a generated one of 5,000 profiles, against the floor of a bare Qt main window:
// each run is a fresh process on a fresh user folder and registry, started the way the
// desktop starts the program, which reports the moment its main window has been painted.
//   startup_benchmark [runs]
#include "app/KaveroApp.h"
#include "app/bench/BareWindow.h"
#include "app/RunSeams.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The bare window in the child process.
int RunBareChild(int reportFd) {
    const auto t0 = Clock::now();
    const int shown = ShowBareWindow();
    const auto t1 = Clock::now();
    char line[128];
    const int n =
        std::snprintf(line, sizeof line, "%d 0 %.3f 0\n", shown == 0 ? 1 : 0, Ms(t1 - t0));
    return ::write(reportFd, line, size_t(n)) == n ? shown : 2;
}

// The program itself, in the child process: start-up until the main window is shown.
int RunChild(int reportFd, const char* programDir) {
    const auto t0 = Clock::now();
    OverrideModuleFileName(CString(Utf8ToWide(std::string(programDir) + "/Kavero")));
    RegisterProgramVersion();
    InitUserInterface();
    const auto t1 = Clock::now();
    // The splash stays up for its fixed time or until a key; it is left out of the measure.
    RunSeams seams = DefaultRunSeams();
    seams.splash = [] {};
    SetRunSeams(seams);
    CKaveroApp app;
    const bool started = app.InitInstance();
    PumpWaitingMessages();
    const auto t2 = Clock::now();
    char line[128];
    const int n =
        std::snprintf(line, sizeof line, "%d %.3f %.3f %d\n", started ? 1 : 0, Ms(t1 - t0),
                      Ms(t2 - t1), static_cast<int>(app.m_KaveroDataFile.GetSize()));
    if (::write(reportFd, line, size_t(n)) != n)
        return 2;
    ::close(reportFd);
    app.ExitInstance();
    return started ? 0 : 1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Result {
    std::vector<double> total, ui, init;
    int profiles = 0;
};

// Runs the child of the kind ("--bare" or "--child" with a program folder) runs times after
// one run that warms the file caches; false when a run failed.
bool Measure(const char* self, const char* kind, const std::string& programDir, int runs,
             Result& result) {
    for (int run = 0; run <= runs; ++run) {
        char templ[] = "/tmp/kv_startup_bench_XXXXXX";
        if (!::mkdtemp(templ))
            return false;
        const fs::path root = templ;
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        const auto t0 = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                  "XDG_RUNTIME_DIR"}) {
                fs::create_directories(root / v);
                fs::permissions(root / v, fs::perms::owner_all);
                ::setenv(v, (root / v).c_str(), 1);
            }
            ::unsetenv("APPDATA");
            ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
            const std::string fd = std::to_string(fds[1]);
            ::execl("/proc/self/exe", self, kind, fd.c_str(), programDir.c_str(), nullptr);
            ::_exit(3);
        }
        ::close(fds[1]);
        char buf[128] = {};
        const ssize_t got = ::read(fds[0], buf, sizeof buf - 1);
        const auto t1 = Clock::now();
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        fs::remove_all(root);
        int ok = 0;
        double uiMs = 0, initMs = 0;
        if (got <= 0 ||
            std::sscanf(buf, "%d %lf %lf %d", &ok, &uiMs, &initMs, &result.profiles) != 4 || !ok) {
            std::fprintf(stderr, "%s run %d: did not start\n", kind, run);
            return false;
        }
        if (run == 0)
            continue;
        result.total.push_back(Ms(t1 - t0));
        result.ui.push_back(uiMs);
        result.init.push_back(initMs);
    }
    return true;
}

// A copy of the program folder whose profile data file holds 5,000 profiles: the delivered
// catalogue repeated under new article numbers, made by the build's own generator.
bool MakeLargeProgramFolder(const fs::path& dir) {
    std::error_code ec;
    fs::copy(KV_PROGRAM_DIR, dir, fs::copy_options::recursive, ec);
    if (ec)
        return false;
    std::ifstream in(KV_SOURCE_DIR "/data/profdata/catalogue.txt");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t") != std::string::npos && line[0] != '#')
            rows.push_back(line);
    if (rows.empty())
        return false;
    const fs::path catalogue = dir / "catalogue5000.txt";
    std::ofstream out(catalogue);
    for (int i = 0; i < 5000; ++i) {
        std::istringstream row(rows[size_t(i) % rows.size()]);
        std::string serie, article, rest;
        row >> serie >> article;
        std::getline(row, rest);
        out << serie << ' ' << article << '-' << i << rest << '\n';
    }
    out.close();
    const std::string command = std::string("'" KV_SDBGEN "' '") + catalogue.string() +
                                "' '" KV_SOURCE_DIR "/data/profiles/DE/profiles.txt' '" +
                                (dir / "Profdata.sdb").string() + "'";
    return std::system(command.c_str()) == 0;
}

void Report(const char* what, const Result& r, double floor) {
    std::printf("  %-34s median %7.1f ms, best %7.1f ms, worst %7.1f ms", what, Median(r.total),
                *std::min_element(r.total.begin(), r.total.end()),
                *std::max_element(r.total.begin(), r.total.end()));
    if (floor > 0)
        std::printf(", %.2f x the bare window", Median(r.total) / floor);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--bare") == 0)
        return RunBareChild(std::atoi(argv[2]));
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(std::atoi(argv[2]), argv[3]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    char templ[] = "/tmp/kv_startup_large_XXXXXX";
    if (!::mkdtemp(templ))
        return 1;
    const fs::path large = fs::path(templ) / "bin";
    Result bare, delivered, generated;
    const bool ok = MakeLargeProgramFolder(large) && Measure(argv[0], "--bare", "", runs, bare) &&
                    Measure(argv[0], "--child", KV_PROGRAM_DIR, runs, delivered) &&
                    Measure(argv[0], "--child", large.string(), runs, generated);
    fs::remove_all(templ);
    if (!ok)
        return 1;
    std::printf("start to main window shown (%d runs each, fresh processes; splash left out):\n",
                runs);
    const double floor = Median(bare.total);
    Report("bare Qt main window", bare, 0);
    char label[64];
    std::snprintf(label, sizeof label, "Kavero, %d profiles (delivered)", delivered.profiles);
    Report(label, delivered, floor);
    std::snprintf(label, sizeof label, "Kavero, %d profiles (generated)", generated.profiles);
    Report(label, generated, floor);
    std::printf("  start-up sequence (5,000):         median %7.1f ms; user interface up %.1f ms\n",
                Median(generated.init), Median(generated.ui));
    return 0;
}
