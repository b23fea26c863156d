// The built program under a real X server (Xvfb on a display of its own, no window manager).
#include "tests/app/Screenshots.h"
#include "tests/support/ProgramProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace {

// An Xvfb of one 1366 x 768 screen on a free display number, ended with the test; with a
// folder, the screen's pixels are kept there as an XWD file ("Xvfb_screen0").
class VirtualDisplay {
public:
    // Forks Xvfb and learns through a pipe which display number it took. If the pipe, the fork or
    // the exec fails, name stays empty, and the tests check that before they go on.
    explicit VirtualDisplay(const std::string& framebufferFolder = std::string()) {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The write end stays open across the exec, so its number can be handed to Xvfb as
            // text.
            const std::string fd = std::to_string(fds[1]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            if (framebufferFolder.empty())
                ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24",
                         "-nolisten", "tcp", static_cast<char*>(nullptr));
            else
                ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24",
                         "-nolisten", "tcp", "-fbdir", framebufferFolder.c_str(),
                         static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c;
        // Reads up to the newline. When the exec fails, _exit closes the child's write end; the
        // parent has closed its own copy above, so read returns 0 and the loop ends with no
        // number. With that copy still open the read would block for good.
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        // A number of 99 gives ":99", the form DISPLAY takes.
        if (!number.empty())
            name = ":" + number;
    }
    ~VirtualDisplay() {
        // pid is -1 when the pipe or the fork failed, and kill(-1, ...) would signal every process
        // the user may reach. The waitpid reaps the child, so no zombie is left.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // A copy would end the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string name; // empty when Xvfb did not start
    pid_t pid = -1;
};

// Runs a shell command and returns its standard output. The exit status is dropped, so a command
// that fails shows only as missing text.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        // Appended by count, not as a C string, so NUL bytes in the output are kept.
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            out.append(buf.data(), n);
        ::pclose(p);
    }
    return out;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The ids of the top-level windows the X server shows, with their geometry and title.
struct ShownWindow {
    // The id stays in the hexadecimal form xwininfo prints, as it is passed back with -id.
    std::string id, title;
    Geometry g;
};

// Asks xwininfo once for the root's children and then once per child for map state and geometry.
// Unmapped windows are dropped, so the size of the result can be compared with the number of
// windows that should be on the screen.
std::vector<ShownWindow> ShownWindows(const std::string& display) {
    std::vector<ShownWindow> out;
    const std::string tree =
        Output("xwininfo -display " + display + " -root -children 2>/dev/null");
    std::smatch m;
    // Group 1 is the id, group 3 the title without its quotes: 0x400003 "Auftrag" gives 0x400003
    // and Auftrag. For a window without a name group 3 does not take part and the title is empty.
    const std::regex line("(0x[0-9a-f]+) (\"([^\"\n]*)\"|\\(has no name\\))");
    // Each search goes on behind the previous match, so m must stay untouched in the body until
    // the step has read it.
    for (auto it = tree.cbegin(); std::regex_search(it, tree.cend(), m, line); it = m[0].second) {
        const std::string info =
            Output("xwininfo -display " + display + " -id " + m[1].str() + " 2>/dev/null");
        if (info.find("Map State: IsViewable") == std::string::npos)
            continue;
        // atoi skips the blanks behind the key and stops at the first character that is no digit.
        // A missing key gives -1. The search minds upper and lower case, so "Width:" does not stop
        // at "Border width:".
        auto value = [&info](const char* key) {
            const size_t at = info.find(key);
            return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::strlen(key));
        };
        out.push_back({m[1].str(),
                       m[3].str(),
                       {value("Absolute upper-left X:"), value("Absolute upper-left Y:"),
                        value("Width:"), value("Height:")}});
    }
    return out;
}

