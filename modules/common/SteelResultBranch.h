#pragma once
// The steel catalogue's profiles on the shared result page: the candidate, its buckling
// checks, picture and printed rows, and the manager behind "Profil definieren...".
#include "modules/common/ResultSteelBranch.h"
#include "platform/String.h"
#include "steel/ProfilInput.h"

#include <vector>

class CPosition;
namespace mos {
class IItem;
}

constexpr unsigned IDS_NICHT_ERFUELLT = 61618;
constexpr unsigned IDS_NACHWEIS_NICHT_ERFUELLT = 61625;

// The inputs of the buckling checks of a facade post (one) or a two-span post (two), from
// the position, the result record's moments (kN·cm) and the span L (m); empty for any other
// position.
std::vector<CProfilInput> BucklingInputs(const CPosition& position, UINT loadCase,
                                         double spanMomentKNcm, double supportMomentKNcm,
                                         double spanM);
// The text of a check: " r <= 1.0", or " r > 1.0 nicht erfüllt!" (failed set).
CString BucklingRatioText(double ratio, bool& failed);

// The designer's branch of the result page's series 98 and 99.
class CSteelResultBranch : public IResultSteelBranch {
public:
    bool FindCandidate(int catalogueIndex, double requiredW, double requiredI,
                       ProfilEntry& entry) override;
    void CheckBuckling(CErgebnisse_12567& page) override;
    bool DrawPicture(int catalogueIndex, CDC* dc, const RECT& area) override;
    int PrintRows(const CErgebnisse_12567& page, int catalogueIndex, CDC* dc, int x, int y,
                  int h) override;
    bool DefineProfile(const CErgebnisse_12567& page, int& catalogueIndex) override;
};

// The steel catalogue item at the index; null outside the catalogue.
const mos::IItem* MontanCatalogueItem(int catalogueIndex);
// The profile list's entry of a catalogue item; the program's material takes the item's.
void FillMontanProfilEntry(const mos::IItem& item, int catalogueIndex, ProfilEntry& entry);
// The catalogue item's picture of the area's size drawn into it; false when there is none.
bool DrawMontanPicture(int catalogueIndex, CDC* dc, const RECT& area);
