// The transom under glass load with a steel profile of the user's catalogue: defined through
// "Profil definieren...", listed, shown and printed.
#include "core/MassManager.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {
constexpr UINT kInput = 135, kResult = 136;
// 1014 is a choice list on the input dialog and a text on the result page, so an id has a meaning
// only together with the dialog named by the last In().
constexpr int kSerie = 1014, kT = 1051, kL = 1035, kB2 = 1049, kB3 = 1048, kProfile = 1158;
constexpr UINT kFacadeCommand = 32828;
} // namespace

TEST(SteelGlassLoadRun, ACatalogueProfileIsDefinedPickedShownAndPrinted) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    ScriptedUser user;
    // The script is complete before any dialog exists: the dialogs open inside p.Command further
    // down, so steps added after that call would come too late.
    user.In(kInput)
        .Choose(kSerie, L"Stahlprofile (eigener Katalog)")
        .Type(kB3, L"150")
        .Focus(kB2)
        .Type(kB2, L"15")
        .Type(kL, L"200")
        .Type(kT, L"20")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(kSerie), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            // 1348 is a button on this page, while the profile manager uses the same number for a
            // detail text.
            EXPECT_TRUE(v.Visible(1348));
        })
        .Click(1348)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 0); })
        .Click(IDC_MOS_NEW)
        .In(IDD_MONTANSTAHL_TYP)
        .Click(1324)
        .Click(IDOK)
        .In(IDD_MOS_DOPPEL_T)
        .Check([](DialogView& v) {
            // The glass-load record gives the required Iy; no required Ix, no searches.
            EXPECT_NE(v.Text(IDC_MOS_IY_REQ), L"-");
            EXPECT_EQ(v.Text(IDC_MOS_IX_REQ), L"-");
            EXPECT_FALSE(v.Visible(IDC_MOS_MIN_DEPTH));
        })
        .Type(IDC_MOS_ARTICLE, L"H-160")
        .Choose(IDC_MOS_VIEW_WIDTH, L"60")
        .Type(IDC_MOS_DEPTH, L"160")
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            // A failing ASSERT in a lambda leaves the lambda, not the test. It keeps the row
            // checks below from running on an empty list.
            ASSERT_EQ(v.Count(IDC_MOS_LIST), 1);
            EXPECT_EQ(v.Selection(IDC_MOS_LIST), 0);
            // A dash stands for no value, so any other text shows that the required Iy was worked
            // out for the new, selected profile.
            EXPECT_NE(v.Text(1354), L"-");
        })
        .Screenshot(p.PicturePath("steel_glass_load_picker.png"))
        .Click(IDOK)
        .In(kResult)
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(kProfile), 1);
            EXPECT_EQ(v.Item(kProfile, 0), L"H-160");
            EXPECT_EQ(v.Text(kSerie), L" Stahlprofile (eigener Katalog)");
        })
        .Screenshot(p.PicturePath("steel_glass_load_result.png"))
        .Click(1065)
        .Click(IDC_BEENDEN)
        .Answer(L"Soll die aktuelle Position gespeichert werden?", IDNO);
    EXPECT_TRUE(p.Command(kFacadeCommand));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(p.prints, 1);
    // rfind with start 0 can match at the first character alone: it gives 0 for a file that begins
    // with %PDF and npos for an empty or different one.
    EXPECT_EQ(ScopedTestHome::ReadFile(p.SheetPath()).rfind("%PDF", 0), 0u);
    p.SheetToPng(p.PictureFolder(), "steel_glass_load_sheet");
    // The list was empty when the manager first opened, so the single entry is the one typed in
    // above.
    ASSERT_EQ(GetMontanCatalogue().size(), 1u);
    EXPECT_EQ(GetMontanCatalogue()[0]->GetArticleNumber(), L"H-160");
}
