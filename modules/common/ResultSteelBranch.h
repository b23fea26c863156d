#pragma once
// The seam of the steel catalogue's series 98 and 99 on the shared result page: the steel
// profile designer installs its branch; without one those series offer no candidate and
// show no checks.
#include "modules/common/ProfilEntry.h"
#include "platform/ui/UiTypes.h"

class CDC;
class CErgebnisse_12567;

// What the result page asks of the steel catalogue for the series 98 and 99.
class IResultSteelBranch {
public:
    virtual ~IResultSteelBranch() = default;
    // The catalogue item at the stored index as an entry when it satisfies the required
    // values and the current kind of steel; sets the current material from it.
    virtual bool FindCandidate(int catalogueIndex, double requiredW, double requiredI,
                               ProfilEntry& entry) = 0;
    // Runs the buckling checks of the page's selected item and sets the page's buckling and
    // slenderness texts (SetBucklingTexts, SetSlendernessText).
    virtual void CheckBuckling(CErgebnisse_12567& page) = 0;
    // Draws the item's picture into the area; false when there is none.
    virtual bool DrawPicture(int catalogueIndex, CDC* dc, const RECT& area) = 0;
    // The item's print rows in column x from the line y (h: line height); returns the y of
    // its last row.
    virtual int PrintRows(const CErgebnisse_12567& page, int catalogueIndex, CDC* dc, int x, int y,
                          int h) = 0;
    // "Profil definieren...": the catalogue manager; true with the index it returned.
    virtual bool DefineProfile(const CErgebnisse_12567& page, int& catalogueIndex) = 0;
};

// The branch in use (null: none installed); the caller keeps it alive.
IResultSteelBranch* GetResultSteelBranch();
IResultSteelBranch* SetResultSteelBranch(IResultSteelBranch* branch);
