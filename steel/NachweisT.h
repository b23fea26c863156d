#pragma once
// Flexural and lateral-torsional check of a T section.
#include "steel/BucklingFormulas.h"

class CProfilInput;
namespace mos {
class IItem;

// The calculation of one check of a T section, whole, with its effective widths.
class CNachweisT {
public:
    static constexpr int kElementCount = 2;
    static constexpr bool kHalfSupportAlways = true;

    bool Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio);
    bool Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio);

    void Start(const IItem& item, bool ltb);
    void GetElements(double* v) const;
    void SetElements(const double* v);
    void Targets(bool ltb, double* t) const;
    // The check's plate stresses of the current state: flange, web at the flange, web free edge.
    PlateStresses Stresses(bool ltb) const;
    // The targets of the elements under given plate stresses.
    void TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const;
    NachweisSection Section() const;
    NachweisWeakAxis WeakAxis() const;
    double FlexuralAlpha() const { return 0.49; }
    double LateralTorsionalAlpha() const { return 0.49; }

    NachweisLoads loads;
    MosMaterialConstants material{};
    double tw = 0.0;
    double tf = 0.0;
    double b = 0.0;
    double h = 0.0;
    double bf = 0.0;           // effective flange width
    double hf = 0.0;           // effective web height from the flange's outer face, tf included
    double freeEdgePart = 0.0; // web part at the free edge; never used
};

} // namespace mos
