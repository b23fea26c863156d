// The series manager in the maker's edition and, built with KV_BREVAN_EDITION, in the
// Brevan edition with and without the maker's series.
#include "TestFolders.h"

#include "core/Helpers.h"
#include "core/RegistryManager.h"
#include "core/Variante.h"
#include "database/SerieManager.h"
#include "platform/Registry.h"

#include <algorithm>
#include <set>

namespace {

using List = std::vector<int>;

// One row of expectations per module. The ids are compared as sequences, so their order within
// first and maker counts as much as their presence.
struct ModuleLists {
    const char* module;
    // A pointer to a const member function, so one loop can ask the manager for every module's
    // list.
    List (CSerieManager::*get)() const;
    List first; // shown in every edition
    List maker; // the maker's series
};

// The lists as the modules offer them.
const ModuleLists kLists[] = {
    {"window/door post",
     &CSerieManager::GetSeriesPfostenFT,
     {0, 30, 36, 37, 95, 38, 39, 40, 41, 31, 32, 33, 26, 27, 28, 29, 105},
     {6, 24, 69, 1, 2, 3, 4, 5, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}},
    {"window/door transom",
     &CSerieManager::GetSeriesRiegelFT,
     {0, 30, 36, 37, 95, 38, 39, 40, 41, 31, 33, 26, 27, 28, 29, 105},
     {6, 24, 69, 1, 2, 3, 4, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}},
    {"facade post",
     &CSerieManager::GetSeriesPfostenLF,
     {0},
     {14, 18, 25, 42, 43, 98, 99, 86, 87, 92, 90, 93, 94, 89, 100, 101, 102, 103, 104}},
    {"facade transom", &CSerieManager::GetSeriesRiegelLF, {0}, {15, 16, 12, 20, 21,  42,  43,
                                                                98, 99, 8,  10, 25,  91,  86,
                                                                87, 93, 94, 88, 102, 103, 104}},
    {"glass-load transom",
     &CSerieManager::GetSeriesRiegelGlaslast,
     {0},
     {15, 16, 12, 20, 21, 42, 43, 98, 99, 8,  10,  25,  86,
      87, 91, 93, 94, 1,  2,  3,  4,  5,  88, 102, 103, 104}},
    {"two-span facade post",
     &CSerieManager::GetSeriesZweifeldtraegerWindsog,
     {0},
     {14, 15, 18, 20, 42, 43, 25, 86, 87, 92, 91, 90, 93, 94, 89, 100, 101, 102, 103, 104, 98, 99}},
    {"two-span rafter",
     &CSerieManager::GetSeriesZweifeldtraegerLF,
     {0},
     {14, 15, 11, 18, 20, 42, 43, 98, 99, 91, 90, 86, 87}},
    {"sloped-roof rafter",
     &CSerieManager::GetSeriesSchraegdach,
     {0},
     {14, 13, 15, 11, 18, 17, 20, 42, 43, 86, 87, 98, 99}},
    {"fire-protection door", &CSerieManager::GetSeriesArdolit, {0, 6, 24, 69, 31}, {}},
};

// Builds the expected list from the common series, followed by the maker's series if they are to
// be shown. It can be called again after a setting has changed, as it asks the manager anew each
// time.
void ExpectLists(bool withMaker) {
    for (const auto& m : kLists) {
        SCOPED_TRACE(m.module);
        List expected = m.first;
        if (withMaker)
            expected.insert(expected.end(), m.maker.begin(), m.maker.end());
        // The parentheses around the object and the pointer are required, since the call would
        // otherwise bind before the .* operator.
        EXPECT_EQ((CSerieManager::Instance().*m.get)(), expected);
        // A set drops duplicates, so equal sizes mean that no id is listed twice. Appending the
        // maker's series must not repeat one of the common ones.
        EXPECT_EQ(std::set<int>(expected.begin(), expected.end()).size(), expected.size());
    }
}

class SerieManagerTest : public FolderTest {
protected:
    void SetUp() override {
        // Has to run first, because it creates the program folder into which the edition file is
        // written.
        FolderTest::SetUp();
#ifdef KV_BREVAN_EDITION
        std::ofstream(ProgramDir() + "variante.cfg") << "[system]\nvariante=BREVAN\n";
#endif
    }
};

#ifndef KV_BREVAN_EDITION

TEST_F(SerieManagerTest, TheMakersEditionOffersEverySeries) {
    ASSERT_FALSE(CVariante::Instance().IsBrevan());
    ExpectLists(true);
    const List post = CSerieManager::Instance().GetSeriesPfostenFT();
    List transom = post;
    // The transoms offer the posts' series without 32 and 5, in the same order; std::erase keeps
    // the order of what remains.
    std::erase(transom, 32);
    std::erase(transom, 5);
    EXPECT_EQ(CSerieManager::Instance().GetSeriesRiegelFT(), transom);
}

TEST_F(SerieManagerTest, EverySeriesHasTheMaterialOfItsRange) {
    // Per series id: A aluminium, S steel, E stainless, 8 and 9 the steel catalogue's
    // materials, '-' no entry.
    const std::string kinds = "ASSSSSAAAAAAAAAAAAA-AAAAAASSESSSES--ESSSSSSS-------------------A"
                              "AAA-AA-AAAAAAAAAAAAAAAAA--AAAAAS--89AAAAAS";
    // A letter too many or too few would shift all the ids behind it, so the length is checked
    // before the string is used.
    ASSERT_EQ(kinds.size(), 106u);
    const auto map = CSerieManager::Instance().GetSeriesMaterials();
    for (int id = 0; id < 106; ++id) {
        SCOPED_TRACE(id);
        auto it = map.find(id);
        switch (kinds[id]) {
        case '-':
            EXPECT_EQ(it, map.end());
            // Goes on with the next id; there is no entry whose text could be compared.
            continue;
        case 'A':
            // Fatal on purpose: the next line dereferences the iterator, which must not be end().
            ASSERT_NE(it, map.end());
            EXPECT_EQ(it->second, L"Aluminium EN AW-6060 T66");
            break;
        case 'S':
            ASSERT_NE(it, map.end());
            EXPECT_EQ(it->second, L"Stahl S 235 JR, Werkst.Nr. 1.0037");
            break;
        case 'E':
            ASSERT_NE(it, map.end());
            EXPECT_EQ(it->second, L"Edelstahl 4401");
            break;
        case '8':
            ASSERT_NE(it, map.end());
            EXPECT_EQ(it->second, L"Stahl S 235 JR 1.0038 / S 355 J2 1.0577");
            break;
        case '9':
            ASSERT_NE(it, map.end());
            EXPECT_EQ(it->second, L"Edelstahl 1.4301 / 1.4401");
            break;
        }
    }
    // 28 of the 106 positions are '-', which leaves 78. Together with the loop this rules out
    // entries for ids outside 0 to 105.
    EXPECT_EQ(map.size(), 78u);
    EXPECT_EQ(map.count(106), 0u);
}

TEST_F(SerieManagerTest, NamesComeFromTheTextCatalogue) {
    // Only the German catalogue knows the series 88, 89, 20 and 21. The two called "Dach" make the
    // name ambiguous.
    WriteSeriesNames("DE", {{0, L"Basis 50"},
                            {14, L"Fassade 50"},
                            {88, L"Lichtband"},
                            {89, L"Lichtband Pfosten"},
                            {20, L"Dach"},
                            {21, L"Dach"}});
    WriteSeriesNames("EN", {{0, L"Basic 50"}, {14, L"Facade 50"}});
    // Must follow both WriteSeriesNames calls, because each of them ends by switching the language
    // to DE.
    locals::CLocals::Instance().SetLanguage(L"EN");
    const CSerieManager& s = CSerieManager::Instance();
    EXPECT_EQ(s.GetSeriesName(14), L"Facade 50");
    // The German name is returned although English is the current language.
    EXPECT_EQ(s.GetSeriesNameDE(14), L"Fassade 50");
    // The English catalogue has no entry for 88, and the German name does not step in for it.
    EXPECT_EQ(s.GetSeriesName(88), L"missing ressource text!");

    EXPECT_EQ(s.FindSeriesByNameDE(L"Basis 50"), 0);
    EXPECT_EQ(s.FindSeriesByNameDE(L"Fassade 50"), 14);
    EXPECT_EQ(s.FindSeriesByNameDE(L"Dach"), 20); // the lower id of two
    // Series without material entry, and names no series has: not found, never series 0.
    EXPECT_EQ(s.FindSeriesByNameDE(L"Lichtband"), CSerieManager::kNoSeries);
    EXPECT_EQ(s.FindSeriesByNameDE(L"Lichtband Pfosten"), CSerieManager::kNoSeries);
    // The search compares German names only, even while English is selected, and it distinguishes
    // upper and lower case.
    EXPECT_EQ(s.FindSeriesByNameDE(L"Facade 50"), CSerieManager::kNoSeries);
    EXPECT_EQ(s.FindSeriesByNameDE(L"fassade 50"), CSerieManager::kNoSeries);
    EXPECT_EQ(s.FindSeriesByNameDE(L""), CSerieManager::kNoSeries);
    // 0 is a real series, "Basis 50" in this test, so the value for a miss must not coincide with
    // it.
    EXPECT_NE(CSerieManager::kNoSeries, 0);
    // The language lives in a singleton that outlasts the fixture, so it is set back for the tests
    // that follow.
    locals::CLocals::Instance().SetLanguage(L"DE");
}

#else

// A null pointer removes the value, any other pointer stores the DWORD it points to. This lets a
// test tell a missing value from a stored 0.
void SetShowOrvelaProfiles(const DWORD* value) {
    HKEY key = nullptr;
    // Creates the key if it is missing and opens it otherwise, so the first call in a fresh
    // registry works too.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, CRegistryManager::Instance().GetKeyPath(), &key),
              ERROR_SUCCESS);
    if (value)
        RegSetValueEx(key, L"ShowOrvelaProfiles", REG_DWORD, reinterpret_cast<const BYTE*>(value),
                      4);
    else
        RegDeleteValue(key, L"ShowOrvelaProfiles");
    RegCloseKey(key);
}

