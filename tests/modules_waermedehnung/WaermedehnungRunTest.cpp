// The thermal expansion from its menu command: material list edited in its editor, the
// length change shown and printed without a material line, the position saved, the list
// written and read back, the position reopened in millimetres.
#include "core/MassManager.h"
#include "database/MaterialList.h"
#include "platform/Encoding.h"
#include "platform/frame/PrintRecorder.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/StartedProgram.h"
#include "ui/EavDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

// Drives the command through scripted dialogs: the steps are queued on a ScriptedUser first, and
// p.Command then runs the dialogs that use them up. The first run edits the material list,
// computes, prints and saves a position; the list is then written and read by a second
// CMaterialList, and a second run reopens the position from the project. Both runs depend on the
// unit held in the shared CMassManager, on the project P1 written at the start and on the material
// added in the first run.
constexpr UINT kInput = 170, kResult = 172, kEditor = 255;
constexpr int kTemperatur = 1242, kMaterial = 1241, kL0 = 1023, kAlpha = 1101, kEinheit = 1133,
              kDefinieren = 1105;
// Control numbers count per dialog: 1242 is the temperature on the input page and the list in the
// editor, and 1105 opens the editor on one and adds an entry in the other. A check must use the
// names that belong to the dialog last entered with In.
constexpr int kList = 1242, kName = 1097, kWert = 1100, kPlus = 1105, kMinus = 1156;

// Compares whole strings, so blanks count: the sheet's ":  0.40 cm" has two after the colon where
// ": 500.00 cm" has one.
bool Has(const std::vector<std::wstring>& all, const std::wstring& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// With start 0, rfind can match at the front alone, so this is a prefix test.
bool StartsAny(const std::vector<std::wstring>& all, const std::wstring& prefix) {
    return std::any_of(all.begin(), all.end(),
                       [&](const std::wstring& s) { return s.rfind(prefix, 0) == 0; });
}

} // namespace

