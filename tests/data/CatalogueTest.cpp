// The sample profile catalogue delivered in the program folder.
#include "core/Locals.h"
#include "database/DataManager.h"
#include "database/KaveroDataFile.h"
#include "database/SerieManager.h"
#include "platform/Dib.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Set by the build, without a closing slash; the paths built from it add their own.
const std::string kProgramDir = KV_PROGRAM_DIR;

// The series the modules offer, besides the steel catalogue's, and the lamella series.
std::set<int> SeriesWithProfiles() {
    const CSerieManager& s = CSerieManager::Instance();
    // A set, because a series may be offered by several modules but should count once.
    std::set<int> all;
    for (const auto& list :
         {s.GetSeriesPfostenFT(), s.GetSeriesRiegelFT(), s.GetSeriesPfostenLF(),
          s.GetSeriesRiegelLF(), s.GetSeriesRiegelGlaslast(), s.GetSeriesZweifeldtraegerWindsog(),
          s.GetSeriesZweifeldtraegerLF(), s.GetSeriesSchraegdach(), s.GetSeriesArdolit()})
        for (int id : list)
            if (!s.IsSeries98or99(id))
                all.insert(id);
    // The default series is the lamella one. It is added after the loop and so does not pass
    // through the 98/99 filter.
    all.insert(s.GetDefaultSeries());
    return all;
}

// Reads the delivered catalogue once for the whole suite. The tests share s_file and only read
// from it, so their order does not matter; a test that changed it would affect those after it.
class CatalogueTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The home comes first so that what follows runs inside it. The module file name is
        // redirected before the file is read, which makes the delivered folder act as the program
        // folder.
        s_home = new ScopedTestHome;
        OverrideModuleFileName(CString(Utf8ToWide(kProgramDir + "/Kavero")));
        locals::CLocals::Instance().SetDefaultLanguage(L"DE");
        locals::CLocals::Instance().SetLanguage(L"DE");
        s_file = new CKaveroDataFile;
        ASSERT_EQ(s_file->Read(CString(Utf8ToWide(kProgramDir + "/Profdata.sdb"))),
                  CKaveroDataFile::readOk);
    }
    // Undoes the setup in reverse: the home goes last, after the file and the redirected module
    // name.
    static void TearDownTestSuite() {
        delete s_file;
        OverrideModuleFileName(CString());
        delete s_home;
    }

    // The series id of each German name.
    static std::map<std::wstring, int> IdsByName() {
        // If two ids had the same name, the later one would replace the earlier.
        // SeriesNamesExistInEveryLanguage checks that the names differ.
        std::map<std::wstring, int> ids;
        for (int id = 0; id <= 105; ++id)
            ids[CSerieManager::Instance().GetSeriesNameDE(id)] = id;
        return ids;
    }

    static ScopedTestHome* s_home;
    static CKaveroDataFile* s_file;
};

ScopedTestHome* CatalogueTest::s_home = nullptr;
CKaveroDataFile* CatalogueTest::s_file = nullptr;

TEST_F(CatalogueTest, EverySeriesOfTheModulesHasTenToFortyProfiles) {
    const auto ids = IdsByName();
    std::map<int, int> perSeries;
    std::set<std::wstring> articles;
    for (int i = 0; i < s_file->GetSize(); ++i) {
        const CKaveroDataRecord& r = s_file->GetAt(i);
        // The lookup is exact, so a stray blank or another spelling in a record's series counts as
        // unknown. The ASSERT has to stop the test there, because the iterator is dereferenced
        // next.
        auto it = ids.find(r.serie.str());
        ASSERT_NE(it, ids.end()) << WideToUtf8(r.serie.str());
        ++perSeries[it->second];
        EXPECT_TRUE(articles.insert(r.artikelNr.str()).second)
            << "twice: " << WideToUtf8(r.artikelNr.str());
    }
    const std::set<int> wanted = SeriesWithProfiles();
    for (int id : wanted) {
        SCOPED_TRACE(id);
        // The index operator adds a count of 0 for a series without records, so a missing series
        // fails the lower limit.
        EXPECT_GE(perSeries[id], 10);
        EXPECT_LE(perSeries[id], 40);
    }
    // The opposite direction: a record whose series no module offers could not be reached by a
    // user. Entries added by the loop above belong to wanted ids and cannot fail here.
    for (const auto& [id, count] : perSeries)
        EXPECT_TRUE(wanted.count(id)) << "profiles of series " << id << " that no module lists";
}

