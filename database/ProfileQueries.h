#pragma once
// What the profile manager shows of the working profile table: its series, the articles of
// a series and the values of one article.
#include "platform/String.h"

#include <string>
#include <vector>

class CDatenbank;

// A series of the table with its id and its name in the current language.
struct ProfileSeries {
    int serie = 0;
    std::wstring name;
};

// An article row: the article number and Ix, Iy as the list shows them ("%lf").
struct ProfileArticleRow {
    CString artikelNr;
    CString ix;
    CString iy;
};

// The values of one article; picture index -1 when it has none.
struct ProfileArticle {
    CString artikelNr;
    double ix = 0.0; // cm^4
    double iy = 0.0; // cm^4
    CString ph;      // profile depth, mm
    double wx = 0.0; // cm^3
    double a = 0.0;  // cm^2
    int imageIndex = -1;
};

// The series of the table in index order, each once. Series that have no id are left out;
// in the Brevan edition without the maker's series, so is every series whose German name
// does not contain "Brevan".
std::vector<ProfileSeries> ListProfileSeries(CDatenbank& table, bool brevan, bool showMaker);
// The articles of a series in index order; empty when the table holds none of it.
std::vector<ProfileArticleRow> ListSeriesArticles(CDatenbank& table, int serie);
// The first record in index order with the article number, whatever its series; false
// when there is none.
bool FindProfileArticle(CDatenbank& table, const CString& artikelNr, ProfileArticle& out);
