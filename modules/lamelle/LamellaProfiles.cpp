/*
 * Reads the rows of one series from the profile table into a list sorted by width, and builds the
 * text shown for a row.
 */
#include "modules/lamelle/LamellaProfiles.h"

#include "core/Helpers.h"
#include "database/Datenbank.h"

#include <algorithm>

std::vector<LamellaProfile> ReadLamellaProfiles(CDatenbank* table, const std::wstring& nameDE) {
    std::vector<LamellaProfile> list;
    if (!table)
        return list;
    const CString key(nameDE);
    // A table of fewer than ten fields is read as having no picture column; its profiles get the
    // index -1.
    const bool hasImage = table->GetFieldCount() >= 10;
    // Several rows share the key, so SeekNext goes on until it returns something other than 0.
    for (int found = table->Seek(key); found == 0; found = table->SeekNext(key)) {
        LamellaProfile p;
        p.artikelNr = table->GetString(L"ArtikelNr").str();
        p.imageIndex = static_cast<int32_t>(hasImage ? table->GetDouble(L"IMAGEINDEX") : -1.0);
        p.Wy = table->GetDouble(L"we");
        p.Iy = table->GetDouble(L"iy");
        p.width = table->GetDouble(L"ph");
        p.A = table->GetDouble(L"ae");
        list.push_back(p);
    }
    // Equal widths are ordered by their article numbers.
    std::stable_sort(list.begin(), list.end(),
                     [](const LamellaProfile& a, const LamellaProfile& b) {
                         if (a.width != b.width)
                             return a.width < b.width;
                         // Article numbers compare as text, so 1000 comes before 999.
                         return a.artikelNr < b.artikelNr;
                     });
    return list;
}

std::wstring LamellaComboText(const LamellaProfile& profile) {
    return profile.artikelNr + L" / " + DoubleToWStringTrimmed(profile.width, -1) + L" mm";
}
