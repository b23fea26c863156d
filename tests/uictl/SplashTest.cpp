// The splash page: its picture, its eight seconds, and the inputs that end it early.
#include "Screens.h"

#include "app/StartDialog.h"
#include "platform/ui/ImageResources.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace std::chrono;

namespace {

// The steady clock never runs backwards or jumps when the system time is set, so the differences
// are fit for the limits below.
long long MillisecondsSince(steady_clock::time_point start) {
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

} // namespace

// The timer is fired by the script, so the test need not wait out the eight seconds; the interval
// is checked as a number.
TEST(Splash, ShowsThePictureAndEndsWhenItsTimerFires) {
    CStartDialog splash;
    ScriptedUser user;
    user.In(CStartDialog::kTemplateId)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.TimerInterval(CStartDialog::kTimerId), 8000);
            EXPECT_TRUE(v.Caption().IsEmpty());
        })
        .Screenshot(uictl::ShotPath("splash"))
        .MouseMove(40, 40)
        .MouseMove(300, 200)
        // Still open, and its timer still runs.
        .Check([](DialogView& v) { EXPECT_EQ(v.TimerInterval(CStartDialog::kTimerId), 8000); })
        .ElapseTimer(CStartDialog::kTimerId);
    EXPECT_EQ(splash.DoModal(), 1);
    EXPECT_TRUE(user.Done());

    // The screenshot is written while the script runs, so it can be read back only after DoModal.
    CDib shot, picture;
    ASSERT_TRUE(uictl::LoadPicture(uictl::ShotPath("splash"), shot));
    ASSERT_TRUE(uictl::LoadResourcePicture(CStartDialog::PictureId(), picture));
    EXPECT_GE(shot.GetWidth(), 400);
    EXPECT_GE(shot.GetHeight(), 300);
    // The picture sits unscaled at the top left corner.
    for (POINT p : {POINT{0, 0}, POINT{35, 90}, POINT{120, 350}, POINT{330, 150}, POINT{420, 60}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // Equal coordinates in both pictures are compared, so a shifted or scaled picture would
        // give other colours at these points.
        EXPECT_EQ(uictl::PixelOf(shot, p.x, p.y), uictl::PixelOf(picture, p.x, p.y));
    }
}

// Here the timer runs in real time. The mouse moves come at about 0, 3 and 6 seconds, all before
// the page is due to end, and none of them may close it.
TEST(Splash, EndsByItselfAfterEightSecondsWhateverTheMouseMoves) {
    CStartDialog splash;
    ScriptedUser user;
    user.In(CStartDialog::kTemplateId)
        .MouseMove(10, 10)
        .Wait(3000)
        .MouseMove(200, 150)
        .Wait(3000)
        .MouseMove(5, 300);
    const auto start = steady_clock::now();
    EXPECT_EQ(splash.DoModal(), 1);
    const long long took = MillisecondsSince(start);
    EXPECT_TRUE(user.Done());
    // The lower limit leaves 100 milliseconds for the coarseness of timers, the upper one plenty
    // for a busy machine.
    EXPECT_GE(took, 7900);
    EXPECT_LT(took, 20000);
}

TEST(Splash, AnyKeyOrMouseButtonEndsItAtOnce) {
    struct Input {
        const char* name;
        std::function<void(ScriptedUser&)> act;
    };
    const std::vector<Input> inputs = {
        {"letter key", [](ScriptedUser& u) { u.PressKey('A'); }},
        {"Escape ends with 1 as well", [](ScriptedUser& u) { u.PressEscape(); }},
        {"Enter", [](ScriptedUser& u) { u.PressEnter(); }},
        {"key with Alt", [](ScriptedUser& u) { u.PressKey('X', true); }},
        {"left button", [](ScriptedUser& u) { u.MouseDown(1, 100, 100); }},
        {"right button", [](ScriptedUser& u) { u.MouseDown(2, 250, 30); }},
        {"middle button", [](ScriptedUser& u) { u.MouseDown(3, 5, 5); }},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        CStartDialog splash;
        ScriptedUser user;
        // The mouse is moved first, to show that the input after it is what ends the page.
        user.In(CStartDialog::kTemplateId).MouseMove(60, 60);
        input.act(user);
        const auto start = steady_clock::now();
        // Escape is expected to give 1 too, not the 2 a dialog usually returns for cancel.
        EXPECT_EQ(splash.DoModal(), 1);
        EXPECT_LT(MillisecondsSince(start), 6000); // well before the timer
        EXPECT_TRUE(user.Done());
    }
}

TEST(Splash, WithoutItsPictureShowsAnEmptyFaceAndStillEnds) {
    const UINT id = CStartDialog::PictureId();
    const KvImageResource* res = FindImageResource(id);
    ASSERT_NE(res, nullptr);
    // A copy of the bytes, taken before the next line replaces the resource, so that putting it
    // back does not depend on what res points to by then.
    const std::vector<unsigned char> original(res->data, res->data + res->size);
    RegisterImageResource(id, {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});

    CStartDialog splash;
    ScriptedUser user;
    user.In(CStartDialog::kTemplateId)
        .Screenshot(uictl::ShotPath("splash_empty"))
        .ElapseTimer(CStartDialog::kTimerId);
    EXPECT_EQ(splash.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    // Put back before the ASSERT below, which would leave the test early and pass the broken
    // picture on to later tests.
    RegisterImageResource(id, original);

    CDib shot;
    ASSERT_TRUE(uictl::LoadPicture(uictl::ShotPath("splash_empty"), shot));
    // Where the picture would be, the plain dialog background has to show.
    EXPECT_EQ(uictl::PixelOf(shot, 50, 50), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(uictl::PixelOf(shot, 300, 200), GetSysColor(COLOR_BTNFACE));
}
