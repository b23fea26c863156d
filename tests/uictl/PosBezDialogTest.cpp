// The position-text dialog behind AskPositionDescription.
#include "Screens.h"

#include "platform/ui/testing/ScriptedUser.h"
#include "project/dialogs/PosBezDialog.h"
#include "project/PositionDescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Installs the dialog for one test and puts the previous handler back.
class PosBezDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setter returns the handler it replaces, which is the way to get hold of the old one.
        // This has to happen before the dialog is installed, or the dialog itself would be
        // remembered as the previous handler.
        m_previous = SetPositionDescriptionHandler(nullptr);
        InstallPosBezDialog();
    }
    void TearDown() override { SetPositionDescriptionHandler(m_previous); }

private:
    PositionDescriptionHandler m_previous;
};

} // namespace

// Both ways of confirming run the same script up to the last step, each with a new scripted user
// and a new dialog.
TEST_F(PosBezDialogTest, OkTakesTheEditedText) {
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK button");
        ScriptedUser user;
        user.In(CPosBezDialog::kTemplateId)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Caption(), CString(L"Bezeichnung der Position"));
                EXPECT_EQ(v.Text(-1), CString(L"Bezeichnung der Position:"));
                EXPECT_EQ(v.Text(1312), CString(L"Pos. 1"));
                EXPECT_EQ(v.FocusId(), 1312);
                // The limit is read from the field itself; further down it is tried out by typing.
                EXPECT_EQ(v.MaxLength(1312), 30);
                EXPECT_EQ(v.Text(1), CString(L"OK"));
                EXPECT_EQ(v.Text(2), CString(L"Abbrechen"));
            })
            .Screenshot(uictl::ShotPath("posbez"))
            .Type(1312, L"Riegel Achse 3/B");
        if (byEnter)
            user.PressEnter();
        else
            user.Click(1);
        // Filled beforehand so that the result can be seen to replace what was there.
        CString out = L"before";
        EXPECT_TRUE(AskPositionDescription(L"Pos. 1", out));
        EXPECT_EQ(out, CString(L"Riegel Achse 3/B"));
        EXPECT_TRUE(user.Done());
    }
}

// Text is typed before each way out, so there is an edit to throw away. The output starts with its
// own text, which differs from both the typed and the suggested one, and any write to it would
// show.
TEST_F(PosBezDialogTest, CancelLeavesTheTextAsItWas) {
    struct Way {
        const char* name;
        std::function<void(ScriptedUser&)> leave;
    };
    const Way ways[] = {
        {"Abbrechen", [](ScriptedUser& u) { u.Click(2); }},
        {"Escape", [](ScriptedUser& u) { u.PressEscape(); }},
        {"close box", [](ScriptedUser& u) { u.CloseBox(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ScriptedUser user;
        user.In(CPosBezDialog::kTemplateId).Type(1312, L"geändert");
        way.leave(user);
        CString out = L"unverändert";
        EXPECT_FALSE(AskPositionDescription(L"Pos. 7", out));
        EXPECT_EQ(out, CString(L"unverändert"));
        EXPECT_TRUE(user.Done());
    }
}

// Of the 33 characters typed, the last three, "XYZ", have to be dropped. The check reads the field
// before OK is clicked, which shows that the limit works during typing.
TEST_F(PosBezDialogTest, AcceptsAtMostThirtyCharacters) {
    const std::wstring typed = L"123456789012345678901234567890XYZ";
    ScriptedUser user;
    user.In(CPosBezDialog::kTemplateId)
        .Type(1312, typed.c_str())
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1312).GetLength(), 30); })
        .Click(1);
    CString out;
    EXPECT_TRUE(AskPositionDescription(L"", out));
    EXPECT_EQ(out, CString(typed.substr(0, 30)));
    EXPECT_TRUE(user.Done());
}

TEST_F(PosBezDialogTest, ALongerStoredTextIsShownWholeAndMustBeShortened) {
    const CString stored = L"Pfosten Fassade Süd, Achse 12 bis 14";
    // Guards the premise: with a text of 30 characters or fewer, the message below would not be
    // due.
    ASSERT_GT(stored.GetLength(), 30);
    ScriptedUser user;
    // The limit holds back typing but does not cut the 36 characters put in at the start. The
    // first click on OK therefore meets the message and leaves the dialog open; after the shorter
    // text the second click succeeds.
    user.In(CPosBezDialog::kTemplateId)
        .Check([&](DialogView& v) { EXPECT_EQ(v.Text(1312), stored); })
        .Click(1)
        .Answer(L"Geben Sie nicht mehr als 30 Zeichen ein.")
        .Type(1312, L"Pfosten Süd 12-14")
        .Click(1);
    CString out = L"before";
    EXPECT_TRUE(AskPositionDescription(stored, out));
    EXPECT_EQ(out, CString(L"Pfosten Süd 12-14"));
    EXPECT_TRUE(user.Done());
}
