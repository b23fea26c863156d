// The glass-load result page on the delivered catalogue: the series found by its German key in
// every language, the page without a sufficient profile, the cross glass carrier, the system
// maker's deflection hint and the seam of the steel catalogue's series.
#include "../modules_common/ResultTestSupport.h"

#include "app/KaveroView.h"
#include "core/Locals.h"
#include "core/Werkstoff.h"
#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "modules/riegelglaslast/GlaslastSteelBranch.h"
#include "modules/riegelglaslast/RiegelGlaslast.h"
#include "platform/Resources.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "project/RiegelGlaslastPosition.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Runs the glass-load result page with a scripted user and reads back both its controls and the
// texts of the printed sheet. The fixture loads the catalogue once for the suite and gives each
// test a new position and page; a test then sets the inputs, plays its steps through OnPage and
// may print with PrintedTexts. Language, steel branch, material and resource library are shared by
// the whole process, so they are put back after use. FakeSteel takes the place of the steel
// catalogue where a test needs one.
constexpr int kProfile = IDC_GL_PROFILE;
constexpr int kFaRiegel = 15; // "Orvela FA 50 Riegel": boxes 50 x 20..180 mm

// Opens the page, runs the checks and ends it with "Beenden".
void OnPage(CErgebnisse_3& page, std::function<void(ScriptedUser&)> steps) {
    // The steps are only queued here and are played while DoModal runs. Done then shows that none
    // was left over, since checks in a step that was never reached would otherwise go unnoticed.
    ScriptedUser user;
    user.In(IDD_ERGEBNISSE_3);
    steps(user);
    user.Click(IDC_BEENDEN);
    EXPECT_EQ(page.DoModal(), IDC_BEENDEN);
    EXPECT_TRUE(user.Done());
}

std::vector<std::wstring> PrintedTexts(CEavDialog& input, CEavDialog& result) {
    CKaveroView view;
    view.m_pInputPage = &input;
    view.m_pResultPage = &result;
    std::vector<std::wstring> out;
    // Only the text drawings are kept, in the order they were recorded; lines and pictures are
    // dropped.
    for (const RecordedDrawing& d : RecordPrintedPage(&view, 300))
        if (d.kind == RecordedDrawing::text)
            out.push_back(d.string.str());
    return out;
}

// Compares whole strings, so a label printed together with other text is not found this way; such
// a case needs a substring search.
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// A catalogue of two steel items, 2 and 5, that suffice for any record.
class FakeSteel : public IGlaslastSteelBranch {
public:
    bool CheckProfile(int index, const GlaslastParameter& record, ProfilEntry& entry) override {
        // Stored before the index is looked at, so a refused index leaves its record here as well.
        lastRecord = record;
        if (index != 2 && index != 5)
            return false;
        entry.artikelNr = index == 2 ? L"MS-2" : L"MS-5";
        entry.a = 10.0;
        // Both values are far above the roughly 15 cm⁴ the usual pane needs, and they differ so
        // that the page's text tells which item was taken.
        entry.iy = index == 2 ? 500.0 : 800.0;
        entry.ix = 100.0;
        entry.ph = L"80";
        entry.catalogueIndex = index;
        return true;
    }
    bool DrawPicture(int, CDC*, const RECT&) override { return false; }
    // Answers like a user who always picks item 5, and counts the calls so that a test can tell
    // the picker was opened exactly once.
    bool PickProfile(const GlaslastParameter&, int& index) override {
        ++picks;
        index = 5;
        return true;
    }
    GlaslastParameter lastRecord;
    int picks = 0;
};

class GlaslastResultPage : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::Catalogue::SetUp(); }
    static void TearDownTestSuite() { rt::Catalogue::TearDown(); }
    void SetUp() override {
        // The pointer is kept so that tests can set the catalogue index before the search and read
        // it again after the page has closed.
        position = new CRiegelGlaslastPosition(L"Glas");
        rt::UsePosition(position);
        CWerkstoff::GetInstance().SetTyp(0);
        page.SetProfileRecords(&rt::Catalogue::Records());
    }
    void TearDown() override {
        locals::CLocals::Instance().SetLanguage(L"DE");
        // A test registers a FakeSteel from its own stack, so the pointer must be cleared before a
        // later test could call through it.
        SetGlaslastSteelBranch(nullptr);
        CWerkstoff::GetInstance().SetTyp(0);
    }
    // The pane of the menu run: 1.5 x 2.0 m, glass thickness t, on 1.5 m with blocks at 15 cm.
    void Inputs(int serie, double t, double fMm = 3.0, bool carrier = false) {
        // Nearly all arguments are plain numbers, so a swapped pair would still compile. In order:
        // series, pitch, pane width, allowed deflection in mm, glass thickness, pane height, block
        // distance in cm, transom length, own weight, cross carrier.
        page.SetInputs(serie, 90.0, 1.5, fMm, t, 2.0, carrier ? 10.0 : 15.0, 1.5, 0.02, carrier);
    }

    CRiegelGlaslastPosition* position = nullptr;
    CErgebnisse_3 page;
};

} // namespace

