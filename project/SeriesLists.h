#pragma once
// The profile-series lists that the positions offer, reached through the provider that the
// series manager installs.
#include <functional>
#include <vector>

// The series lists of the modules, one per list operation of the series manager.
enum class ESeriesList {
    PfostenFT,
    RiegelFT,
    PfostenLF,
    RiegelLF,
    RiegelGlaslast,
    ZweifeldtraegerWindsog,
    ZweifeldtraegerLF,
    Schraegdach,
    Ardolit,
};

using SeriesListProvider = std::function<std::vector<int>(ESeriesList)>;

// Installs the provider and returns the previous one.
SeriesListProvider SetSeriesListProvider(SeriesListProvider provider);
// The list from the provider; empty while none is installed.
std::vector<int> GetSeriesList(ESeriesList list);
