#pragma once
// The TR kind of steel item: a T section whose web ends in a round bar.
#include "steel/Item.h"

namespace mos {

// A user-defined steel T section with a round bar at the end of its web.
class CItemTRProfil : public CItem {
public:
    CItemTRProfil();

    void Read(CFile& file) override;
    void Write(CFile& file) const override;
    int GetType() const override;
    ContourList BuildContour() const override;
    IItem* Clone() const override;
    bool CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const override;
    bool CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const override;
    int GetDefaultWebIndex() const override { return 1; }
    int GetMaxWebIndex() const override { return 1; }
    PropertyList GetPropertyList() const override;

    void SetBarIndex(int index) { m_barIndex = index; }
    int GetBarIndex() const { return m_barIndex; }
    // 25, 30 or 36 mm; any other index counts as 25.
    double GetBarDiameter() const;

private:
    int32_t m_barIndex = 0;
};

} // namespace mos
