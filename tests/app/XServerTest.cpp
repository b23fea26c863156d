// The built program under a real X server (Xvfb on a display of its own, no window manager).
#include "tests/support/ProgramProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <regex>

namespace {

// An Xvfb of one 1366 x 768 screen on a free display number, ended with the test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            name = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string name; // empty when Xvfb did not start
    pid_t pid = -1;
};

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            out.append(buf.data(), n);
        ::pclose(p);
    }
    return out;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The viewable top-level window whose title holds the text, as the X server places it.
bool FindWindow(const std::string& display, const std::string& title, Geometry& g) {
    const std::string tree =
        Output("xwininfo -display " + display + " -root -children 2>/dev/null");
    std::smatch m;
    const std::regex line("(0x[0-9a-f]+) \"[^\"\\n]*" + title + "[^\"\\n]*\"");
    for (auto it = tree.cbegin(); std::regex_search(it, tree.cend(), m, line); it = m[0].second) {
        const std::string info =
            Output("xwininfo -display " + display + " -id " + m[1].str() + " 2>/dev/null");
        if (info.find("Map State: IsViewable") == std::string::npos)
            continue;
        auto value = [&info](const char* key) {
            const size_t at = info.find(key);
            return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::strlen(key));
        };
        g.x = value("Absolute upper-left X:");
        g.y = value("Absolute upper-left Y:");
        g.width = value("Width:");
        g.height = value("Height:");
        return true;
    }
    return false;
}

TEST(XServer, MainWindowLiesInsideTheScreenAndTheMenuEndsTheProgram) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name.empty())
        << "Xvfb did not start (scripts/install-deps.sh installs it)";
    ProgramProcess program;
    const std::string gate = program.home.root + "/end-now";
    // No session bus on the private display: libdbus would try to launch one for it.
    program.Start({{"DISPLAY", display.name},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + program.home.root + "/no-bus"},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"KAVERO_TEST_MENU", "Auftrag/Beenden"},
                   {"KAVERO_TEST_MENU_GATE", gate}});
    Geometry g;
    bool found = false;
    for (int i = 0; i < 300 && !found && program.Running(); ++i) {
        found = FindWindow(display.name, "statische Vordimensionierung", g);
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(found) << program.Log();
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, 1366);
    EXPECT_LE(g.y + g.height, 768) << "the status bar would be off the screen";
    EXPECT_EQ(g.width, 1000);
    EXPECT_EQ(g.height, 720);
    ScopedTestHome::WriteFile(gate, "");
    EXPECT_EQ(program.Wait(60), 0) << program.Log();
}

} // namespace
