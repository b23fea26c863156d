#pragma once
// Flexural and lateral-torsional check of a TR section (a T whose web ends in a round bar).
#include "steel/BucklingFormulas.h"

class CProfilInput;
namespace mos {
class IItem;

// The calculation of one check of a TR section, whole, with its effective widths.
class CNachweisTR {
public:
    static constexpr int kElementCount = 4;
    static constexpr bool kHalfSupportAlways = false;

    bool Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio);
    bool Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio);

    void Start(const IItem& item, bool ltb);
    void GetElements(double* v) const;
    void SetElements(const double* v);
    void Targets(bool ltb, double* t) const;
    // The check's plate stresses of the current state: flange, web end at the flange, web end at
    // the bar.
    PlateStresses Stresses(bool ltb) const;
    // The targets of the elements under given plate stresses.
    void TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const;
    NachweisSection Section() const;
    NachweisWeakAxis WeakAxis() const;
    double FlexuralAlpha() const { return 0.34; }
    double LateralTorsionalAlpha() const { return 0.49; }

    NachweisLoads loads;
    MosMaterialConstants material{};
    double tw = 0.0;
    double tf = 0.0;
    double b = 0.0;
    double h = 0.0;
    double d = 0.0;            // bar diameter
    double bf = 0.0;           // effective flange width
    double dEff = 0.0;         // the bar, never reduced
    double h1 = 0.0, h2 = 0.0; // effective web parts next to the flange and next to the bar
};

} // namespace mos
