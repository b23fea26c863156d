// The large lamella in English: the lamellae are found by the series' German name, which
// keys the profile table, and the page shows the English one.
#include "loads/LastDatManager.h"
#include "platform/Locale.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

TEST(LamelleEnglish, TheListIsFilledAndTheSeriesShownInEnglish) {
    StartedProgram p(1);
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    ScriptedUser user;
    user.In(276)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Count(1285), 17);
            EXPECT_NE(v.Caption().Find(L"Orvela large lamella system Trivon"), -1);
        })
        .Click(IDC_WEITER)
        .In(277)
        .Check([](DialogView& v) { EXPECT_EQ(v.Text(1014), L"Orvela Large louvre GL"); })
        .Screenshot(p.PicturePath("lamelle_result_english.png"))
        .Click(IDC_BEENDEN)
        .Answer(L"Should the current position be saved?", IDNO);
    EXPECT_TRUE(p.Command(32839));
    EXPECT_TRUE(user.Done());
}
