// The three information pictures.
#include "MapsTestSupport.h"

#include "loads/dialogs/InfoPictures.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

#include <functional>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(InfoPictures, EachShowsItsPictureAndEndsWithOk) {
    struct Case {
        const char* name;
        UINT templateId;
        const wchar_t* caption;
        std::function<void()> run;
        // Ids of the picture controls that must be visible in the dialog.
        std::vector<int> pictures;
    };
    const Case cases[] = {
        {"info_wind", 304, L"Wind am Gebäude", RunDialogInfo, {-2, -4}},
        {"info_definitions", 314, L"Definitionen", RunDialogInfo2, {-1}},
        {"info_supports", 308, L"Auflager", RunDialogInfoLager, {-1}},
    };
    for (const Case& c : cases) {
        for (bool byEnter : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byEnter ? " Enter" : " OK"));
            // The script has to be complete before c.run(), because the dialog runs modally and
            // only returns once a scripted step closes it.
            ScriptedUser user;
            user.In(c.templateId).Check([&](DialogView& v) {
                EXPECT_EQ(v.Caption(), CString(c.caption));
                EXPECT_EQ(v.Text(1), CString(L"OK"));
                for (int id : c.pictures)
                    EXPECT_TRUE(v.Visible(id)) << id;
            });
            // One screenshot per dialog is enough; the Enter pass would write to the same path
            // again.
            if (!byEnter)
                user.Screenshot(mapstest::ShotPath(c.name));
            if (byEnter)
                user.PressEnter();
            else
                user.Click(1);
            c.run();
            // Fails when steps are left over, for instance because the dialog closed early or
            // never opened.
            EXPECT_TRUE(user.Done());
        }
    }
}

// Clicking the question mark must leave the user in the same dialog: the second check still finds
// template 304, and only Escape then ends it.
TEST(InfoPictures, WindLegendAndTheQuestionMarkButton) {
    ScriptedUser user;
    user.In(304)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(-1), CString(L"Winddruck"));
            EXPECT_EQ(v.Text(-3), CString(L"Windsog"));
            EXPECT_EQ(v.Text(-6),
                      CString(L"Breite des Gebäudes (Seite in der sich das Element befindet)"));
            EXPECT_EQ(v.Text(-14), CString(L"Einbauhöhe, Höhe bis zur Oberkante des Elements"));
            EXPECT_EQ(v.Text(9), CString(L"?"));
        })
        .Click(9)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.TemplateId(), 304u);
            EXPECT_TRUE(v.IsDialog());
        })
        .PressEscape();
    RunDialogInfo();
    EXPECT_TRUE(user.Done());
}

TEST(InfoPictures, PicturesHaveTheirSizes) {
    struct Case {
        UINT id;
        int width, height;
    };
    for (const Case& c :
         {Case{305, 250, 250}, Case{306, 250, 250}, Case{316, 500, 233}, Case{307, 467, 442}}) {
        // Decodes the registered picture directly, without opening a dialog, so a wrong size
        // points to the resource and not to the layout.
        CDIBSection pic;
        ASSERT_TRUE(mapstest::LoadProgramPicture(c.id, pic)) << c.id;
        EXPECT_EQ(pic.GetWidth(), c.width) << c.id;
        EXPECT_EQ(pic.GetHeight(), c.height) << c.id;
    }
}