TEST(WaermedehnungRun, MaterialsEditedLengthChangeShownPrintedSavedAndReopenedInMillimetres) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    SetDecimalSeparator(L'.');
    CMassManager::Instance().mode = 0;
    StartedProgram::WriteProject(L"P1");
    // Declared outside the block because the script fills it while the result page is open and the
    // checks read it after the command has ended.
    std::vector<std::wstring> sheet;
    {
        ScriptedUser user;
        user.In(kInput)
            .Check([](DialogView& v) {
                // A new position: the first proposal and the first material.
                EXPECT_EQ(v.Text(kTemperatur), L"25.00");
                EXPECT_EQ(v.Count(kTemperatur), 2);
                EXPECT_EQ(v.Item(kTemperatur, 1), L"35.00");
                EXPECT_EQ(v.Selection(kMaterial), 0);
                EXPECT_EQ(v.Item(kMaterial, 0), L"Aluminium");
                EXPECT_EQ(v.Count(kMaterial), 10);
                // The page shows seven decimals, the editor no trailing zeros: the same entry
                // reads 0.000023 there.
                EXPECT_EQ(v.Text(kAlpha), L"0.0000230");
                EXPECT_FALSE(v.Enabled(kAlpha));
                EXPECT_EQ(v.Text(kEinheit), L"cm");
            })
            .Screenshot(p.PicturePath("waermedehnung_input.png"))
            .Type(kL0, L"500")
            .Type(kTemperatur, L"40")
            .Choose(kMaterial, L"Stahl S 235")
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kAlpha), L"0.0000120"); })
            // The editor cancelled after adding: the list stays as it was.
            .Click(kDefinieren)
            .In(kEditor)
            .Type(kName, L"Verworfen")
            .Type(kWert, L"1e-5")
            .Click(kPlus)
            .Check([](DialogView& v) { EXPECT_EQ(v.Count(kList), 11); })
            .Click(IDCANCEL)
            .In(kInput)
            .Check([](DialogView& v) { EXPECT_EQ(v.Count(kMaterial), 10); })
            // Edited and confirmed: one added (comma as separator), one deleted.
            .Click(kDefinieren)
            .In(kEditor)
            .Check([](DialogView& v) {
                // Ten again: the eleventh entry added before the cancel was held by the editor
                // alone.
                EXPECT_EQ(v.Count(kList), 10);
                EXPECT_EQ(v.Cell(kList, 0, 0), L"Aluminium");
                EXPECT_EQ(v.Cell(kList, 0, 1), L"0.000023");
                EXPECT_EQ(v.Cell(kList, 7, 1), L"0.000009");
            })
            .Screenshot(p.PicturePath("waermedehnung_editor.png"))
            // A value that is no number adds nothing; an empty name neither, silently.
            .Type(kName, L"Testmetall")
            .Type(kWert, L"zwei")
            .Click(kPlus)
            .Answer(L"Ungültiger Wert!")
            .In(kEditor)
            .Type(kName, L"")
            .Type(kWert, L"0,00002")
            .Click(kPlus)
            .Check([](DialogView& v) { EXPECT_EQ(v.Count(kList), 10); })
            .Type(kName, L"Testmetall")
            .Click(kPlus)
            .Choose(kList, 9)
            .Check([](DialogView& v) {
                // Choosing a row loads its name and value into the fields. Row 9 is the last
                // delivered material; Testmetall stands behind it as row 10.
                EXPECT_EQ(v.Text(kName), L"Beton");
                EXPECT_EQ(v.Text(kWert), L"0.00001");
            })
            .Click(kMinus)
            .Check([](DialogView& v) {
                // Eleven less one: Testmetall moves up from row 10 to 9. Its value was typed as
                // 0,00002 before the empty name was turned down and stayed in the field for the
                // second try.
                EXPECT_EQ(v.Count(kList), 10);
                EXPECT_EQ(v.Cell(kList, 9, 0), L"Testmetall");
                EXPECT_EQ(v.Cell(kList, 9, 1), L"0.00002");
            })
            .Click(IDOK)
            .In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Count(kMaterial), 10);
                EXPECT_EQ(v.Item(kMaterial, 9), L"Testmetall");
            })
            .Choose(kMaterial, L"Testmetall")
            .Check([](DialogView& v) { EXPECT_EQ(v.Text(kAlpha), L"0.0000200"); })
            .Click(IDC_WEITER)
            .In(kResult)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Text(1023), L" 500.00 cm");
                EXPECT_EQ(v.Text(1119), L" 40.00 K");
                EXPECT_EQ(v.Text(1120), L" 2.00e-05 mm/(mm*K)");
                EXPECT_EQ(v.Text(1121), L" 0.40 cm");
                EXPECT_EQ(v.Text(1122), L" 500.40 cm");
            })
            .Screenshot(p.PicturePath("waermedehnung_result.png"))
            .Click(1065)
            .Do([&] {
                // Recorded while the result page is still open; drawings other than text are
                // skipped, since the checks look at words.
                for (const RecordedDrawing& d : RecordPrintedPage(p.view, 300))
                    if (d.kind == RecordedDrawing::text)
                        sheet.push_back(d.string.str());
            })
            .Click(IDC_ZURUECK)
            .In(kInput)
            .Check([](DialogView& v) {
                EXPECT_EQ(v.Selection(kMaterial), 9);
                EXPECT_EQ(v.Text(kTemperatur), L"40.00");
                EXPECT_EQ(v.Text(kL0), L"500.00");
            })
            .Click(IDC_WEITER)
            .In(kResult)
            .Click(IDC_BEENDEN)
            .Answer(L"Soll die aktuelle Position gespeichert werden?", IDYES)
            .In(189)
            .Type(1097, L"P1")
            .Type(1100, L"Dehnung A")
            .Click(1043);
        EXPECT_TRUE(p.Command(32798));
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(p.prints, 1);
    EXPECT_TRUE(p.SheetToPng(p.PictureFolder(), "waermedehnung_sheet"));
    EXPECT_TRUE(Has(sheet, L"Programmteil :  Wärmedehnung"));
    // No material line on this sheet: the material is the list's.
    EXPECT_FALSE(StartsAny(sheet, L"Werkstoff"));
    for (const wchar_t* t :
         {L"Systemabmessungen", L"Stablänge", L": 500.00 cm", L"Temperatur", L"Temperaturspanne  ",
          L": 40.00 K", L"Name des Materials", L": Testmetall", L"Temperaturdehnzahl",
          L": 2.00e-05 mm/(mm*K)", L"Ergebnisse", L"Längenänderung", L":  0.40 cm", L"Gesamtlänge",
          L":  500.40 cm"})
        EXPECT_TRUE(Has(sheet, t)) << WideToUtf8(t);

    // Written (as at program end) and read back: the edit is kept.
    ASSERT_TRUE(CMaterialList::GetInstance().Save());
    {
        // A separate object over the same two paths has to read the files, where the shared
        // instance would still answer from memory.
        CMaterialList reread(GetUserMaterialDataPath(), GetProgramMaterialDataPath());
        EXPECT_FALSE(reread.LoadFailed());
        const std::vector<CMaterialEntry> entries = reread.GetEntries();
        // ASSERT, because the lines below index up to 9 and must not run on a shorter list.
        ASSERT_EQ(entries.size(), 10u);
        EXPECT_EQ(entries[9].name, L"Testmetall");
        EXPECT_DOUBLE_EQ(entries[9].coefficient, 2e-5);
        EXPECT_EQ(entries[8].name, L"PVC-U");
    }

    // Reopened from the project with the display unit in millimetres.
    CMassManager::Instance().mode = 1;
    ScriptedUser user;
    user.In(152)
        .Choose(1070, L"P1")
        .Click(1071)
        .In(130)
        .Click(1094)
        .In(152)
        .Choose(1070, 0)
        .Click(1071)
        .In(130)
        .Click(1043)
        .In(kInput)
        .Check([](DialogView& v) {
            // The position was saved from a page in centimetres, 500.00, and the same length now
            // reads ten times as much.
            EXPECT_EQ(v.Text(kL0), L"5000.00");
            EXPECT_EQ(v.Text(kEinheit), L"mm");
            EXPECT_EQ(v.Text(kTemperatur), L"40.00");
            EXPECT_EQ(v.Selection(kMaterial), 9);
        })
        .Type(kTemperatur, L"-40,0")
        .Click(IDC_WEITER)
        .In(kResult)
        .Check([](DialogView& v) {
            EXPECT_EQ(v.Text(1023), L" 5000.00 mm");
            // 2e-5 * 5000 mm * -40 K = -4 mm; the negative temperature typed with a comma is
            // accepted and shortens the bar.
            EXPECT_EQ(v.Text(1121), L" -4.00 mm");
            EXPECT_EQ(v.Text(1122), L" 4996.00 mm");
        })
        .PressEscape();
    EXPECT_TRUE(p.Command(32791));
    EXPECT_TRUE(user.Done());
    // Set back because the unit outlives this test.
    CMassManager::Instance().mode = 0;
}
