#pragma once
// Flexural and lateral-torsional check of a U section.
#include "steel/BucklingFormulas.h"

class CProfilInput;
namespace mos {
class IItem;

// The calculation of one check of a U section, modelled as two mirror halves.
class CNachweisU {
public:
    static constexpr int kElementCount = 2;
    static constexpr bool kHalfSupportAlways = true;

    bool Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio);
    bool Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio);

    void Start(const IItem& item, bool ltb);
    void GetElements(double* v) const;
    void SetElements(const double* v);
    void Targets(bool ltb, double* t) const;
    // The check's plate stresses of the current state: base, leg at the base, leg free edge.
    PlateStresses Stresses(bool ltb) const;
    // The targets of the elements under given plate stresses.
    void TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const;
    NachweisSection Section() const;
    NachweisWeakAxis WeakAxis() const;
    double FlexuralAlpha() const { return 0.49; }
    double LateralTorsionalAlpha() const { return 0.49; }

    NachweisLoads loads;
    MosMaterialConstants material{};
    double tw = 0.0; // legs
    double tf = 0.0; // base
    double b = 0.0;
    double h = 0.0;
    double bh = 0.0;           // effective half base, one leg included
    double hl = 0.0;           // effective leg height from the base's outer face, tf included
    double freeEdgePart = 0.0; // leg part at the free edge; never used
};

} // namespace mos
