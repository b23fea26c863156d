/*
 * Answers which series a module offers, what they are called and what they are made of. The lists
 * are built anew at each call from a fixed group and, when the registry setting shows them, the
 * maker's group. Names are not held here but fetched from the text catalogue with the id as key.
 * The material map also sets which ids the search by German name can find.
 */
#include "database/SerieManager.h"

#include "core/Helpers.h"
#include "core/Locals.h"
#include "core/RegistryManager.h"

#include <initializer_list>

namespace {

const wchar_t kSeriesFile[] = L"profiles.ini";

// The first group always, the maker's group when the maker's series are shown.
std::vector<int> Series(std::initializer_list<int> always, std::initializer_list<int> maker) {
    // The list order is the order shown, so the maker's series follow the fixed ones.
    std::vector<int> list(always);
    if (CRegistryManager::Instance().GetShowOrvelaProfiles())
        list.insert(list.end(), maker);
    return list;
}

// Both ends are included: 6 to 18 writes thirteen entries. An id already in the map is
// overwritten.
void AddRange(std::map<int, std::wstring>& map, int first, int last, const std::wstring& text) {
    for (int i = first; i <= last; ++i)
        map[i] = text;
}

} // namespace

CSerieManager& CSerieManager::Instance() {
    static CSerieManager inst;
    return inst;
}

std::vector<int> CSerieManager::GetSeriesPfostenFT() const {
    return Series(
        {0, 30, 36, 37, 95, 38, 39, 40, 41, 31, 32, 33, 26, 27, 28, 29, 105},
        {6, 24, 69, 1, 2, 3, 4, 5, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85});
}

// The same as the Pfosten list of this group, but without 32 and the maker's 5.
std::vector<int> CSerieManager::GetSeriesRiegelFT() const {
    return Series(
        {0, 30, 36, 37, 95, 38, 39, 40, 41, 31, 33, 26, 27, 28, 29, 105},
        {6, 24, 69, 1, 2, 3, 4, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85});
}

std::vector<int> CSerieManager::GetSeriesPfostenLF() const {
    return Series(
        {0}, {14, 18, 25, 42, 43, 98, 99, 86, 87, 92, 90, 93, 94, 89, 100, 101, 102, 103, 104});
}

std::vector<int> CSerieManager::GetSeriesRiegelLF() const {
    return Series({0}, {15, 16, 12, 20, 21, 42, 43, 98,  99,  8,  10,
                        25, 91, 86, 87, 93, 94, 88, 102, 103, 104});
}

std::vector<int> CSerieManager::GetSeriesRiegelGlaslast() const {
    return Series({0}, {15, 16, 12, 20, 21, 42, 43, 98, 99, 8,  10,  25,  86,
                        87, 91, 93, 94, 1,  2,  3,  4,  5,  88, 102, 103, 104});
}

std::vector<int> CSerieManager::GetSeriesZweifeldtraegerWindsog() const {
    return Series({0}, {14, 15, 18, 20, 42,  43,  25,  86,  87,  92, 91,
                        90, 93, 94, 89, 100, 101, 102, 103, 104, 98, 99});
}

std::vector<int> CSerieManager::GetSeriesZweifeldtraegerLF() const {
    return Series({0}, {14, 15, 11, 18, 20, 42, 43, 98, 99, 91, 90, 86, 87});
}

std::vector<int> CSerieManager::GetSeriesSchraegdach() const {
    return Series({0}, {14, 13, 15, 11, 18, 17, 20, 42, 43, 86, 87, 98, 99});
}

// Built without Series(), so 6, 24 and 69 are offered here whatever the setting, although the FT
// lists have them in the maker's group.
std::vector<int> CSerieManager::GetSeriesArdolit() const {
    return {0, 6, 24, 69, 31};
}

bool CSerieManager::IsSeries98or99(int serie) const {
    return serie == 98 || serie == 99;
}

bool CSerieManager::IsSeriesGroup12(int serie) const {
    return serie == 12 || serie == 15 || serie == 16 || serie == 20 || serie == 21;
}

int CSerieManager::GetDefaultSeries() const {
    return 70;
}

std::wstring CSerieManager::GetSeriesName(int serie) const {
    return locals::CLocals::Instance().GetText(kSeriesFile, IntToWString(serie));
}

// The language is fixed to DE because the profile table stores German names; a translated name
// would find no records there.
std::wstring CSerieManager::GetSeriesNameDE(int serie) const {
    return locals::CLocals::Instance().GetTextIn(L"DE", kSeriesFile, IntToWString(serie));
}

// No id is assigned twice, so the order of the steps does not matter. Ids in the gaps, such as 19
// or 67, have no entry, and a reader of the map must expect that.
std::map<int, std::wstring> CSerieManager::GetSeriesMaterials() const {
    std::map<int, std::wstring> map;
    const std::wstring aluminium = LoadResString(33468);
    const std::wstring steel = LoadResString(33467);
    const std::wstring stainless = LoadResString(61511);
    map[0] = aluminium;
    AddRange(map, 6, 18, aluminium);
    AddRange(map, 20, 25, aluminium);
    AddRange(map, 63, 66, aluminium);
    map[68] = aluminium;
    map[69] = aluminium;
    AddRange(map, 71, 87, aluminium);
    AddRange(map, 90, 94, aluminium);
    AddRange(map, 100, 104, aluminium);
    AddRange(map, 1, 5, steel);
    for (int s : {26, 27, 29, 30, 31, 33, 95, 105})
        map[s] = steel;
    AddRange(map, 37, 43, steel);
    for (int s : {28, 32, 36})
        map[s] = stainless;
    map[98] = LoadResString(61608);
    map[99] = LoadResString(61583);
    return map;
}

int CSerieManager::FindSeriesByNameDE(const std::wstring& name) const {
    // The map is built once for the whole loop, but each id tried costs a catalogue lookup until
    // one matches.
    for (const auto& entry : GetSeriesMaterials())
        if (GetSeriesNameDE(entry.first) == name)
            return entry.first;
    return kNoSeries;
}
