/*
 * Maps a series to its material text and that text to a kind number; a series without an entry
 * gets the aluminium text, which ends as kind 0.
 */
#include "ui/SeriesMaterial.h"

#include "core/Helpers.h"

namespace {
constexpr unsigned IDS_ALUMINIUM = 33468;
constexpr unsigned IDS_STAHL_1_0037 = 33467;
constexpr unsigned IDS_STAHL_1_0038 = 61608;
constexpr unsigned IDS_EDELSTAHL_1_4301 = 61583;
constexpr unsigned IDS_EDELSTAHL_4401 = 61511;
} // namespace

std::wstring MaterialTextOfSeries(const std::map<int, std::wstring>& materials, int serie) {
    auto it = materials.find(serie);
    return it != materials.end() ? it->second : LoadResString(IDS_ALUMINIUM);
}

int WerkstoffTypOfMaterial(const std::wstring& material) {
    // The whole text must equal the resource string: one extra blank already gives 0.
    if (material == LoadResString(IDS_STAHL_1_0037) || material == LoadResString(IDS_STAHL_1_0038))
        return 1;
    if (material == LoadResString(IDS_EDELSTAHL_1_4301))
        return 3;
    if (material == LoadResString(IDS_EDELSTAHL_4401))
        return 4;
    return 0;
}
