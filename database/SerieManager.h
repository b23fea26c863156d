#pragma once
// Profile series: which series every module offers, their names and their materials.
#include <map>
#include <string>
#include <vector>

// The series lists of the modules, the series names from the text catalogue and the
// material of each series.
class CSerieManager {
public:
    // What FindSeriesByNameDE gives when no series has the name (series 0 exists).
    static constexpr int kNoSeries = -1;

    static CSerieManager& Instance();

    // The series each module offers, in the order shown; the maker's series only when
    // they are shown in this edition.
    std::vector<int> GetSeriesPfostenFT() const;
    std::vector<int> GetSeriesRiegelFT() const;
    std::vector<int> GetSeriesPfostenLF() const;
    std::vector<int> GetSeriesRiegelLF() const;
    std::vector<int> GetSeriesRiegelGlaslast() const;
    std::vector<int> GetSeriesZweifeldtraegerWindsog() const;
    std::vector<int> GetSeriesZweifeldtraegerLF() const;
    std::vector<int> GetSeriesSchraegdach() const;
    std::vector<int> GetSeriesArdolit() const;

    // 98 and 99: the series of the user's steel-profile catalogue.
    bool IsSeries98or99(int serie) const;
    // The series for which the glass-load page offers the cross glass carrier.
    bool IsSeriesGroup12(int serie) const;
    // The series of the large-lamella profiles.
    int GetDefaultSeries() const;

    // The name in the current language, and in German (the key of the profile table).
    std::wstring GetSeriesName(int serie) const;
    std::wstring GetSeriesNameDE(int serie) const;
    // Series id to material text, in ascending id.
    std::map<int, std::wstring> GetSeriesMaterials() const;
    // The first series, in ascending id, of the material map whose German name equals name
    // exactly; kNoSeries when none has it.
    int FindSeriesByNameDE(const std::wstring& name) const;
};