// The viewable top-level window whose title holds the text, as the X server places it.
bool FindWindow(const std::string& display, const std::string& title, Geometry& g) {
    const std::string tree =
        Output("xwininfo -display " + display + " -root -children 2>/dev/null");
    std::smatch m;
    // The title becomes part of the pattern as it is, so callers pass plain words without
    // characters that mean something in a regular expression.
    const std::regex line("(0x[0-9a-f]+) \"[^\"\\n]*" + title + "[^\"\\n]*\"");
    // The first viewable match wins; without one g keeps its old values and the result is false.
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

// Measures the main window from outside with xwininfo, then lets the menu command end the program
// and checks its exit code.
TEST(XServer, MainWindowLiesInsideTheScreenAndTheMenuEndsTheProgram) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name.empty())
        << "Xvfb did not start (scripts/install-deps.sh installs it)";
    ProgramProcess program;
    // The path is given to the program at the start, while the file itself is still missing; it is
    // written when the checks are done.
    const std::string gate = program.home.root + "/end-now";
    // No session bus on the private display: libdbus would try to launch one for it.
    program.Start({{"DISPLAY", display.name},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + program.home.root + "/no-bus"},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"KAVERO_TEST_MENU", "Auftrag/Beenden"},
                   {"KAVERO_TEST_MENU_GATE", gate}});
    Geometry g;
    bool found = false;
    // At most 300 rounds with 50 ms of sleep, 15 s plus the time xwininfo takes. A program that
    // has ended stops the wait early, and its log is shown.
    for (int i = 0; i < 300 && !found && program.Running(); ++i) {
        found = FindWindow(display.name, "statische Vordimensionierung", g);
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(found) << program.Log();
    // No window manager runs here to move or shrink the window, so the program itself has to keep
    // it on the screen.
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, 1366);
    EXPECT_LE(g.y + g.height, 768) << "the status bar would be off the screen";
    EXPECT_EQ(g.width, 1000);
    EXPECT_EQ(g.height, 720);
    // Written only after the measurements, because from here on the program is expected to end.
    ScopedTestHome::WriteFile(gate, "");
    EXPECT_EQ(program.Wait(60), 0) << program.Log();
}

// Real input through the X server's test extension, on the display of $DISPLAY.
void Xdo(const std::string& args) {
    // xdotool finds its display in the environment, so a test must set DISPLAY before the first
    // call. Failures are dropped here; the tests judge an input by what then appears on the
    // screen.
    Output("xdotool " + args + " >/dev/null 2>&1");
}

// The pixels of a rectangle of the screen, from Xvfb's XWD file (32 bits a pixel).
std::string ScreenPixels(const std::string& file, const Geometry& r) {
    // Cuts the rectangle out row by row. An empty result means that the file has an unexpected
    // form or ends before the rectangle does.
    const std::string xwd = ScopedTestHome::ReadFile(file);
    // The header is a row of 32-bit numbers with the most significant byte first, so they are put
    // together by hand, whatever the byte order of the host.
    auto field = [&xwd](int i) {
        const auto* b = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
        return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    };
    if (xwd.size() < 100 || field(11) != 32)
        return std::string();
    // The pixels follow the header and the colour map of 12 bytes an entry. With a header of 160
    // bytes, 256 colours and lines of 5464 bytes, the pixel at x 20, y 10 starts at 160 + 3072 +
    // 54640 + 80 = 57952.
    const size_t start = field(0) + field(19) * 12, line = field(12);
    std::string out;
    for (int y = r.y; y < r.y + r.height; ++y) {
        const size_t at = start + size_t(y) * line + size_t(r.x) * 4;
        // Part of a rectangle would differ from a whole one without any change on the screen, so
        // nothing is returned instead.
        if (at + size_t(r.width) * 4 > xwd.size())
            return std::string();
        out.append(xwd, at, size_t(r.width) * 4);
    }
    return out;
}

