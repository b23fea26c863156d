// The profile manager over the delivered sample catalogue, driven by the scripted user.
#include "core/Helpers.h"
#include "core/Locals.h"
#include "database/DataManager.h"
#include "database/dialogs/ProfileManagerDialog.h"
#include "database/KaveroDataFile.h"
#include "database/ProfileQueries.h"
#include "database/SerieManager.h"
#include "platform/Encoding.h"
#include "platform/System.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/testing/ScriptedUser.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

const std::string kProgramDir = KV_PROGRAM_DIR;

constexpr int kTree = 1108;
constexpr int kList = 1106;

// The home folder, the data file and the imported catalogue are made once and shared by the tests
// of this suite, which only read them.
class ProfileManager : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_home = new ScopedTestHome;
        // Makes the program look as if it ran from the program folder. This comes before the data
        // file is opened and the profiles are imported.
        OverrideModuleFileName(CString(Utf8ToWide(kProgramDir + "/Kavero")));
        locals::CLocals::Instance().SetDefaultLanguage(L"DE");
        locals::CLocals::Instance().SetLanguage(L"DE");
        s_file = new CKaveroDataFile;
        CDataManager::GetInstance().ImportMakerProfiles(*s_file);
    }
    static void TearDownTestSuite() {
        // Undone in reverse order, with the home folder last.
        delete s_file;
        OverrideModuleFileName(CString());
        delete s_home;
    }
    // Without this a missing catalogue would show up as a row of confusing failures in the tests
    // themselves.
    void SetUp() override { ASSERT_GT(s_file->GetSize(), 0); }

    static std::wstring Name(int serie) { return CSerieManager::Instance().GetSeriesName(serie); }

    // What the picture area shows in a screenshot of the dialog: dark red pixels (the "kein
    // Bild" text, or a picture's axes) and white ones (a picture's background).
    struct PictureArea {
        // Counts of pixels, not flags, so the tests can ask for a minimum and tolerate a few stray
        // ones.
        int red = 0;
        int white = 0;
    };
    // Saves the dialog as a PNG, decodes it again and counts pixels within control 1182. The path
    // differs from test to test, so the pictures do not overwrite each other.
    static PictureArea LookAtPicture(DialogView& v, const std::string& path) {
        PictureArea seen;
        EXPECT_TRUE(v.SaveScreenshot(path));
        std::vector<uint8_t> png;
        EXPECT_TRUE(ReadWholeFile(CString(Utf8ToWide(path)), png));
        CDIBSection shot;
        DecodePng(png.data(), png.size(), shot);
        RECT rc;
        // The rectangle comes in screen coordinates and is moved to the dialog's client area,
        // which is what the screenshot's pixels are counted from.
        v.Control(1182)->GetWindowRect(&rc);
        v.Dialog()->ScreenToClient(&rc);
        // Four pixels are left out on each side to keep the frame of the control out of the
        // counts.
        for (int y = rc.top + 4; y < rc.bottom - 4; ++y)
            for (int x = rc.left + 4; x < rc.right - 4; ++x) {
                const COLORREF c = shot.GetPixelRGB(x, y);
                const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
                if (r > 120 && g < 90 && b < 90)
                    ++seen.red;
                else if (r > 240 && g > 240 && b > 240)
                    ++seen.white;
            }
        return seen;
    }

    static ScopedTestHome* s_home;
    static CKaveroDataFile* s_file;
};

ScopedTestHome* ProfileManager::s_home = nullptr;
CKaveroDataFile* ProfileManager::s_file = nullptr;

