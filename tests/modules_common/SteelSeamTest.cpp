// The seam of the steel catalogue's series 98 and 99 on the result page, with a stand-in for
// the steel profile designer.
#include "ResultTestSupport.h"

#include "app/KaveroView.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/ResultSteelBranch.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/Auftrag.h"
#include "project/EinfeldtraegerPosition.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace rt;

namespace {

constexpr int kSteel = 98;

// Two catalogue items, indexes 2 and 5; the manager hands back item 5.
class FakeSteel : public IResultSteelBranch {
public:
    // Logs each index asked for, then fills the entry even if the item is too weak; the return
    // value alone says whether it suffices. For W 10 and I 50, item 2 passes with 30 and 100.
    bool FindCandidate(int index, double W, double I, ProfilEntry& e) override {
        asked.push_back(index);
        if (index != 2 && index != 5)
            return false;
        e.artikelNr = index == 2 ? L"RR 60x4" : L"RR 80x5";
        e.ix = index == 2 ? 100 : 250;
        e.wx = index == 2 ? 30 : 60;
        e.a = 8;
        e.ph = index == 2 ? L"60" : L"80";
        e.catalogueIndex = index;
        return e.wx >= W && e.ix >= I;
    }
    // The buckling texts are set only while the page has a selected entry, the slenderness text in
    // either case. One text is a pass in black and the other a failure in red, so the test can
    // tell the two fields apart.
    void CheckBuckling(CErgebnisse_12567& page) override {
        ++checks;
        ProfilEntry e;
        if (page.GetSelectedEntry(e))
            page.SetBucklingTexts(L" 0.80 <= 1.0", RGB(0, 0, 0), L" 1.20 > 1.0 nicht erfüllt!",
                                  RGB(255, 0, 0));
        page.SetSlendernessText(L" 42.00");
    }
    bool DrawPicture(int, CDC*, const RECT&) override {
        ++pictures;
        return false;
    }
    int PrintRows(const CErgebnisse_12567&, int index, CDC* dc, int x, int y, int h) override {
        printedIndex = index;
        dc->TextOut(x, y, CString(L"Stahlzeile"));
        return y + 8 * h;
    }
    // The index is both input and output: the page's current one is noted before it is replaced by
    // 5.
    bool DefineProfile(const CErgebnisse_12567& page, int& index) override {
        definedFrom = index;
        requiredI = page.GetRequiredI();
        index = 5;
        return true;
    }

    std::vector<int> asked;
    // definedFrom starts at -2 so that a call with index -1 would still differ from no call at
    // all.
    int checks = 0, pictures = 0, printedIndex = -1, definedFrom = -2;
    double requiredI = 0;
};

class SteelSeam : public testing::Test {
protected:
    static void SetUpTestSuite() { Catalogue::SetUp(); }
    static void TearDownTestSuite() { Catalogue::TearDown(); }
    void SetUp() override {
        // Handed to the project by UsePosition, which is why the fixture keeps a plain pointer and
        // never deletes it.
        position = new CPfostenLFWindsoganprallPosition(L"S1");
        position->m_nIndex = 2;
        position->m_bModified = false;
        UsePosition(position);
        input.serie = kSteel;
        // Both fake items satisfy W 10 and I 50, so starting with item 2 comes from the stored
        // index and not from the sizing.
        input.record = PostRecord(10, 50);
        InitLoadRecord(input.loadRecord);
    }
    // A test may register a local object; clearing the pointer keeps the next test from reaching a
    // destroyed one.
    void TearDown() override { SetResultSteelBranch(nullptr); }

    CPosition* position = nullptr;
    CErgebnisse_12567 result;
    TestInputPage input{&result};
};

TEST_F(SteelSeam, WithoutTheDesignerTheSteelSeriesAsksForAProfile) {
    ScriptedUser user;
    // The steps are queued here and played once the dialogs run, so the script must be complete
    // before the first DoModal.
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_FALSE(v.Visible(IDC_ERG_PROFILE));
            EXPECT_TRUE(v.Visible(IDC_ERG_DEFINE_PROFILE));
            EXPECT_EQ(v.Text(1033), L"-");
        })
        .Click(IDC_ERG_DEFINE_PROFILE) // nothing to run
        .Click(IDC_BEENDEN);
    // The input page has to run first, because its OnNext delivers the results that the result
    // page shows.
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    // Leaving without a chosen profile must keep the stored index and must not mark the position
    // as modified.
    EXPECT_EQ(position->m_nIndex, 2);
    EXPECT_FALSE(position->m_bModified);
}

TEST_F(SteelSeam, TheDesignersCandidateChecksPictureAndDefinedProfileReachThePage) {
    FakeSteel steel;
    SetResultSteelBranch(&steel);
    CKaveroView view;
    // The view needs both pages for the printout at the end; the dialogs themselves are run
    // directly.
    view.m_pInputPage = &input;
    view.m_pResultPage = &result;
    ScriptedUser user;
    user.In(kInputPage)
        .Click(IDC_WEITER)
        .In(IDD_ERGEBNISSE_12567)
        .Check([&](DialogView& v) {
            // Only the stored index has been asked for so far; no search through other items took
            // place.
            EXPECT_EQ(steel.asked, (std::vector<int>{2}));
            ASSERT_EQ(v.Count(IDC_ERG_PROFILE), 1);
            EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"RR 60x4");
            EXPECT_EQ(v.Text(1033), L" 0.80 <= 1.0");
            EXPECT_EQ(v.Text(1034), L" 1.20 > 1.0 nicht erfüllt!");
            EXPECT_EQ(v.Text(1032), L" 42.00");
            EXPECT_GT(steel.pictures, 0);
        })
        .Click(IDC_ERG_DEFINE_PROFILE)
        .Check([&](DialogView& v) {
            EXPECT_EQ(steel.definedFrom, 2);
            // This is the record's required value, not the 100 of the profile selected at that
            // moment.
            EXPECT_DOUBLE_EQ(steel.requiredI, 50);
            EXPECT_EQ(v.Item(IDC_ERG_PROFILE, 0), L"RR 80x5");
            EXPECT_EQ(v.Text(1027), L" 250.00 cm^4");
            // k = 50 / 250 of the 2 cm at the required I.
            EXPECT_EQ(v.Text(1028), L" 0.40 cm");
        })
        .Click(IDC_BEENDEN);
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(result.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
    // At least one check for the first profile and one after the change to item 5; a lower bound
    // leaves room for further refreshes.
    EXPECT_GE(steel.checks, 2);
    // "Beenden" stores the chosen catalogue profile in the position.
    EXPECT_EQ(position->m_nIndex, 5);
    EXPECT_TRUE(position->m_bModified);

    // Printed after both dialogs have closed, so the sheet must come from the state the pages
    // kept, including the newly defined item 5.
    const auto calls = RecordPrintedPage(&view, 300);
    EXPECT_EQ(steel.printedIndex, 5);
    // The recorder returns the calls of the whole sheet, so the marker text from PrintRows is
    // searched for among them.
    bool row = false;
    for (const auto& c : calls)
        row = row || c.string == L"Stahlzeile";
    EXPECT_TRUE(row);
}

} // namespace
