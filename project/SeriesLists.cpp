#include "project/SeriesLists.h"

#include <utility>

namespace {
SeriesListProvider& Provider() {
    static SeriesListProvider provider;
    return provider;
}
} // namespace

SeriesListProvider SetSeriesListProvider(SeriesListProvider provider) {
    return std::exchange(Provider(), std::move(provider));
}

std::vector<int> GetSeriesList(ESeriesList list) {
    const SeriesListProvider& p = Provider();
    return p ? p(list) : std::vector<int>();
}
