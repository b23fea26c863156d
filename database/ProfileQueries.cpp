/*
 * Reads the working profile table record by record and copies the fields into plain structs for
 * display. The cursor calls return 0 while they stand on a record. The German series name links
 * the table to CSerieManager: it turns names into ids for the tree and ids back into the search
 * key for the articles. The functions move the cursor of the table passed in, so a caller walking
 * that same table loses its place.
 */
#include "database/ProfileQueries.h"

#include "database/Datenbank.h"
#include "database/SerieManager.h"

#include <set>

namespace {
// The picture index is stored in the tenth field.
constexpr int kFieldsWithImage = 10;
} // namespace

std::vector<ProfileSeries> ListProfileSeries(CDatenbank& table, bool brevan, bool showMaker) {
    std::vector<ProfileSeries> list;
    std::set<std::wstring> added;
    const CSerieManager& series = CSerieManager::Instance();
    for (int r = table.Top(); r == 0; r = table.Skip()) {
        const std::wstring name = table.GetString(L"SERIE").str();
        // Skips repeated names before the costlier lookup below, which builds the material map
        // anew at each call.
        if (added.count(name))
            continue;
        if (brevan && !showMaker && name.find(L"Brevan") == std::wstring::npos)
            continue;
        const int id = series.FindSeriesByNameDE(name);
        if (id == CSerieManager::kNoSeries)
            continue;
        list.push_back({id, series.GetSeriesName(id)});
        added.insert(name);
    }
    return list;
}

std::vector<ProfileArticleRow> ListSeriesArticles(CDatenbank& table, int serie) {
    std::vector<ProfileArticleRow> rows;
    const CString key(CSerieManager::Instance().GetSeriesNameDE(serie));
    // An empty key would find the first record of any series.
    if (key.IsEmpty())
        return rows;
    for (int r = table.Seek(key); r == 0; r = table.SeekNext(key)) {
        ProfileArticleRow row;
        row.artikelNr = table.GetString(L"ArtikelNr");
        row.ix.Format(L"%lf", table.GetDouble(L"ie"));
        row.iy.Format(L"%lf", table.GetDouble(L"iy"));
        rows.push_back(row);
    }
    return rows;
}

bool FindProfileArticle(CDatenbank& table, const CString& artikelNr, ProfileArticle& out) {
    if (table.FindTrimmed(L"ArtikelNr", artikelNr) != 0)
        return false;
    out.artikelNr = table.GetString(L"ArtikelNr");
    out.ix = table.GetDouble(L"ie");
    out.iy = table.GetDouble(L"iy");
    out.a = table.GetDouble(L"ae");
    out.wx = table.GetDouble(L"we");
    out.ph = table.GetString(L"ph");
    // The field count is tested before the picture column is read: a table of nine fields gives
    // -1.
    out.imageIndex = table.GetFieldCount() >= kFieldsWithImage
                         ? static_cast<int>(table.GetDouble(L"IMAGEINDEX"))
                         : -1;
    return true;
}
