#pragma once
// What the result-page tests share: the delivered catalogue in a private user folder, a small
// input page that hands its results to the result page as the module pages do, and helpers
// that read the profile table.
#include "database/KaveroDataFile.h"
#include "loads/BerechnungsErgebnis.h"
#include "loads/DistributedValue.h"
#include "loads/LoadRecord.h"
#include "ui/EavDialog.h"

#include <string>
#include <vector>

class CErgebnisse_12567;
class CPosition;
class ScopedTestHome;

namespace rt {

constexpr UINT kInputPage = 9850;

// One row of the profile table.
struct TableRow {
    std::wstring artikelNr;
    double ie = 0, we = 0, ae = 0, kind = 0;
    std::wstring ph;
    int imageIndex = -1;
};

// The rows of a series in table order.
std::vector<TableRow> SeriesRows(int serie);

// A private home with the delivered catalogue imported into the working table, German texts
// and cm; made once per test program.
struct Catalogue {
    static void SetUp();
    static void TearDown();
    static const CKaveroDataFile& Records();
    static std::string HomeRoot();
};

// Makes the position the current one (the project owns it from now on).
void UsePosition(CPosition* position);

// The input side of a module run: on "Weiter" it lets the result page choose the profile,
// derives the chosen profile's values from the record and hands the results over; it prints
// a short input half of the sheet.
class TestInputPage : public CEavDialog {
public:
    explicit TestInputPage(CErgebnisse_12567* result);
    void OnNext() override;
    void PrintPage(CDC* dc, CRect& rect) override;

    int serie = 14;
    double L = 4.0;          // m
    double paneLength = 2.0; // m
    CBerechnungsErgebnis record;
    CLoadRecord loadRecord{};
    CDistributedValue liveLoad;
    UINT loadCase = 1;
    bool design = false;
    // What SelectProfile gave back.
    double chosenW = -1.0, chosenI = -1.0;

private:
    CErgebnisse_12567* m_pResult;
};

// A record of a facade post: required W and I, the deflections at the required I, M(f) and
// the support forces.
CBerechnungsErgebnis PostRecord(double requiredW, double requiredI);

} // namespace rt
