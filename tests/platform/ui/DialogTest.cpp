// Modal runs, dialog keys, idle refresh, notifications and child pages of the window layer.
#include "platform/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateTable.h"
#include "platform/ui/Edit.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// clang-format off
#define KV_DLG 9001
// Each template sets up one situation: 9001 has no default button, 9002 has one but a disabled
// Cancel (id 2), 9003 holds the invisible button 1359 that marks where a child page goes, and 9004
// is that child. The tests rely on these details; enabling Cancel in 9002, for instance, would end
// the dialog where a beep is expected.
const KvDlgItem kTemplates[] = {
    KDIALOG(200, 90, KDS_MODAL, L"MS Sans Serif", 8, L"Ohne Vorgabe", L"", L"")
    KEDIT(1000, 10, 10, 80, 14, 0)
    KEDIT(1001, 10, 30, 80, 14, 0)
    KEDIT(1002, 10, 50, 80, 14, 0)
    // Buttons reached by the mouse only: the last field is the last tab stop.
    KCONTROL(KC_BUTTON, 1043, 140, 10, 50, 14, BS_PUSHBUTTON, 0, L"Weiter", L"", L"")
    KCONTROL(KC_BUTTON, 2, 140, 30, 50, 14, BS_PUSHBUTTON, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9002
    KDIALOG(200, 90, KDS_MODAL, L"MS Sans Serif", 8, L"Mit Vorgabe", L"", L"")
    KEDIT(1000, 10, 10, 80, 14, 0)
    KDEFPUSH(1096, 140, 10, 50, 14, 0, L"Beenden", L"", L"")
    KPUSH(1041, 140, 30, 50, 14, 0, L"Zurück", L"", L"")
    KPUSH(2, 140, 50, 50, 14, WS_DISABLED, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9003
    KDIALOG(220, 120, KDS_MODAL, L"MS Sans Serif", 8, L"Mit Seite", L"", L"")
    KRADIO(1203, 10, 10, 100, 10, WS_GROUP, L"Keine", L"", L"")
    KPUSH(1359, 10, 30, 20, 10, KS_INVISIBLE | WS_DISABLED, L"", L"", L"")
    KPUSH(1, 150, 100, 50, 14, 0, L"OK", L"", L"")
#undef KV_DLG
#define KV_DLG 9004
    KDIALOG(120, 60, KDS_CHILD | WS_VISIBLE, L"MS Sans Serif", 8, L"", L"", L"")
    KEDIT(1500, 5, 5, 60, 14, 0)
    KEDIT(1501, 5, 25, 60, 14, 0)
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

struct Register {
    Register() { RegisterDialogTemplates(kTemplates); }
} g_register;

// Enter moves to the next field instead of ending the dialog.
class MovingPage : public CDialog {
public:
    MovingPage() : CDialog(9001) {
        MapCommand(1043, [this] { EndDialog(1); });
    }
    // Without a default button Enter arrives as OnOK, even though template 9001 has no control
    // with id 1.
    void OnOK() override { NextDlgCtrl(); }
};

TEST(DialogKeys, EnterMovesTheFocusWhenThereIsNoDefaultButtonAndWrapsAtTheEnd) {
    MovingPage page;
    ScriptedUser user;
    // Enter goes from 1001 to 1002 and then wraps to 1000, passing over both buttons because they
    // are not tab stops.
    user.In(9001)
        .Focus(1001)
        .PressEnter()
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1002); })
        .PressEnter()
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1000); })
        .Click(1043);
    EXPECT_EQ(page.DoModal(), 1);
    EXPECT_TRUE(user.Done());
}

// MovingPage does not override OnCancel, so both ways out take the standard cancel path and give
// 2. Each run has its own scope, so the first script is gone before the second is set up.
TEST(DialogKeys, EscapeAndTheCloseBoxGiveTwo) {
    {
        MovingPage page;
        ScriptedUser user;
        user.PressEscape();
        EXPECT_EQ(page.DoModal(), 2);
        EXPECT_TRUE(user.Done());
    }
    {
        MovingPage page;
        ScriptedUser user;
        user.CloseBox();
        EXPECT_EQ(page.DoModal(), 2);
        EXPECT_TRUE(user.Done());
    }
}