TEST_F(GlaslastResultPage, EnglishSeriesNamesStillFindTheGermanKeyedProfiles) {
    // Set before the inputs, so that a search by the translated series name would find nothing and
    // the count below would fail.
    locals::CLocals::Instance().SetLanguage(L"EN");
    Inputs(kFaRiegel, 20.0);
    EXPECT_EQ(page.GetProfileCount(), 13);
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014), L"Orvela FA 50 transom");
            // The point loads alone need 14.866 cm⁴, which rules out FA50R-040 with 12.47;
            // FA50R-060 with 17.08 is the first that suffices.
            EXPECT_EQ(v.Item(kProfile, 0), L"FA50R-060");
            EXPECT_EQ(v.Text(1033), L" 17.08 cm^4");
        });
    });
}

TEST_F(GlaslastResultPage, WithoutASufficientProfileTheValuesReadDashes) {
    // 100 mm of glass: the point loads alone need 74.3 cm⁴, more than FA50R-180 (63.98).
    Inputs(kFaRiegel, 100.0);
    EXPECT_EQ(page.GetProfileCount(), 0);
    // Tells a search that found nothing from one that has not been run, as both have a count of 0.
    EXPECT_TRUE(page.IsSearched());
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_EQ(v.Text(1029), L" -");
            EXPECT_EQ(v.Text(1034), L" -");
            // The allowed deflection of 3 mm comes from the inputs and not from a profile, so it
            // is still shown as a number.
            EXPECT_EQ(v.Text(1020), L" 0.30 cm");
            for (int id : {1174, 1173, 1030, 1032, 1025, 1033, 1028})
                EXPECT_EQ(v.Text(id), L" - ") << id;
            EXPECT_FALSE(v.Visible(kProfile));
            // The text of this control is checked above although it is hidden: the dash is written
            // as well, and no old value stays behind.
            EXPECT_FALSE(v.Visible(1033));
        });
    });
}

TEST_F(GlaslastResultPage, CrossCarrierLowersThePointLoadsAndNamesItsSupportForce) {
    // Series 12 allows the carrier; the blocks at 10 cm and psi = 0.8:
    // (6.75 - 0.04) · 0.75 · 0.10 · 1250 / 63 · 0.8 = 7.988 cm⁴ plus the profile's own weight.
    page.SetInputs(12, 90.0, 1.5, 3.0, 20.0, 2.0, 10.0, 1.5, 0.02, true);
    // An ASSERT, because the page and the sheet below need a chosen profile.
    ASSERT_GT(page.GetProfileCount(), 0);
    EXPECT_DOUBLE_EQ(page.GetParameter().psi, 0.8);
    EXPECT_NEAR(page.GetParameter().PointLoadTerm(), 7.988095, 1e-5);
    CRiegelGlaslast input(&page);
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1369), L"Auflagerkraft (senkr. je T-Verbinder)");
        });
    });
    const std::vector<std::wstring> sheet = PrintedTexts(input, page);
    // Looks for the label within each string, as the sheet may print it together with other text.
    EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [](const std::wstring& s) {
        return s.find(L"Auflagerkraft (senkr. je T-Verbinder)") != std::wstring::npos;
    }));
}

TEST_F(GlaslastResultPage, DeflectionBeyondTheMakersFourMillimetresShowsTheHint) {
    // f = 6 mm: the first profile, FA50R-020, bends 7.543 / 7.86 · 6 = 5.76 mm; FA50R-040
    // only 7.576 / 12.47 · 6 = 3.65 mm.
    Inputs(kFaRiegel, 20.0, 6.0);
    CRiegelGlaslast input(&page);
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
                EXPECT_EQ(v.Item(kProfile, 0), L"FA50R-020");
                EXPECT_EQ(v.Text(1028), L" 0.58 cm");
                EXPECT_TRUE(v.Visible(IDC_GL_HINT));
            })
            .Choose(kProfile, 2)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Item(kProfile, 2), L"FA50R-040");
                EXPECT_EQ(v.Text(1028), L" 0.36 cm");
                EXPECT_FALSE(v.Visible(IDC_GL_HINT));
            })
            .Choose(kProfile, 0);
    });
    // The last step went back to the first profile, so the sheet is printed for FA50R-020 and must
    // carry the hint. With FA50R-040 still chosen it would not be due.
    const std::vector<std::wstring> sheet = PrintedTexts(input, page);
    EXPECT_TRUE(Has(sheet, L"Max. Durchbiegung (4 mm) gem. Systemhersteller überschritten !"));
}

