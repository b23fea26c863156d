#pragma once
// The U section kind of steel item.
#include "steel/Item.h"

namespace mos {

// A user-defined steel U section.
class CItemUProfil : public CItem {
public:
    int GetType() const override;
    ContourList BuildContour() const override;
    IItem* Clone() const override;
    bool CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const override;
    bool CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const override;
};

} // namespace mos