TEST_F(CatalogueTest, SectionValuesAreThoseOfTheirCrossSections) {
    // Worked by hand from the dimensions: A cm², Wx cm³, Ix cm⁴, Iy cm⁴.
    const struct {
        const wchar_t* article;
        double a, w, ix, iy;
        const wchar_t* depth;
    } cases[] = {
        // box 50 x 150 x 2.5: (50·150³ − 45·145³) / 12 = 2630156 mm⁴
        {L"BU50-150", 9.75, 35.07, 263.02, 46.14, L"150"},
        // channel 50 x 60 x 3, centroid 22.35 mm below the web's face
        {L"FA50RF-060", 4.92, 4.96, 18.66, 22.04, L"60"},
        // tube 60.3 x 3: π/64 · (60.3⁴ − 54.3⁴) = 222246 mm⁴
        {L"ER-60.3x3", 5.40, 7.37, 22.22, 22.22, L"60.3"},
        // lamella 400 x 40 x 2, loaded across its face: Iy = (400·40³ − 396·36³) / 12
        {L"GL-400", 17.44, 29.68, 2703.59, 59.37, L"400"},
    };
    // The figures depend on each other, which helps when adding a row. For the box, A = 50·150 −
    // 45·145 = 975 mm², or 9.75 cm², and Wx = 263.02 / 7.5 = 35.07. The lamella is the exception:
    // its W belongs to the weak axis, 59.37 / 2 = 29.68.
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.article));
        // Points into the loaded file, which stays unchanged while the pointer is used. It remains
        // null for an unknown article, and the ASSERT ends the test before it is read.
        const CKaveroDataRecord* r = nullptr;
        for (int i = 0; i < s_file->GetSize(); ++i)
            if (s_file->GetAt(i).artikelNr == c.article)
                r = &s_file->GetAt(i);
        ASSERT_NE(r, nullptr);
        // The expected figures have two decimals, so they may be off by 0.005; the limit is
        // slightly wider.
        EXPECT_NEAR(r->ae, c.a, 0.006);
        EXPECT_NEAR(r->we, c.w, 0.006);
        EXPECT_NEAR(r->ie, c.ix, 0.006);
        EXPECT_NEAR(r->iy, c.iy, 0.006);
        EXPECT_EQ(r->ph, c.depth);
    }

    // Every profile: the outermost fibre lies between half the depth and the depth, and no
    // section has more inertia than its area at the outermost fibres.
    const int lamella = CSerieManager::Instance().GetDefaultSeries();
    const std::wstring lamellaName = CSerieManager::Instance().GetSeriesNameDE(lamella);
    for (int i = 0; i < s_file->GetSize(); ++i) {
        const CKaveroDataRecord& r = s_file->GetAt(i);
        SCOPED_TRACE(WideToUtf8(r.artikelNr.str()));
        // The depth is stored as text in millimetres and may have decimals: "60.3" gives 6.03 cm.
        // std::stod throws if the text does not start with a number.
        const double depthCm = std::stod(WideToUtf8(r.ph.str())) / 10;
        ASSERT_GT(depthCm, 0);
        EXPECT_GT(r.ae, 0);
        EXPECT_GT(r.we, 0);
        EXPECT_GT(r.iy, 0);
        // A lamella's W is taken about the weak axis, so it cannot be compared with ie. GL-400 has
        // 29.68, while ie / depth is 2703.59 / 40 = 67.6, and the checks further down would reject
        // it.
        if (r.serie == lamellaName.c_str()) {
            EXPECT_LE(r.ie, r.ae * depthCm * depthCm / 4);
            EXPECT_LT(r.iy, r.ie); // the blade is weak across its face
            continue;
        }
        // No part of the section lies further out than half the depth if the section is symmetric,
        // which gives I ≤ A·(h/2)². For the box that is 9.75 · 225 / 4 = 548 against 263.02.
        EXPECT_LE(r.ie, r.ae * depthCm * depthCm / 4);
        // The quotient ie / we is the distance to the outermost fibre. For the channel it is 18.66
        // / 4.96 = 3.76 cm, between 3 and 6. The factor allows for rounding in symmetric sections,
        // where both sides are equal.
        EXPECT_LE(r.we, r.ie / (depthCm / 2) * (1 + 1e-9));
        EXPECT_GE(r.we, r.ie / depthCm);
        EXPECT_LE(r.we, 99999.99);
        EXPECT_LE(r.ie, 99999.99);
    }
}