// Without the value, and with 0, only the common series appear; 1 adds the maker's. One manager
// answers all three blocks, so a change of the value has to take effect without a restart. The
// block without a value must come first, before anything is stored.
TEST_F(SerieManagerTest, TheBrevanEditionShowsTheMakersSeriesOnlyWhenAsked) {
    ASSERT_TRUE(CVariante::Instance().IsBrevan());
    {
        SCOPED_TRACE("no value");
        ExpectLists(false);
        // 17 and 16 are the sizes of the common lists alone, written out as numbers so that they
        // do not depend on kLists.
        EXPECT_EQ(CSerieManager::Instance().GetSeriesPfostenFT().size(), 17u);
        EXPECT_EQ(CSerieManager::Instance().GetSeriesRiegelFT().size(), 16u);
        EXPECT_EQ(CSerieManager::Instance().GetSeriesSchraegdach(), List{0});
    }
    // Named constants, because SetShowOrvelaProfiles takes an address.
    const DWORD on = 1, off = 0;
    {
        SCOPED_TRACE("value 1");
        SetShowOrvelaProfiles(&on);
        ExpectLists(true);
    }
    {
        SCOPED_TRACE("value 0");
        SetShowOrvelaProfiles(&off);
        ExpectLists(false);
    }
}

#endif

} // namespace