// A page that ends with the id of any button pressed.
class DefaultButtonPage : public CDialog {
public:
    DefaultButtonPage() : CDialog(9002) {
        MapCommand(1096, [this] { EndDialog(1096); });
        MapCommand(1041, [this] { EndDialog(1041); });
    }
    // The default button here has id 1096, not 1, so a call of OnOK means that Enter went past it.
    void OnOK() override { ADD_FAILURE() << "Enter must press the default button"; }
};

TEST(DialogKeys, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    {
        DefaultButtonPage page;
        ScriptedUser user;
        // The focus is in a text field, so Enter goes to the default button; in the second run the
        // focused button 1041 takes it instead.
        user.In(9002).Type(1000, L"x").PressEnter();
        EXPECT_EQ(page.DoModal(), 1096);
        EXPECT_TRUE(user.Done());
    }
    {
        DefaultButtonPage page;
        ScriptedUser user;
        user.In(9002).Focus(1041).PressEnter();
        EXPECT_EQ(page.DoModal(), 1041);
        EXPECT_TRUE(user.Done());
    }
}

TEST(DialogKeys, EscapeWithADisabledCancelButtonOnlyBeeps) {
    int beeps = 0;
    // The handler refers to the local counter, so the old handler must be put back before this
    // function returns.
    auto oldBeep = SetBeepHandler([&](UINT) { ++beeps; });
    DefaultButtonPage page;
    ScriptedUser user;
    // The close box posts its message: the check waits until it has been handled.
    user.PressEscape().CloseBox().Wait(20).Check([&](DialogView& v) {
        EXPECT_EQ(beeps, 2);
        EXPECT_TRUE(v.IsDialog());
    });
    user.Click(1041);
    EXPECT_EQ(page.DoModal(), 1041);
    EXPECT_TRUE(user.Done());
    SetBeepHandler(oldBeep);
}

// Ends during its initialisation.
class EndingAtInit : public CDialog {
public:
    EndingAtInit() : CDialog(9001) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The end code is set before the modal loop has handled any input, and DoModal must still
        // return it.
        EndDialog(1234);
        return TRUE;
    }
};

TEST(DialogRuns, AnyEndCodeComesBackAndAMissingTemplateGivesMinusOne) {
    EndingAtInit early;
    EXPECT_EQ(early.DoModal(), 1234);
    // No template has the id 4711, so no dialog opens and -1 comes back.
    CDialog missing(4711);
    EXPECT_EQ(missing.DoModal(), -1);
}

// Counts its idle refreshes and remembers the order of its notifications.
class IdlePage : public CDialog {
public:
    IdlePage() : CDialog(9001) {
        // Rejects the text "bad": the message box opens inside the notification, and the focus
        // then goes back to the field. Other texts let the focus move on.
        MapControl(EN_KILLFOCUS, 1000, [this] {
            events.push_back("kill 1000");
            CString t;
            GetDlgItem(1000)->GetWindowText(t);
            if (t == L"bad") {
                AfxMessageBox(L"falsch");
                GetDlgItem(1000)->SetFocus();
            }
        });
        MapControl(EN_CHANGE, 1001, [this] { events.push_back("change 1001"); });
        MapCommand(1043, [this] {
            events.push_back("click 1043");
            EndDialog(1);
        });
    }
    // By the MFC convention 0 means that no idle work is left. The counter lets the test tell a
    // resting loop from a spinning one.
    LRESULT OnKickIdle(WPARAM, LPARAM) override {
        ++idles;
        return 0;
    }
    int idles = 0;
    std::vector<std::string> events;
};

TEST(DialogRuns, TheIdleRefreshRunsAfterInputButNotWhileNothingHappens) {
    IdlePage page;
    int before = 0;
    ScriptedUser user;
    user.Check([&](DialogView&) { before = page.idles; })
        .Wait(400)
        .Check([&](DialogView&) {
            EXPECT_GE(before, 1);
            // Waiting wakes the loop only a few times; a busy refresh would count hundreds.
            EXPECT_LE(page.idles - before, 20);
            // Taken again after the wait, so that the last check measures only the refreshes
            // caused by typing.
            before = page.idles;
        })
        .Type(1001, L"abc")
        .Check([&](DialogView&) { EXPECT_GT(page.idles, before); })
        .Click(1043);
    EXPECT_EQ(page.DoModal(), 1);
    EXPECT_TRUE(user.Done());
}

