#pragma once
// The profile-series list each module's positions offer.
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

// The list of the series manager.
std::vector<int> GetSeriesList(ESeriesList list);
