// What the profile manager reads of the working profile table, and the material a series
// sets.
#include "ProjDlgTestSupport.h"

#include "core/Helpers.h"
#include "database/Datenbank.h"
#include "database/ProfileQueries.h"
#include "database/SerieManager.h"
#include "ui/SeriesMaterial.h"

namespace {

// Each test starts with named series and an empty profile table in the user folder, which it then
// fills through Add. The profile queries under test read that same open m_db.
class ProfileQueries : public ProjDlgTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because it points the module file name at the private
        // program folder where the series names are written next.
        ProjDlgTest::SetUp();
        // 70 and 200 have names but no material entry, so no series id is found for them.
        WriteSeriesNames("DE", {{0, L"Serie Null"},
                                {14, L"Fassade 50"},
                                {15, L"Brevan Riegel"},
                                {28, L"Edel 28"},
                                {70, L"Lamelle"},
                                {200, L"Fremd"}});
        std::filesystem::create_directories(UserDir());
        ASSERT_TRUE(m_db.CreateProfileDb(W(UserDir() + "profdata.dat")));
    }

    // AE and WE are derived as a tenth of IE and IY, so a record added with 30 and 40 must come
    // back with a = 3 and wx = 4.
    void Add(const wchar_t* serie, const wchar_t* art, double ie, double iy, int image = -1) {
        m_db.BlankRecord();
        m_db.SetString(L"SERIE", serie);
        m_db.SetString(L"ARTIKELNR", art);
        m_db.SetDouble(L"IE", ie);
        m_db.SetDouble(L"IY", iy);
        m_db.SetDouble(L"AE", ie / 10);
        m_db.SetDouble(L"WE", iy / 10);
        m_db.SetString(L"PH", L"50");
        m_db.SetDouble(L"IMAGEINDEX", image);
        ASSERT_TRUE(m_db.Append());
    }

    CDatenbank m_db;
};

std::vector<int> Ids(const std::vector<ProfileSeries>& list) {
    std::vector<int> out;
    for (const auto& s : list)
        out.push_back(s.serie);
    return out;
}

TEST_F(ProfileQueries, SeriesAreListedOnceInIndexOrderWhenTheyHaveAnId) {
    Add(L"Lamelle", L"L1", 1, 1);
    Add(L"Serie Null", L"N1", 1, 1);
    Add(L"Fassade 50", L"F1", 1, 1);
    Add(L"Brevan Riegel", L"B1", 1, 1);
    Add(L"Fassade 50", L"F2", 1, 1);
    Add(L"Fremd", L"X1", 1, 1);
    // Of the six records, Lamelle and Fremd drop out for want of a series id, and the two Fassade
    // 50 records merge into one entry.
    const auto list = ListProfileSeries(m_db, false, false);
    // Index order of the German names: Brevan Riegel, Fassade 50, Serie Null.
    EXPECT_EQ(Ids(list), (std::vector<int>{15, 14, 0}));
    EXPECT_EQ(list[1].name, L"Fassade 50");
}

TEST_F(ProfileQueries, BrevanEditionWithoutTheMakersSeriesListsOnlyBrevanSeries) {
    Add(L"Fassade 50", L"F1", 1, 1);
    Add(L"Brevan Riegel", L"B1", 1, 1);
    EXPECT_EQ(Ids(ListProfileSeries(m_db, true, false)), (std::vector<int>{15}));
    EXPECT_EQ(Ids(ListProfileSeries(m_db, true, true)), (std::vector<int>{15, 14}));
}

TEST_F(ProfileQueries, ArticlesOfASeriesWithSixDecimals) {
    Add(L"Fassade 50", L"F1", 12.3456, 7);
    Add(L"Brevan Riegel", L"B1", 1, 1);
    Add(L"Fassade 50", L"F2", 100, 0.5);
    const auto rows = ListSeriesArticles(m_db, 14);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].artikelNr, L"F1");
    // The value is rounded to two decimals before it is printed with six, so 12.3456 becomes 12.35
    // and then 12.350000.
    EXPECT_EQ(rows[0].ix, L"12.350000");
    EXPECT_EQ(rows[0].iy, L"7.000000");
    EXPECT_EQ(rows[1].artikelNr, L"F2");
    EXPECT_TRUE(ListSeriesArticles(m_db, 28).empty());
    // A series without a name in the catalogue finds nothing, not the first record.
    EXPECT_TRUE(ListSeriesArticles(m_db, 33).empty());
}

TEST_F(ProfileQueries, AnArticleIsFoundInTheFirstSeriesOfIndexOrder) {
    Add(L"Fassade 50", L"D1", 10, 20, 4);
    // The same article number is appended second here, yet Brevan Riegel sorts ahead of Fassade
    // 50, so 30 and 40 must be found, not 10 and 20.
    Add(L"Brevan Riegel", L"D1", 30, 40, -1);
    ProfileArticle a;
    ASSERT_TRUE(FindProfileArticle(m_db, L"D1", a));
    EXPECT_DOUBLE_EQ(a.ix, 30);
    EXPECT_DOUBLE_EQ(a.iy, 40);
    EXPECT_DOUBLE_EQ(a.a, 3);
    EXPECT_DOUBLE_EQ(a.wx, 4);
    EXPECT_EQ(a.ph, L"50");
    EXPECT_EQ(a.imageIndex, -1);
    // Leading blanks in the searched number are ignored, while upper and lower case are told
    // apart.
    ASSERT_TRUE(FindProfileArticle(m_db, L"  D1", a));
    EXPECT_FALSE(FindProfileArticle(m_db, L"d1", a));
}

TEST_F(ProfileQueries, TheSeriesMaterialSetsTheMaterialKind) {
    const auto materials = CSerieManager::Instance().GetSeriesMaterials();
    // Pairs of a series id and the expected kind. Series 70 has no material entry and still yields
    // the aluminium text, hence kind 0.
    const struct {
        int serie;
        int typ;
    } cases[] = {{99, 3}, {28, 4}, {98, 1}, {1, 1}, {30, 1}, {0, 0}, {14, 0}, {70, 0}, {88, 0}};
    for (const auto& c : cases) {
        const std::wstring text = MaterialTextOfSeries(materials, c.serie);
        EXPECT_EQ(WerkstoffTypOfMaterial(text), c.typ) << c.serie;
    }
    EXPECT_EQ(MaterialTextOfSeries(materials, 70), L"Aluminium EN AW-6060 T66");
    EXPECT_EQ(MaterialTextOfSeries(materials, 99), L"Edelstahl 1.4301 / 1.4401");
}

} // namespace