TEST(DialogRuns, KillFocusIsHandledBeforeTheClickThatTookTheFocus) {
    IdlePage page;
    ScriptedUser user;
    user.Type(1000, L"bad")
        .Click(1043)
        .Answer(L"falsch")
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1000); })
        .Type(1000, L"good")
        .Click(1043);
    EXPECT_EQ(page.DoModal(), 1);
    EXPECT_TRUE(user.Done());
    // The first click on 1043 takes the focus, but the handler's box and SetFocus use it up, so it
    // leaves a "kill 1000" and no "click 1043". After "good" the second click gives both, in that
    // order.
    std::vector<std::string> expected = {"kill 1000", "kill 1000", "click 1043"};
    std::vector<std::string> kills;
    for (const auto& e : page.events)
        if (e != "change 1001")
            kills.push_back(e);
    EXPECT_EQ(kills, expected);
}

// A child page at the placeholder; its cancel goes to the parent as command 2.
class ChildPage : public CDialog {
public:
    ChildPage() : CDialog(9004) {}
    // SendMessage returns after the parent has handled the command. The parent has no button with
    // id 2, but its cancel handling takes the command and ends the modal run with 2.
    void OnCancel() override { GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(2, BN_CLICKED)); }
    // Keeps Enter inside the child page, where it moves from 1500 to 1501 instead of pressing the
    // parent's OK button.
    void OnOK() override { NextDlgCtrl(); }
};

class ParentPage : public CDialog {
public:
    ParentPage() : CDialog(9003) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CRect r;
        GetDlgItem(1359)->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates.
        ScreenToClient(&r);
        placeholder = r.TopLeft();
        child.Create(9004, this);
        CRect c;
        child.GetWindowRect(&c);
        // Taken before the move, so that the test can compare it with the size afterwards;
        // SWP_NOSIZE makes the two zeros in the call below have no effect.
        size = c.Size();
        child.SetWindowPos(nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
        return TRUE;
    }
    ChildPage child;
    CPoint placeholder;
    CSize size;
};

TEST(ChildPages, APageSitsAtThePlaceholderKeepsItsSizeAndForwardsCancel) {
    ParentPage page;
    ScriptedUser user;
    user.Check([&](DialogView& v) {
            CRect r;
            page.child.GetWindowRect(&r);
            page.ScreenToClient(&r);
            EXPECT_EQ(r.TopLeft(), page.placeholder);
            EXPECT_EQ(r.Size(), page.size);
            EXPECT_TRUE(v.Visible(1500));
        })
        .Focus(1500)
        .PressEnter()
        .Check([](DialogView& v) { EXPECT_EQ(v.FocusId(), 1501); })
        .PressEscape();
    EXPECT_EQ(page.DoModal(), 2);
    EXPECT_TRUE(user.Done());
}

TEST(MessageBoxes, TheAnswerComesBackAndTheTextIsChecked) {
    ScriptedUser user;
    // The answers are queued before a box opens and are used up in order, so the same question
    // gets IDNO first and IDYES second. The check runs while the third box is open, just before it
    // is answered, and that box alone has the caption Titel.
    user.Answer(L"Soll gespeichert werden?", IDNO)
        .Answer(L"Soll gespeichert werden?", IDYES)
        .Check([](DialogView& v) {
            EXPECT_TRUE(v.IsMessageBox());
            EXPECT_EQ(v.Caption(), CString(L"Titel"));
        })
        .Answer(L"Fehler", IDOK);
    EXPECT_EQ(AfxMessageBox(L"Soll gespeichert werden?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(L"Soll gespeichert werden?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBox(L"Fehler", L"Titel", MB_OK | MB_ICONSTOP), IDOK);
    EXPECT_TRUE(user.Done());
}

} // namespace
