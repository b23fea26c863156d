// The postal-code dialog when the archive is missing (KV_ARCHIVE_MISSING) or cannot be read
// (a wrong password): reported once, the dialog opens empty, no temporary file remains.
#include "tests/loads_plz/PlzFixtures.h"

#include "core/Helpers.h"
#include "loads/Dataprovider.h"
#include "loads/dialogs/Plz.h"
#include "platform/System.h"
#include "platform/ui/testing/ScriptedUser.h"

#include <gtest/gtest.h>

using kvtest::DialogView;
using kvtest::ScriptedUser;
using namespace plztest;

// The failure is remembered across dialogs: the loop opens the dialog twice in one process and
// expects one message, then none.
TEST(PlzDialogFailure, ReportedOnceAndTheDialogOpensEmpty) {
    PlzHome home;
    const std::string bin = home.root + "/bin";
    ScopedTestHome::Run("mkdir -p '" + bin + "/data'");
#ifndef KV_ARCHIVE_MISSING
    const std::string db = home.root + "/kavero.dat";
    // The archive holds a real row, so an empty list can only come from the failed read, not from
    // an empty database.
    ASSERT_TRUE(MakeDatabase(db, {{"24103", "Kiel", "2", 3, 1}}));
    ASSERT_TRUE(MakeArchive(bin + "/data/kavero.data", db, "kavero.dat", "zzzz"));
    const unsigned message = 61792;
#else
    const unsigned message = 61791;
#endif
    OverrideModuleFileName(CString(Utf8ToWide(bin + "/Kavero")));
    const std::wstring text = LoadResStringFormat(message, Utf8ToWide(bin + "/data/kavero.data"));
    // An empty or unformatted text would make the scripted answer below meaningless, so the file
    // name must appear in it.
    ASSERT_NE(text.find(L"kavero.data"), std::wstring::npos);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ScriptedUser user;
        if (run == 0)
            user.Answer(text.c_str());
        // 2 and K begin 24103 and Kiel, so the row would be a natural match if it had been loaded.
        user.In(CPlz::kTemplateId)
            .Type(1234, L"2")
            .Type(1100, L"K")
            .Check([](DialogView& v) { EXPECT_EQ(v.Count(1106), 0); })
            .Click(2);
        CPlzRecord out;
        EXPECT_FALSE(RunPlz(out));
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(user.MessageTexts().size(), run == 0 ? 1u : 0u);
    }
    EXPECT_TRUE(dp::CDataprovider::Instance().GetData().empty());
    EXPECT_TRUE(LeftoverTempFiles(home.temp).empty());
    // The override outlives the test's locals and has to be taken back, or later code would still
    // look under this home.
    OverrideModuleFileName(CString());
}
