// The single-span facade post with a steel profile of the user's catalogue: defined through
// "Profil definieren..." with the least depth searched, its buckling checks shown and printed.
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Position.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {
// The first three are dialog ids, handed to In. The rest are controls within them.
constexpr UINT kInput = 134, kResult = 133, kLoads = 240;
constexpr int kL = 1023, kB1 = 1024, kB2 = 1004, kH1 = 1009, kSerie = 1014, kLoadButton = 1105;
constexpr int kLoadsSpecified = 1202, kLoadsQ = 1107, kLoadsCp = 1108, kLoadsOk = 1319;
constexpr int kProfiles = 1158;

// Records the page anew at each call and compares whole strings, so a label printed as part of a
// longer text doesn't count.
bool Printed(CKaveroView* view, const std::wstring& text) {
    for (const RecordedDrawing& d : RecordPrintedPage(view, 300))
        if (d.kind == RecordedDrawing::text && d.string.str() == text)
            return true;
    return false;
}
} // namespace

// The chain on user only queues steps; the dialogs open later, when Command runs.
TEST(SteelSingleSpanRun, ACatalogueProfileIsDefinedCheckedAndPrinted) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    // The program starts in German here. With the point fixed, typed values such as 0.50 and
    // expected texts such as 42.59 are read and written alike.
    SetDecimalSeparator(L'.');
    // Filled by reference in the result dialog's check and read again by the later Do step, so
    // they must outlive the script.
    CString flexural, lateral;
    ScriptedUser user;
    user.In(kInput)
        .Choose(kSerie, L"Stahlprofile (eigener Katalog)")
        .Type(kL, L"350")
        .Type(kB1, L"120")
        .Type(kB2, L"120")
        .Type(kH1, L"350")
        .Click(kLoadButton)
        .In(kLoads)
        .Click(kLoadsSpecified)
        .Type(kLoadsQ, L"0.50")
        .Type(kLoadsCp, L"1.20")
        .Click(kLoadsOk)
        .In(kInput)
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            // The catalogue is still empty at this point, so the dialog asks for a profile and
            // shows a dash in place of a buckling check.
            EXPECT_EQ(v.Text(kSerie), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_EQ(v.Text(1033), L"-");
        })
        .Click(1348)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            // Steel is three times as stiff as aluminium, so a third of the moment of inertia is
            // enough: 127.76 / 3 = 42.587, shown as 42.59.
            EXPECT_EQ(v.Count(IDC_MOS_LIST), 0);
            // The required Ix of the aluminium series (127.76 cm⁴) with the E-modulus of steel.
            EXPECT_EQ(v.Text(1353).str(), L"42.59");
        })
        .Click(IDC_MOS_NEW)
        .In(IDD_MONTANSTAHL_TYP)
        .Click(1324)
        .Click(IDOK)
        .In(IDD_MOS_DOPPEL_T)
        .Type(IDC_MOS_ARTICLE, L"H-Pfosten")
        .Click(IDC_MOS_MIN_DEPTH)
        .Answer(L"Nach Profiltiefe optimiert!")
        .In(IDD_MOS_DOPPEL_T)
        .Check([](DialogView& v) { EXPECT_NE(v.Text(IDC_MOS_SLENDERNESS), L"-"); })
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Click(IDOK)
        .In(kResult)
        .Check([&](DialogView& v) {
            // A failed ASSERT leaves only this lambda. The script would go on with both texts
            // empty.
            ASSERT_EQ(v.Count(kProfiles), 1);
            EXPECT_EQ(v.Item(kProfiles, 0), L"H-Pfosten");
            flexural = v.Text(1033);
            lateral = v.Text(1034);
            // The text holds the comparison with its limit. It is kept whole, because the sheet
            // must later show exactly the same string.
            EXPECT_NE(flexural.str().find(L"<= 1.0"), std::wstring::npos) << flexural.str();
            EXPECT_NE(lateral.str().find(L"<= 1.0"), std::wstring::npos) << lateral.str();
        })
        .Screenshot(p.PicturePath("steel_single_span_result.png"))
        .Click(1065)
        .Do([&] {
            EXPECT_TRUE(Printed(p.view, L"NW Biegekn.:"));
            EXPECT_TRUE(Printed(p.view, flexural.str()));
            EXPECT_TRUE(Printed(p.view, lateral.str()));
        })
        .Click(IDC_BEENDEN)
        .Answer(L"Soll die aktuelle Position gespeichert werden?", IDNO);
    // The queued steps play inside this call, so what they changed can be tested only after it.
    EXPECT_TRUE(p.Command(32824));
    EXPECT_TRUE(user.Done());
    // The counter rises in the print dialog handler. The three page recordings made by Printed
    // must not add to it.
    EXPECT_EQ(p.prints, 1);
    p.SheetToPng(p.PictureFolder(), "steel_single_span_sheet");
    ASSERT_EQ(GetMontanCatalogue().size(), 1u);
    // "Beenden" stored the chosen catalogue profile in the position.
    CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    ASSERT_NE(position, nullptr);
    // With one profile in the catalogue, 0 is its only valid index. The question about saving was
    // answered with No, so this reads the position in memory.
    EXPECT_EQ(position->m_nIndex, 0);
}