TEST_F(GlaslastResultPage, SteelSeriesWithoutTheCatalogueOfferNothing) {
    // The same index and series as in the next test, so the missing steel branch alone makes the
    // difference.
    position->m_nIndex = 2;
    Inputs(98, 20.0);
    EXPECT_EQ(page.GetProfileCount(), 0);
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1014), L"Bitte wählen Sie ein ausreichend dimensioniertes Profil!");
            EXPECT_FALSE(v.Visible(IDC_GL_DEFINE_PROFILE));
        });
    });
}

TEST_F(GlaslastResultPage, SteelSeriesTakeTheCataloguesProfileThroughTheSeam) {
    FakeSteel steel;
    // Must be registered before the inputs are set, because the profile is asked for through this
    // pointer.
    SetGlaslastSteelBranch(&steel);
    position->m_nIndex = 2;
    Inputs(98, 20.0);
    // The fake would accept items 2 and 5, yet one profile is listed: the page takes the item at
    // the position's index and does not collect all that suffice.
    ASSERT_EQ(page.GetProfileCount(), 1);
    EXPECT_DOUBLE_EQ(steel.lastRecord.P, 0.75);
    OnPage(page, [](ScriptedUser& user) {
        user.Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1014), L" Stahlprofile (eigener Katalog)");
                EXPECT_EQ(v.Item(kProfile, 0), L"MS-2");
                EXPECT_TRUE(v.Visible(IDC_GL_DEFINE_PROFILE));
                // 0.0079 kN/m per cm² whatever the material.
                EXPECT_EQ(v.Text(1032), L" 0.08 kN/m");
                EXPECT_EQ(v.Text(1033), L" 500.00 cm^4");
            })
            .Click(IDC_GL_DEFINE_PROFILE)
            .Check([](DialogView& v) {
                // The picked item replaces the earlier one; a count of 2 would mean it had been
                // added to the list.
                EXPECT_EQ(v.Count(kProfile), 1);
                EXPECT_EQ(v.Item(kProfile, 0), L"MS-5");
                EXPECT_EQ(v.Text(1033), L" 800.00 cm^4");
            });
    });
    EXPECT_EQ(steel.picks, 1);
    // "Beenden" keeps the chosen catalogue profile in the position.
    EXPECT_EQ(position->m_nIndex, 5);
}

// The sheet names the deflection and the own weight as the page does in each language
// (French "ftot", not the German "fges" and "EG").
TEST_F(GlaslastResultPage, TheSheetUsesTheLabelsOfThePageInEveryLanguage) {
    Inputs(kFaRiegel, 20.0);
    OnPage(page, [](ScriptedUser&) {});
    struct Case {
        // An empty name stands for the built-in German resources, for which no library is loaded.
        const char* library;
        // A null own weight means that no fixed text is expected; the sheet is then compared only
        // with what the dialog itself shows.
        const wchar_t *deflection, *ownWeight;
    } cases[] = {{"", L"fges", L"EG"},
                 {"/KaveroENU.dll", L"ftot", L"OW"},
                 {"/KaveroFRA.dll", L"ftot", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        if (*c.library) {
            ASSERT_TRUE(
                LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + c.library).c_str())));
        }
        // What the page shows, without its " =".
        auto screen = [](int control) {
            // Looked up again on each call, since the template depends on the library loaded at
            // that moment.
            const KvDlgTemplate* t = FindDialogTemplate(IDD_ERGEBNISSE_3);
            for (const KvDlgItem* item : t->controls)
                if (item->id == control) {
                    std::wstring text = DialogItemText(IDD_ERGEBNISSE_3, *item);
                    // Cuts trailing blanks and equals signs: in "EG =" the last other character is
                    // at 1, so two characters remain. If nothing else is there, npos + 1 wraps to
                    // 0 and the text is empty.
                    return text.substr(0, text.find_last_not_of(L" =") + 1);
                }
            return std::wstring();
        };
        const std::wstring ownWeight = screen(1057);
        EXPECT_EQ(screen(-6), c.deflection);
        if (c.ownWeight) {
            EXPECT_EQ(ownWeight, c.ownWeight);
        }
        CKaveroView view;
        view.m_pResultPage = &page;
        std::vector<std::wstring> labels;
        for (const RecordedDrawing& d : RecordPrintedPage(&view, 300))
            if (d.kind == RecordedDrawing::text)
                labels.push_back(d.string.str());
        // The results' deflection and the chosen profile's own weight.
        EXPECT_TRUE(Has(labels, c.deflection));
        EXPECT_TRUE(Has(labels, ownWeight));
        if (*c.library) {
            // Finding the translated label is not enough: a German one left elsewhere on the sheet
            // would pass the checks above.
            EXPECT_FALSE(Has(labels, L"fges"));
            EXPECT_FALSE(Has(labels, L"EG"));
        }
        // Back to the built-in resources, so that neither the next case nor a later test reads
        // this library's texts.
        ResetResourceModule();
    }
}
