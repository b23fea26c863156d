// The transom's result page on the delivered catalogue: no sufficient profile, the first
// series, steel and the display unit in millimetres.
#include "../modules_common/ResultTestSupport.h"

#include "core/MassManager.h"
#include "core/Werkstoff.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/ArdolitPosition.h"

#include <gtest/gtest.h>

#include <functional>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

constexpr int kT50 = 6; // "Orvela Tür T 50": boxes 40..150 x 50 mm, Ix up to 61.50 cm⁴
constexpr int kProfile = IDC_ARD_PROFILE;

// Opens the page, runs the checks and ends it with "Weiter".
void OnPage(CErgebnisseArdolit& page, const std::function<void(DialogView&)>& check) {
    ScriptedUser user;
    user.In(IDD_ERGEBNISSE_ARDOLIT).Check(check).Click(IDC_ARD_WEITER);
    EXPECT_EQ(page.DoModal(), kPageNext);
    EXPECT_TRUE(user.Done());
}

class ArdolitResultPage : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::Catalogue::SetUp(); }
    static void TearDownTestSuite() { rt::Catalogue::TearDown(); }
    void SetUp() override {
        rt::UsePosition(new CArdolitPosition(L"Tür"));
        CWerkstoff::GetInstance().SetTyp(0);
        CMassManager::Instance().mode = 0;
        page.SetProfileRecords(&rt::Catalogue::Records());
    }
    void TearDown() override {
        CWerkstoff::GetInstance().SetTyp(0);
        CMassManager::Instance().mode = 0;
    }
    CErgebnisseArdolit page;
};

} // namespace

// Three fields of 1.50 m under a transom at 1.00 m: Bl = 3.0 · 0.9 / 1.0 / 2 = 1.35 kN and
// erf Ix = 1.35 · 150 · (3 · 450² - 4 · 150²) / (0.12 · 450 · 7000) = 277.23 cm⁴, more than
// any T 50 profile.
TEST_F(ArdolitResultPage, WithoutASufficientProfileTheGroupIsHiddenAndValuesReadDashes) {
    page.SetInputs(250, 100, 150, 150, 150, kT50);
    EXPECT_FALSE(page.IsFound());
    EXPECT_EQ(page.GetProfileCount(), 0);
    EXPECT_NEAR(page.GetTransom().erfIx, 277.2321, 1e-3);
    EXPECT_EQ(page.GetSeriesText(), L"Kein statisch ausreichendes Profil in Orvela Tür T 50 !");
    EXPECT_EQ(page.GetStressText(), L"-");
    EXPECT_EQ(page.GetDeflectionText(), L"-");
    OnPage(page, [](DialogView& v) {
        EXPECT_EQ(v.Text(1014), L"Kein statisch ausreichendes Profil in Orvela Tür T 50 !");
        EXPECT_EQ(v.Text(1304), L"1.35 kN");
        EXPECT_EQ(v.Text(1308), L"277.23 cm^4");
        for (int id : {kProfile, 1025, 1026, 1027, 1028, 1030, 1310, 1056})
            EXPECT_FALSE(v.Visible(id)) << id;
    });
}

// The first series lists its profiles but never counts as found: the group stays hidden.
TEST_F(ArdolitResultPage, FirstSeriesShowsNoProfileGroup) {
    page.SetInputs(250, 210, 80, 120, 100, 0);
    EXPECT_GT(page.GetProfileCount(), 0);
    EXPECT_FALSE(page.IsFound());
    OnPage(page, [](DialogView& v) {
        EXPECT_FALSE(v.Visible(kProfile));
        EXPECT_EQ(v.Text(1307), L"5.24 cm³");
    });
}

// Steel: E = 21000 gives erf Ix = 43.027 / 3 = 14.34 cm⁴, erf Wx = MA / 14 = 3.29 cm³; T50-040
// (15.09 cm⁴, W 6.04) is first: stress 46.10 / 6.04 = 7.63 against 14 (the table holds two
// decimals).
TEST_F(ArdolitResultPage, SteelUsesItsModulusAndStressLimit) {
    CWerkstoff::GetInstance().SetTyp(1);
    page.SetInputs(250, 210, 80, 120, 100, kT50);
    EXPECT_TRUE(page.IsFound());
    EXPECT_EQ(page.GetStressText(), L"7.63 kN/cm² < 14 kN/cm²");
    OnPage(page, [](DialogView& v) {
        EXPECT_EQ(v.Text(1307), L"3.29 cm³");
        EXPECT_EQ(v.Text(1308), L"14.34 cm^4");
        EXPECT_EQ(v.Item(kProfile, 0), L"T50-040");
        EXPECT_EQ(v.Text(1030), L"7.63 kN/cm² < 14 kN/cm²");
    });
}

// Lengths in the display unit: the allowed 1.6 cm and the profile's 1.49 cm in mm.
TEST_F(ArdolitResultPage, DeflectionsInMillimetres) {
    CMassManager::Instance().mode = 1;
    page.SetInputs(250, 210, 80, 120, 100, kT50);
    OnPage(page, [](DialogView& v) {
        EXPECT_EQ(v.Text(1309), L" 16.00 mm");
        EXPECT_EQ(v.Text(1028), L" 14.90 mm");
    });
}
