// The steel catalogue through the program's menu command: a profile defined in the manager
// is written at program end and read back alike.
#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "steel/Item.h"
#include "steel/MontanCatalogue.h"
#include "steel/MosItems.h"
#include "steel/dialogs/DialogMontanstahl.h"
#include "steel/dialogs/MontanStahlType.h"
#include "steel/dialogs/MontanstahlDialogs.h"
#include "tests/support/StartedProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

using kvtest::DialogView;
using kvtest::ScriptedUser;

// The whole round is run: menu command, three nested dialogs, program end, then a fresh load of
// the file. The script is set up before the command, because the command returns only after the
// dialogs have closed.
TEST(SteelCatalogueRun, AProfileDefinedFromTheMenuIsSavedAndReadBack) {
    StartedProgram p;
    ASSERT_TRUE(p.started);
    const std::string path = WideToUtf8(GetMontanCatalogueFileName().str());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ScriptedUser user;
    // Button 1324 in the kind chooser stands for the H, so the next dialog must be
    // IDD_MOS_DOPPEL_T. A wrong mapping would stop the script there.
    user.In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) { EXPECT_EQ(v.Count(IDC_MOS_LIST), 0); })
        .Click(IDC_MOS_NEW)
        .In(IDD_MONTANSTAHL_TYP)
        .Click(1324)
        .Click(IDOK)
        .In(IDD_MOS_DOPPEL_T)
        .Type(IDC_MOS_ARTICLE, L"H-Test")
        .Type(IDC_MOS_DEPTH, L"140")
        .Choose(IDC_MOS_MATERIAL, 1)
        .Click(IDOK)
        .In(IDD_MONTANSTAHL)
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(IDC_MOS_LIST), 1);
            EXPECT_EQ(v.Cell(IDC_MOS_LIST, 0, 1), L"H-Test");
        })
        .Click(IDOK);
    EXPECT_TRUE(p.Command(32843));
    EXPECT_TRUE(user.Done());
    // The program is ended by hand, since the catalogue reaches the disk only at program end and
    // is read back below. started is cleared because the program has already ended.
    p.app->ExitInstance();
    p.started = false;

    // Starts as true, so the check below also proves that the loader reports success itself.
    bool failed = true;
    MontanCatalogue list = LoadMontanCatalogue(GetMontanCatalogueFileName(), &failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetType(), MOS_DOPPEL_T);
    EXPECT_EQ(list[0]->GetArticleNumber(), L"H-Test");
    EXPECT_DOUBLE_EQ(list[0]->GetDepth(), 140);
    EXPECT_EQ(list[0]->GetMaterial(), 1);
    // The loaded list holds plain pointers, so the test releases each item.
    for (mos::IItem* item : list)
        item->Destroy();
}