TEST_F(CatalogueTest, EveryProfileHasAPictureOfItsSection) {
    for (int i = 0; i < s_file->GetSize(); ++i) {
        const CKaveroDataRecord& r = s_file->GetAt(i);
        SCOPED_TRACE(WideToUtf8(r.artikelNr.str()));
        CDib dib;
        ASSERT_TRUE(r.DecodeImage(dib));
        EXPECT_EQ(dib.GetWidth(), 160);
        EXPECT_EQ(dib.GetHeight(), 160);
        int drawn = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                uint8_t red, green, blue;
                dib.GetPixel(x, y, red, green, blue);
                // The AND of the three channels is 255 only for pure white, so a pixel with even
                // one darker channel counts as drawn.
                drawn += (red & green & blue) != 255;
            }
        // Out of 25600 pixels; an empty or nearly empty picture fails.
        EXPECT_GT(drawn, 300);
    }
}

TEST_F(CatalogueTest, SeriesNamesExistInEveryLanguage) {
    for (const wchar_t* language : {L"DE", L"EN", L"FR"}) {
        SCOPED_TRACE(WideToUtf8(language));
        std::set<std::wstring> names;
        for (int id = 0; id <= 105; ++id) {
            // The key in the file is the id written as a number, for example "88".
            std::wstring name = locals::CLocals::Instance().GetTextIn(language, L"profiles.ini",
                                                                      std::to_wstring(id));
            EXPECT_NE(name, L"missing ressource text!") << id;
            EXPECT_FALSE(name.empty()) << id;
            EXPECT_TRUE(names.insert(name).second) << "twice: " << WideToUtf8(name);
            if (std::wstring(language) == L"DE") {
                // The German name is the key of the table: code page 1252, 50 characters.
                EXPECT_LE(name.size(), 50u);
                // A character that code page 1252 lacks would not survive the way there and back.
                // The names that pass take one byte per character, so the length above is also the
                // length in bytes.
                EXPECT_EQ(Cp1252ToWide(WideToCp1252(name)), name);
            }
        }
    }
}

TEST_F(CatalogueTest, TheImportFindsEverySeriesWithItsValues) {
    std::vector<std::wstring> messages;
    auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
        messages.push_back(text.str());
        return IDOK;
    });
    CKaveroDataFile profiles;
    CDataManager dm;
    dm.ImportMakerProfiles(profiles);
    // Restored before the ASSERTs below, which may leave the function while the handler still
    // refers to the local messages.
    SetMessageBoxHandler(old);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(profiles.GetSize(), s_file->GetSize());

    const CSerieManager& s = CSerieManager::Instance();
    const auto materials = s.GetSeriesMaterials();
    size_t rows = 0;
    for (int id : SeriesWithProfiles()) {
        SCOPED_TRACE(id);
        // The reverse lookup by name is checked only for series that have an entry among the
        // materials.
        if (materials.count(id)) {
            EXPECT_EQ(s.FindSeriesByNameDE(s.GetSeriesNameDE(id)), id);
        }
        CDatenbank* db = dm.GetDatabaseForSerie(id);
        ASSERT_NE(db, nullptr);
        const CString name = s.GetSeriesNameDE(id);
        // GetDatabaseForSerie has already placed the table on the first row of the series, so the
        // body runs once before SeekNext is asked. Zero means that a row was found.
        for (int r = 0; r == 0; r = db->SeekNext(name)) {
            ++rows;
            // The column holds the record's position in the file, read back as a double. A record
            // without a picture would have -1 and stop at the check below.
            const int index = static_cast<int>(db->GetDouble(L"IMAGEINDEX"));
            ASSERT_TRUE(profiles.IsValidIndex(index));
            const CKaveroDataRecord& rec = profiles.GetAt(index);
            EXPECT_EQ(rec.serie, name);
            EXPECT_EQ(db->GetString(L"ArtikelNr"), rec.artikelNr);
            EXPECT_EQ(db->GetString(L"ph"), rec.ph);
            // The table keeps two decimals, so a value may differ by half a unit of the last one.
            // The tiny addition covers binary rounding exactly at that limit.
            EXPECT_NEAR(db->GetDouble(L"ie"), rec.ie, 0.005 + 1e-9);
            EXPECT_NEAR(db->GetDouble(L"we"), rec.we, 0.005 + 1e-9);
            EXPECT_NEAR(db->GetDouble(L"iy"), rec.iy, 0.005 + 1e-9);
            EXPECT_NEAR(db->GetDouble(L"ae"), rec.ae, 0.005 + 1e-9);
        }
    }
    // Together the series must account for the whole file; a record under a name outside the list
    // would leave the sum short.
    EXPECT_EQ(rows, static_cast<size_t>(profiles.GetSize()));
}

} // namespace
