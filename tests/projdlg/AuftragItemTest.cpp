// The scan of the project folder and the orderings of the project list.
#include "ProjDlgTestSupport.h"

#include "project/AuftragItem.h"

#include <sys/stat.h>

namespace {

using AuftragScan = ProjDlgTest;

std::vector<std::wstring> Names(const CAuftragItems& items) {
    std::vector<std::wstring> out;
    for (const auto& i : items)
        out.push_back(i->first.str());
    return out;
}

TEST_F(AuftragScan, ListsProjectFilesByNameWithoutTheirExtension) {
    const std::string dir = AuftragDir();
    // A folder with the right extension must not be taken for a project.
    std::filesystem::create_directories(dir + "Ordner.sjs");
    // "Auf 1.2.sjs" loses just its last extension, and ".sjs" is left out because no name would
    // remain.
    for (const char* f : {"b.sjs", "A.sjs", "Auf 1.2.sjs", "Gross.SJS", "notiz.txt", ".sjs"})
        ScopedTestHome::WriteFile(dir + f, "x");
    CAuftragItems items = ScanAuftragFolder(W(dir));
    std::vector<std::wstring> names = Names(items);
    // Sorted here because the order in which the scan delivers the files is not part of the check.
    std::sort(names.begin(), names.end());
    // A file of another extension case could not be opened again as name + ".sjs".
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"Auf 1.2", L"b"}));
    struct stat st {};
    ASSERT_EQ(stat((dir + "b.sjs").c_str(), &st), 0);
    for (const auto& i : items) {
        // Allows the item's time to lie up to five seconds before the file's, but not after it.
        EXPECT_GE(i->second.GetTime(), st.st_mtime - 5);
        EXPECT_LE(i->second.GetTime(), st.st_mtime);
    }
}

TEST_F(AuftragScan, AMissingFolderGivesNoItems) {
    // The folder is deliberately not created.
    EXPECT_TRUE(ScanAuftragFolder(W(AuftragDir())).empty());
}

TEST(AuftragItems, SortByNameIgnoresCaseAndByDateAscends) {
    CAuftragItems items;
    items.push_back(std::make_unique<CAuftragItem>(L"b", CTime(300)));
    items.push_back(std::make_unique<CAuftragItem>(L"A", CTime(200)));
    items.push_back(std::make_unique<CAuftragItem>(L"c", CTime(100)));
    items.push_back(std::make_unique<CAuftragItem>(L"Ä", CTime(50)));
    SortAuftragItemsByName(items);
    // Ignoring case puts A before b, but the umlaut is not sorted beside A: it follows c.
    EXPECT_EQ(Names(items), (std::vector<std::wstring>{L"A", L"b", L"c", L"Ä"}));
    SortAuftragItemsByDate(items);
    // Ascending times 50, 100, 200, 300, so the oldest project comes first.
    EXPECT_EQ(Names(items), (std::vector<std::wstring>{L"Ä", L"c", L"A", L"b"}));
}

TEST(AuftragItems, CreationDateIsShownWithDayMonthNameAndYear) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 12;
    // Lets mktime decide about daylight saving. At noon an hour more or less cannot change the
    // day.
    t.tm_isdst = -1;
    EXPECT_EQ(CTime(std::mktime(&t)).Format(L"%d.%b.%Y"), L"05.Mar.2024");
}

} // namespace
