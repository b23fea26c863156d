// Times the program's start to its main window shown, with the delivered profile data file:
// each run is a fresh process on a fresh user folder and registry, started the way the
// desktop starts the program, which reports the moment its main window has been painted.
//   startup_benchmark [runs]
#include "app/KaveroApp.h"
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

// The program itself, in the child process: start-up until the main window is shown.
int RunChild(int reportFd) {
    const auto t0 = Clock::now();
    OverrideModuleFileName(CString(Utf8ToWide(std::string(KV_PROGRAM_DIR) + "/Kavero")));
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(std::atoi(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    std::vector<double> total, ui, init;
    int profiles = 0;
    for (int run = 0; run <= runs; ++run) {
        char templ[] = "/tmp/kv_startup_bench_XXXXXX";
        if (!::mkdtemp(templ))
            return 1;
        const fs::path root = templ;
        int fds[2];
        if (::pipe(fds) != 0)
            return 1;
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
            ::execl("/proc/self/exe", argv[0], "--child", fd.c_str(), nullptr);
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
        if (got <= 0 || std::sscanf(buf, "%d %lf %lf %d", &ok, &uiMs, &initMs, &profiles) != 4 ||
            !ok) {
            std::fprintf(stderr, "run %d: the program did not start\n", run);
            return 1;
        }
        if (run == 0)
            continue; // warms the file caches
        total.push_back(Ms(t1 - t0));
        ui.push_back(uiMs);
        init.push_back(initMs);
    }
    std::printf("start to main window shown (%d runs, delivered profile data file of %d "
                "profiles; splash left out):\n",
                runs, profiles);
    std::printf("  whole:              median %.1f ms, best %.1f ms, worst %.1f ms\n",
                Median(total), *std::min_element(total.begin(), total.end()),
                *std::max_element(total.begin(), total.end()));
    std::printf("  user interface up:  median %.1f ms\n", Median(ui));
    std::printf("  start-up sequence:  median %.1f ms\n", Median(init));
    return 0;
}
