#pragma once
// Flexural and lateral-torsional check of a box section.
#include "steel/BucklingFormulas.h"

class CProfilInput;
namespace mos {
class IItem;

// The calculation of one check of a box section, modelled as two mirror halves.
class CNachweisKasten {
public:
    static constexpr int kElementCount = 4;
    static constexpr bool kHalfSupportAlways = false;

    bool Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio);
    bool Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio);

    void Start(const IItem& item, bool ltb);
    void GetElements(double* v) const;
    void SetElements(const double* v);
    void Targets(bool ltb, double* t) const;
    // The check's plate stresses of the current state: flange 1, flange 2, wall end at flange 1,
    // wall end at flange 2.
    PlateStresses Stresses(bool ltb) const;
    // The targets of the elements under given plate stresses.
    void TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const;
    NachweisSection Section() const;
    NachweisWeakAxis WeakAxis() const;
    double FlexuralAlpha() const { return 0.34; }
    double LateralTorsionalAlpha() const { return 0.34; }

    NachweisLoads loads;
    MosMaterialConstants material{};
    double tw = 0.0; // side walls
    double tf1 = 0.0, tf2 = 0.0;
    double b = 0.0;
    double h = 0.0;
    double bh1 = 0.0, bh2 = 0.0; // effective half flanges, one wall included
    double h1 = 0.0, h2 = 0.0;   // effective wall parts, each with its flange's thickness
};

} // namespace mos
