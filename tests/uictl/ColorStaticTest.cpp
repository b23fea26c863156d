// The coloured static text: its colour answer to the parent and its redraw on a new colour.
#include "Screens.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "ui/ColorStatic.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// clang-format off
#define KV_DLG 9601
const KvDlgItem kTemplates[] = {
    KDIALOG(180, 70, KDS_MODAL, L"MS Sans Serif", 8, L"Farben", L"", L"")
    KLTEXT(1000, 10, 10, 160, 24, 0, L"Nachweis nicht erfüllt! Nachweis nicht erfüllt!", L"", L"")
    KDEFPUSH(1, 120, 48, 50, 14, 0, L"OK", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    // Runs during static initialisation, so the template is known before a test creates dialog
    // 9601.
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

// Counts the colour requests it answers.
class CountingColorStatic : public CColorStatic {
public:
    // The count makes a repaint visible to the test; the colours still come from the base class.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override {
        ++requests;
        return CColorStatic::CtlColor(dc, ctlColor);
    }
    int requests = 0;
};

class ResultPage : public CDialog {
public:
    ResultPage() : CDialog(9601) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Ties control 1000 to m_result, so its colour requests reach the counting class. This
        // needs the dialog's window, which doesn't exist yet in the constructor.
        m_result.SubclassDlgItem(1000, this);
        return TRUE;
    }
    CountingColorStatic m_result;
};

// Leaves room for smoothed letter edges: (200, 60, 60) passes, while a grey such as (192, 192,
// 192) fails on green and blue.
bool IsReddish(COLORREF c) {
    return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

// Counts the pixels inside the rectangle for which the test holds.
int CountPixels(const CDib& shot, const RECT& r, bool (*test)(COLORREF)) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (test(uictl::PixelOf(shot, x, y)))
                ++n;
    return n;
}

} // namespace

TEST(ColorStatic, AnswersTheColourRequestWithItsColours) {
    CColorStatic label;
    EXPECT_EQ(label.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(label.GetBkColor(), GetSysColor(COLOR_BTNFACE));
    label.SetColor(RGB(0, 128, 0)); // no window yet: stored for the next paint
    CDC dc;
    // Starts from colours that differ from the expected ones, so the checks below pass only if
    // CtlColor sets both.
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    HBRUSH brush = label.CtlColor(&dc, CTLCOLOR_STATIC);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetBkColor(), GetSysColor(COLOR_BTNFACE));
    CBrush* b = CBrush::FromHandle(brush);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetStyle(), BS_SOLID);
    EXPECT_EQ(b->GetColor(), GetSysColor(COLOR_BTNFACE));
}

TEST(ColorStatic, RedrawsAtOnceInTheNewTextColourOnTheDialogFace) {
    ResultPage page;
    // Filled while the dialog is open and used after it has closed, when the control can no longer
    // be asked.
    RECT area{};
    ScriptedUser user;
    user.In(9601)
        .Check([&](DialogView& v) {
            CWnd* c = v.Control(1000);
            ASSERT_NE(c, nullptr);
            c->GetWindowRect(&area);
            // The pixel checks use the rectangle in the dialog's client coordinates.
            v.Dialog()->ScreenToClient(&area);
        })
        .Screenshot(uictl::ShotPath("colorstatic_black"))
        .Do([&] {
            // Count and colour change share one step, so a higher count can only come from within
            // SetColor.
            const int before = page.m_result.requests;
            page.m_result.SetColor(RGB(255, 0, 0));
            // Painted within the call, not at some later paint.
            EXPECT_GT(page.m_result.requests, before);
        })
        .Screenshot(uictl::ShotPath("colorstatic_red"))
        .Click(1);
    // DoModal returns the id of the button that closed the dialog, here 1.
    EXPECT_EQ(page.DoModal(), 1);
    EXPECT_TRUE(user.Done());

    CDib black, red;
    ASSERT_TRUE(uictl::LoadPicture(uictl::ShotPath("colorstatic_black"), black));
    ASSERT_TRUE(uictl::LoadPicture(uictl::ShotPath("colorstatic_red"), red));
    // Shows that the rectangle was really filled. With an empty one, the count of zero on the
    // black picture would prove nothing.
    ASSERT_GT(area.right - area.left, 20);
    EXPECT_EQ(CountPixels(black, area, IsReddish), 0);
    EXPECT_GT(CountPixels(red, area, IsReddish), 20);
    // Beyond reddish edges, some pixel must have the exact colour that was set.
    EXPECT_EQ(CountPixels(red, area, [](COLORREF c) { return c == RGB(255, 0, 0); }) > 0, true);
    // The background stays the dialog's face, around and behind the text.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The first point lies just inside the lower right corner of the control, the second three
    // pixels to its left, on the dialog itself. Both must match for the control to blend in.
    EXPECT_EQ(uictl::PixelOf(red, area.right - 2, area.bottom - 2), face);
    EXPECT_EQ(uictl::PixelOf(red, area.left - 3, area.top + 2), face);
}