// Polls with 20 ms of sleep between tries: the default of 15000 gives 750 rounds and one last try
// after them. The time the condition takes itself, often several xwininfo calls, comes on top.
template <class Condition> bool WaitFor(Condition done, int milliseconds = 15000) {
    for (int i = 0; i < milliseconds / 20; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// The entries stand in the order they are drawn, top to bottom: the index gives the cell to click,
// and their number gives the expected height of the picker.
struct Picker {
    unsigned button;
    std::vector<std::string> firstPages; // the module title in each entry's first page caption
};

// Under a real X server the picker opens with all its entries, follows the mouse, starts the
// clicked entry's module and takes the keyboard: what the offscreen platform cannot show.
TEST(XServer, ToolbarPickersShowEveryEntryFollowTheMouseAndStartTheChosenModule) {
    // The order of these declarations matters, as destruction runs backwards: the program goes
    // before its display, and Xvfb before the folder that holds its pixel file.
    ScopedTestHome screens;
    VirtualDisplay display(screens.root);
    ASSERT_FALSE(display.name.empty())
        << "Xvfb did not start (scripts/install-deps.sh installs it)";
    ASSERT_FALSE(Output("command -v xdotool").empty())
        << "xdotool is missing (scripts/install-deps.sh installs it)";
    const std::string screen = screens.root + "/Xvfb_screen0";
    ProgramProcess program;
    const std::string gate = program.home.root + "/end-now";
    const std::string toolbar = program.home.root + "/toolbar.txt";
    program.Start({{"DISPLAY", display.name},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + program.home.root + "/no-bus"},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"KAVERO_TEST_MENU", "Auftrag/Beenden"},
                   {"KAVERO_TEST_MENU_GATE", gate},
                   {"KAVERO_TEST_TOOLBAR", toolbar}});
    ::setenv("DISPLAY", display.name.c_str(), 1);
    // The program fills this file, so its first content is the sign that the toolbar is up and can
    // be clicked.
    ASSERT_TRUE(WaitFor([&] { return !ScopedTestHome::ReadFile(toolbar).empty(); }, 30000))
        << program.Log();
    std::map<unsigned, Geometry> buttons;
    {
        // Each line holds the button's id and its rectangle in screen coordinates, which the
        // clicks below use directly. Reading stops at the first line that does not fit.
        std::istringstream lines(ScopedTestHome::ReadFile(toolbar));
        unsigned id;
        Geometry g;
        while (lines >> id >> g.x >> g.y >> g.width >> g.height)
            buttons[id] = g;
    }
    // Captions are compared whole, so the blanks at the end of some of them count.
    const Picker pickers[] = {
        {32814, {"Pfosten Fenster/Türen", "Riegel Fenster/Türen", "Ardolit II Türen "}},
        {32816, {"Pfosten Fassaden", "Zweifeldträger ", "Riegel Fassaden", "Riegel "}},
        {32817, {"Schrägdach", "Zweifeldträger", "Riegel "}},
    };
    // Takes a new snapshot of the windows at every call, which is what lets it serve as a
    // condition for WaitFor.
    auto shownWith = [&](auto test) {
        for (const ShownWindow& w : ShownWindows(display.name))
            if (test(w))
                return true;
        return false;
    };
    auto Titles = [&] {
        std::string all;
        for (const ShownWindow& w : ShownWindows(display.name))
            all += "\"" + w.title + "\" ";
        return all;
    };
    // The full title must match, with empty quotes for both fields, so a page of another module or
    // a later page does not pass.
    auto pageShown = [&](const std::string& caption) {
        return shownWith([&](const ShownWindow& w) {
            return w.title == "Auftrag: ''   Position: ''   " + caption;
        });
    };
    for (const Picker& picker : pickers) {
        // Checked first because operator[] would quietly add a rectangle of zeros for an unknown
        // id.
        ASSERT_EQ(buttons.count(picker.button), 1u) << picker.button;
        const Geometry button = buttons[picker.button];
        // Entries are squares as wide as the button and stacked in one column: three entries under
        // a button 40 wide make a picker of 40 x 120.
        const int size = button.width, count = int(picker.firstPages.size());
        // Every entry once by the mouse, then the second one by the keyboard.
        for (int i = 0; i <= count; ++i) {
            // With three entries, i = 0, 1, 2 are the mouse rounds and i = 3 is the keyboard
            // round, which takes entry 1.
            const bool keyboard = i == count;
            const int entry = keyboard ? 1 : i;
            SCOPED_TRACE("button " + std::to_string(picker.button) + ", entry " +
                         std::to_string(entry) + (keyboard ? " by the keyboard" : ""));
            Xdo("mousemove " + std::to_string(button.x + button.width / 2) + " " +
                std::to_string(button.y + button.height / 2) + " click 1");
            Geometry popup;
            ASSERT_TRUE(WaitFor([&] {
                return shownWith([&](const ShownWindow& w) {
                    // Overwritten by each window looked at. The search stops at the first match,
                    // so after a successful wait popup holds the picker's rectangle.
                    popup = w.g;
                    return w.g.width == size && w.g.height == count * size;
                });
            })) << "no picker of "
                << size << " x " << count * size << "\n"
                << program.Log();
            EXPECT_EQ(popup.x, button.x);
            // The picker hangs two pixels below the button, aligned with its left edge.
            EXPECT_EQ(popup.y, button.y + button.height + 2);
            // Entry 2 of a picker with cells of 40 starts 80 pixels below its top.
            const Geometry cell{popup.x, popup.y + entry * size, size, size};
            // The entries as drawn before any is highlighted.
            std::string plain = ScreenPixels(screen, cell);
            // Goes on until two shots 100 ms apart are equal, for about 5 s at most. A shot taken
            // while the picker is still being painted would differ from the next one and pass for
            // a highlight below.
            for (int settled = 0; settled < 50; ++settled) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const std::string again = ScreenPixels(screen, cell);
                if (again == plain)
                    break;
                plain = again;
            }
            // A picture to look at, taken once per picker. No check depends on it, and a failing
            // convert is passed over.
            if (!keyboard && i == 0)
                Output("convert xwd:" + screen + " " +
                       ScreenshotPath(screens.root,
                                      "xserver_picker_" + std::to_string(picker.button) + ".png") +
                       " 2>/dev/null");
            if (keyboard) {
                // From the first entry, where the list starts, to the second.
                Xdo("key Down");
            } else {
                // The middle of the cell, so that the following click needs no further move.
                Xdo("mousemove " + std::to_string(cell.x + size / 2) + " " +
                    std::to_string(cell.y + size / 2));
            }
            // Any change of the cell against the settled shot counts as the highlight; its colour
            // is not checked.
            EXPECT_TRUE(WaitFor([&] { return ScreenPixels(screen, cell) != plain; }, 8000))
                << "the entry under the " << (keyboard ? "selection" : "mouse")
                << " is not highlighted";
            if (!keyboard && i == 0)
                Output("convert xwd:" + screen + " " +
                       ScreenshotPath(screens.root, "xserver_picker_hover_" +
                                                        std::to_string(picker.button) + ".png") +
                       " 2>/dev/null");
            // Return takes the entry that Down selected, the click the one under the resting
            // pointer.
            Xdo(keyboard ? "key Return" : "click 1");
            const std::string& caption = picker.firstPages[size_t(entry)];
            // An ASSERT, because without the page the Escape below would go to some other window
            // and spoil the next rounds.
            ASSERT_TRUE(WaitFor([&] { return pageShown(caption); }))
                << "the first page \"" << caption << "\" did not open; shown: " << Titles() << "\n"
                << program.Log();
            Xdo("key Escape");
            // The next round clicks the toolbar again, so the page has to be gone first.
            ASSERT_TRUE(WaitFor([&] { return !pageShown(caption); }));
        }
    }
    // A click outside closes the picker and starts nothing.
    const Geometry button = buttons[32814];
    Xdo("mousemove " + std::to_string(button.x + button.width / 2) + " " +
        std::to_string(button.y + button.height / 2) + " click 1");
    // The picker of button 32814 has three entries, hence three times the width as its height.
    auto pickerShown = [&] {
        return shownWith([&](const ShownWindow& w) {
            return w.g.width == button.width && w.g.height == 3 * button.width;
        });
    };
    ASSERT_TRUE(WaitFor(pickerShown));
    // 683 is half the width of the screen.
    Xdo("mousemove 683 600 click 1");
    EXPECT_TRUE(WaitFor([&] { return !pickerShown(); }));
    // That nothing starts cannot be waited for, so a wrongly started module gets 300 ms to show
    // up. The one window counted next is the main window.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ShownWindows(display.name).size(), 1u) << Titles();
    ScopedTestHome::WriteFile(gate, "");
    EXPECT_EQ(program.Wait(60), 0) << program.Log();
}

