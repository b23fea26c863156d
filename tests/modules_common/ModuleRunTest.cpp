// The result page as the last page of a module run of the GUI manager.
#include "ResultTestSupport.h"

#include "app/KaveroView.h"
#include "modules/common/Ergebnisse_12567.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"
#include "wizard/GUIManager.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace rt;

namespace {

// Fixture that lets the real GUI manager run a module whose pages it can watch: it registers a
// builder giving a small test input page followed by the real result page, and keeps raw pointers
// to both so that a test can read them after the run.
class ModuleRun : public testing::Test {
protected:
    static void SetUpTestSuite() { Catalogue::SetUp(); }
    static void TearDownTestSuite() { Catalogue::TearDown(); }
    void SetUp() override {
        g_pActiveView = &view;
        // The manager is a singleton, so the builder registered before is kept in m_old and put
        // back by TearDown.
        m_old = gm().SetModuleBuilder(CalcModule::PfostenFassade, [this] {
            auto* result = new CErgebnisse_12567;
            result->SetProfileRecords(&Catalogue::Records());
            auto* input = new TestInputPage(result);
            input->serie = 14;
            input->record = PostRecord(10, 150);
            input->record.text = L"PV";
            inputPage = input;
            resultPage = result;
            return ModulePages{input, result, nullptr};
        });
    }
    void TearDown() override {
        // The test still reads both pages after RunModule has returned, so the run is cleared only
        // here, while the view is still the active one.
        gm().DeleteAll();
        gm().SetModuleBuilder(CalcModule::PfostenFassade, m_old);
        g_pActiveView = nullptr;
    }
    static CGUIManager& gm() { return CGUIManager::GetInstance(); }

    CKaveroView view;
    TestInputPage* inputPage = nullptr;
    CErgebnisse_12567* resultPage = nullptr;

private:
    ModulePageBuilder m_old;
};

TEST_F(ModuleRun, BackAndForwardComputesAfreshAndFinishEndsTheRunWithItsSheet) {
    UsePosition(new CPfostenLFWindsoganprallPosition(L""));
    gm().StartPfostenFassade();
    // Filled by the checks below while the dialogs are up, and compared across two visits to the
    // result page.
    CString firstItem, secondItem;
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            firstItem = v.Item(IDC_ERG_PROFILE, 0);
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), L"PV");
        })
        .Click(IDC_ZURUECK)
        .In(kInputPage)
        .Do([&] { inputPage->record.requiredI = 250; })
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            secondItem = v.Item(IDC_ERG_PROFILE, 0);
            EXPECT_NE(secondItem, firstItem);
            // The field shows the new required I, so the second pass did not reuse the 150 of the
            // first.
            EXPECT_EQ(v.Text(1019), L" 250.00 cm^4");
            EXPECT_EQ(v.Text(IDC_ERG_HINTS), L"PV");
        })
        .Click(IDC_BEENDEN)
        .Answer(L"Soll die aktuelle Position gespeichert werden?", IDNO);
    gm().RunModule();
    EXPECT_TRUE(user.Done());
    // The view prints the run's pages after it ended.
    EXPECT_EQ(view.m_pResultPage, resultPage);
    const auto calls = RecordPrintedPage(&view, 300);
    bool heading = false, article = false;
    for (const auto& c : calls) {
        heading = heading || c.string == L"Ergebnisse Lastfall 1 - Winddruck";
        article = article || c.string == L":  " + secondItem;
    }
    EXPECT_TRUE(heading);
    EXPECT_TRUE(article);
    // The output of the second pass: a profile chosen for a required Ix of 250 can't have less
    // than that.
    EXPECT_GE(inputPage->chosenI, 250.0);
}

} // namespace
