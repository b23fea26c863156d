#pragma once
// The T section kind of steel item.
#include "steel/Item.h"

namespace mos {

// A user-defined steel T section.
class CItemTProfil : public CItem {
public:
    int GetType() const override;
    ContourList BuildContour() const override;
    IItem* Clone() const override;
    bool CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const override;
    bool CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const override;
};

} // namespace mos