// F1 on the main window opens the help with xdg-open; when no program takes it (no PDF viewer),
// a message says so instead of nothing happening.
TEST(XServer, F1OpensTheHelpThroughXdgOpenAndAFailureIsReported) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name.empty())
        << "Xvfb did not start (scripts/install-deps.sh installs it)";
    ASSERT_FALSE(Output("command -v xdotool").empty())
        << "xdotool is missing (scripts/install-deps.sh installs it)";
    ProgramProcess program;
    const std::string bin = program.home.root + "/fakebin";
    const std::string opened = program.home.root + "/opened";
    const std::string answer = program.home.root + "/answer";
    ScopedTestHome::Run("mkdir -p '" + bin + "'");
    // The script notes its argument in one file and exits with the number found in the other. It
    // reads that number at each call, so the test can change the outcome while the program runs.
    ScopedTestHome::WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened +
                                                     "'\nexit $(cat '" + answer + "')\n");
    // Without the execute permission the search through PATH would pass the script over.
    ScopedTestHome::Run("chmod +x '" + bin + "/xdg-open'");
    ScopedTestHome::WriteFile(answer, "0");
    const std::string gate = program.home.root + "/end-now";
    // The old PATH stays behind the folder of the fake, since the script itself needs cat from it.
    const char* path = std::getenv("PATH");
    program.Start({{"DISPLAY", display.name},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + program.home.root + "/no-bus"},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"PATH", bin + ":" + (path ? path : "/usr/bin:/bin")},
                   {"KAVERO_TEST_MENU", "Auftrag/Beenden"},
                   {"KAVERO_TEST_MENU_GATE", gate}});
    ::setenv("DISPLAY", display.name.c_str(), 1);
    Geometry main;
    // Waits until the main window is the only one, as the later checks count windows from this
    // state: two mean that a message is open.
    ASSERT_TRUE(WaitFor(
        [&] {
            return FindWindow(display.name, "statische Vordimensionierung", main) &&
                   ShownWindows(display.name).size() == 1;
        },
        30000))
        << program.Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Without a window manager the keys go to the window under the pointer.
    Xdo("mousemove 683 400 key F1");
    ASSERT_TRUE(WaitFor([&] { return !ScopedTestHome::ReadFile(opened).empty(); }))
        << program.Log();
    // Calls are appended, so a second call for one key press would show as a second line and fail
    // here.
    EXPECT_EQ(ScopedTestHome::ReadFile(opened),
              "file://" + program.folder + "/infos/KaveroHelpDE.pdf\n");
    // Leaves time for a message that should not come; its absence cannot be polled for.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ShownWindows(display.name).size(), 1u) << "a message although the help opened";

    ScopedTestHome::WriteFile(answer, "3"); // xdg-open: no program for PDF documents
    // The same key again, now with the script answering 3, so the only thing that differs is the
    // exit code.
    Xdo("mousemove 683 400 key F1");
    EXPECT_TRUE(WaitFor([&] { return ShownWindows(display.name).size() == 2; }))
        << "no message when no viewer took the help";
    Xdo("key Return");
    // Back to the main window alone before the program is told to end.
    EXPECT_TRUE(WaitFor([&] { return ShownWindows(display.name).size() == 1; }));
    ScopedTestHome::WriteFile(gate, "");
    EXPECT_EQ(program.Wait(60), 0) << program.Log();
}

} // namespace