TEST_F(ProfileManager, ListsTheCatalogueBySeriesWithValuesAndPictures) {
    const std::vector<ProfileSeries> series =
        ListProfileSeries(CDataManager::GetInstance().GetDatabase(), false, true);
    ASSERT_GT(series.size(), 3u);
    ProfileArticle expected;
    ASSERT_TRUE(
        FindProfileArticle(CDataManager::GetInstance().GetDatabase(), L"FA50P-100", expected));
    // The article must have a picture, or the check for white pixels further down would mean
    // nothing.
    ASSERT_GE(expected.imageIndex, 0);
    CProfileManagerDialog dialog(nullptr, s_file);
    ScriptedUser user;
    user.In(163)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Caption(), L"Profildatenverwaltung");
            const HTREEITEM root = dialog.m_SeriesTree.GetRootItem();
            EXPECT_EQ(dialog.m_SeriesTree.GetItemText(root), L"Orvela Profile");
            EXPECT_FALSE(dialog.m_SeriesTree.GetNextSiblingItem(root));
            std::vector<std::wstring> shown;
            for (HTREEITEM i = dialog.m_SeriesTree.GetChildItem(root); i;
                 i = dialog.m_SeriesTree.GetNextSiblingItem(i))
                shown.push_back(dialog.m_SeriesTree.GetItemText(i).str());
            std::vector<std::wstring> wanted;
            for (const ProfileSeries& s : series)
                wanted.push_back(s.name);
            // Compares the order as well as the names.
            EXPECT_EQ(shown, wanted);
            EXPECT_EQ(v.Count(kList), 0);
            const PictureArea seen = LookAtPicture(v, s_home->root + "/profiles_empty.png");
            // Nothing is chosen yet, so the area shows the red text without a picture's white
            // background.
            EXPECT_GT(seen.red, 20);
            EXPECT_EQ(seen.white, 0);
        })
        .ChooseTreeItem(kTree, {L"Orvela Profile", Name(14)})
        .Check([](DialogView& v) {
            ASSERT_EQ(v.Count(kList), 21);
            EXPECT_EQ(v.Cell(kList, 0, 0), L"FA50P-050");
            EXPECT_EQ(v.Cell(kList, 20, 0), L"FA50P-250");
            // Ix and Iy with six decimals.
            EXPECT_NE(v.Cell(kList, 0, 1).Find(L'.'), -1);
            // The point and six digits make 7: in "1.234567" the length is 8 and the point is at
            // 1. The line above rules out a missing point, for which Find gives -1.
            EXPECT_EQ(v.Cell(kList, 0, 1).GetLength() - v.Cell(kList, 0, 1).Find(L'.'), 7);
        })
        .Choose(kList, L"FA50P-100")
        .Wait(50)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(1100), L"FA50P-100");
            CString ix, a, ph;
            // The fields show two decimals where the list shows six, so the expected texts are
            // formatted from the article read from the database.
            ix.Format(L"%.2f", expected.ix);
            a.Format(L"%.2f", expected.a);
            EXPECT_EQ(v.Text(1027), ix);
            EXPECT_EQ(v.Text(1103), a);
            EXPECT_EQ(v.Text(1107), expected.ph);
            EXPECT_TRUE(v.ReadOnly(1027));
            const PictureArea seen = LookAtPicture(v, s_home->root + "/profiles.png");
            // A picture brings a large white background, where the text alone gives no white pixel
            // at all.
            EXPECT_GT(seen.white, 2000);
        })
        .Click(1043);
    // Button 1043 ends the dialog with IDOK, while button 2 in the other tests gives IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProfileManager, TheRootListsNothingWhileSeriesZeroListsItsArticles) {
    CProfileManagerDialog dialog(nullptr, s_file);
    ScriptedUser user;
    user.In(163)
        .ChooseTreeItem(kTree, {L"Orvela Profile", Name(0)})
        .Check([](DialogView& v) {
            EXPECT_GT(v.Count(kList), 0);
            EXPECT_EQ(v.Cell(kList, 0, 0).Left(4), L"BU50");
        })
        .ChooseTreeItem(kTree, {L"Orvela Profile"})
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Count(kList), 0);
            // The root must be kept apart from series 0, which is a real one with articles, so it
            // is represented by kNoSeries.
            EXPECT_EQ(dialog.m_nSerie, CSerieManager::kNoSeries);
        })
        .Click(2);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

TEST_F(ProfileManager, AnArticleThatIsGoneIsReportedAndTheDialogStaysOpen) {
    // Without the profile data file there are no pictures.
    CProfileManagerDialog dialog(nullptr, nullptr);
    ScriptedUser user;
    // The second row is renamed to an article that does not exist, so choosing it makes the lookup
    // fail. The script has to answer the message 33512 before it can go on.
    user.In(163)
        .ChooseTreeItem(kTree, {L"Orvela Profile", Name(14)})
        .Choose(kList, 0)
        .Wait(50)
        .Check([&](DialogView& v) {
            EXPECT_EQ(v.Text(1100), L"FA50P-050");
            const PictureArea seen = LookAtPicture(v, s_home->root + "/profiles_nopicture.png");
            // The article itself is found and shown; just its picture is missing.
            EXPECT_GT(seen.red, 20);
            EXPECT_EQ(seen.white, 0);
        })
        .Do([&] { dialog.m_ArticleList.SetItemText(1, 0, L"GIBT-ES-NICHT"); })
        .Choose(kList, 1)
        .Answer(LoadResString(33512).c_str())
        .Check([](DialogView& v) {
            // The same dialog is still open, and the values of the article chosen before are
            // cleared and not left standing.
            EXPECT_EQ(v.TemplateId(), 163u);
            EXPECT_EQ(v.Text(1100), L"");
            EXPECT_EQ(v.Text(1027), L"0.00");
        })
        .Click(2);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.Done());
}

} // namespace
