/*
 * Maps each list identifier to the matching query of the series manager and passes its result on.
 */
#include "project/SeriesLists.h"

#include "database/SerieManager.h"

std::vector<int> GetSeriesList(ESeriesList list) {
    const CSerieManager& m = CSerieManager::Instance();
    switch (list) {
    case ESeriesList::PfostenFT:
        return m.GetSeriesPfostenFT();
    case ESeriesList::RiegelFT:
        return m.GetSeriesRiegelFT();
    case ESeriesList::PfostenLF:
        return m.GetSeriesPfostenLF();
    case ESeriesList::RiegelLF:
        return m.GetSeriesRiegelLF();
    case ESeriesList::RiegelGlaslast:
        return m.GetSeriesRiegelGlaslast();
    case ESeriesList::ZweifeldtraegerWindsog:
        return m.GetSeriesZweifeldtraegerWindsog();
    case ESeriesList::ZweifeldtraegerLF:
        return m.GetSeriesZweifeldtraegerLF();
    case ESeriesList::Schraegdach:
        return m.GetSeriesSchraegdach();
    case ESeriesList::Ardolit:
        return m.GetSeriesArdolit();
    }
    // Each enumerator returns in its own case above, so only a value outside the enumeration, or a
    // new enumerator without a case, ends here and yields an empty list.
    return {};
}
