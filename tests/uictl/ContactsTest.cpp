// The contacts dialog of the menu "?".
#include "Screens.h"

#include "app/DlgAnsprechpartner.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(Contacts, ShowsTheSupportAddressAndEndsWithOk) {
    CDlgAnsprechpartner dialog;
    ScriptedUser user;
    // The steps are recorded before DoModal, since that call does not return until the dialog has
    // ended.
    user.In(CDlgAnsprechpartner::kTemplateId)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Caption(), CString(L"Ansprechpartner"));
            EXPECT_EQ(v.Text(-1), CString(L"Tragwerksplanung: Abt. - Technical Support"));
            // Firm, street, town, person, telephone and fax, each on its own line.
            for (int id = -2; id >= -7; --id) {
                SCOPED_TRACE(id);
                EXPECT_FALSE(v.Text(id).IsEmpty());
            }
            // Find gives the position of the match or -1, so a match at 0 must count as found and
            // the test compares with -1.
            EXPECT_NE(v.Text(-6).Find(L"Telefon"), -1);
            // Find minds the case: "Telefax" contains this text, while "Fax" alone would not
            // match.
            EXPECT_NE(v.Text(-7).Find(L"fax"), -1);
            EXPECT_EQ(v.Text(1), CString(L"OK"));
            EXPECT_EQ(v.FocusId(), 1);
        })
        .Screenshot(uictl::ShotPath("contacts"))
        .PressEnter();
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(user.Done());
}
