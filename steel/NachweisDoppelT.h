#pragma once
// Flexural and lateral-torsional check of an H section.
#include "steel/BucklingFormulas.h"

class CProfilInput;
namespace mos {
class IItem;

// The calculation of one check of an H section, whole, with its effective widths.
class CNachweisDoppelT {
public:
    static constexpr int kElementCount = 4;
    static constexpr bool kHalfSupportAlways = false;

    bool Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio);
    bool Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio);

    void Start(const IItem& item, bool ltb);
    void GetElements(double* v) const;
    void SetElements(const double* v);
    void Targets(bool ltb, double* t) const;
    // The check's plate stresses of the current state: flange 1, flange 2, web end at flange 1, web
    // end at flange 2.
    PlateStresses Stresses(bool ltb) const;
    // The targets of the elements under given plate stresses.
    void TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const;
    NachweisSection Section() const;
    NachweisWeakAxis WeakAxis() const;
    double FlexuralAlpha() const { return 0.34; }
    double LateralTorsionalAlpha() const;

    NachweisLoads loads;
    MosMaterialConstants material{};
    double tw = 0.0;
    double tf1 = 0.0, tf2 = 0.0;
    double b1 = 0.0, b2 = 0.0;
    double h = 0.0;
    double b1eff = 0.0, b2eff = 0.0; // effective flange widths, web included
    double hw1 = 0.0, hw2 = 0.0;     // effective web parts next to flange 1 and flange 2
};

} // namespace mos
