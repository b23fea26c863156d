/*
 * Checks a T section whose web ends in a round bar, for flexural and lateral-torsional buckling.
 * RunNachweis sets loads and material, calls Start and then relaxes the four elements through
 * SetElements and Targets until they settle. The web is held at both ends, by the flange and by
 * the bar, so it is split into two effective parts with the gap between them. The bar takes part
 * in every section value at its full diameter.
 */
#include "steel/NachweisTR.h"

#include "steel/ItemTRProfil.h"
#include "steel/NachweisRun.h"

#include <algorithm>

namespace mos {

bool CNachweisTR::Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, false);
}

bool CNachweisTR::Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, true);
}

void CNachweisTR::Start(const IItem& item, bool) {
    h = item.GetDepth();
    tw = item.GetWebThickness();
    tf = item.GetFlangeThickness();
    b = item.GetViewWidth();
    // Only CItemTRProfil carries a bar diameter; another kind of item falls back to
    // BarDiameterMm(0).
    const auto* tr = dynamic_cast<const CItemTRProfil*>(&item);
    d = tr ? tr->GetBarDiameter() : BarDiameterMm(0);
    bf = (b - tw) / 2.0;
    dEff = d;
    // Needs d from above, as the clear web ends at the bar: h 200, tf 10 and d 30 leave 160, so 80
    // for each part.
    h1 = h2 = (h - tf - d) / 2.0;
}

void CNachweisTR::GetElements(double* v) const {
    v[0] = bf;
    v[1] = dEff;
    v[2] = h1;
    v[3] = h2;
}

void CNachweisTR::SetElements(const double* v) {
    bf = v[0];
    dEff = v[1];
    h1 = v[2];
    h2 = v[3];
}

NachweisSection CNachweisTR::Section() const {
    auto sq = [](double x) { return x * x; };
    const double pi = kNachweisPi;
    double hw = h - tf - d;
    double ab = pi * d * d / 4.0;
    NachweisSection s;
    s.h = h;
    s.a = (ab + tw * (h1 + h2) + bf * tf) * 0.01;
    // Measured from the bar's outer end, which puts the bar's own centre at d / 2.
    s.zc = (bf * tf * (hw + tf / 2 + d) + ab * d / 2 + tw * h1 * (h - tf - h1 / 2) +
            tw * h2 * (d + h2 / 2)) /
           (100.0 * s.a);
    double zc = s.zc;
    s.iy = (ab * sq(zc - d / 2) + bf * (tf * sq(zc - d - hw - tf / 2) + tf * tf * tf / 12) +
            tw * (h2 * sq(zc - d - h2 / 2) + h1 * sq(h - zc - tf - h1 / 2) +
                  (h1 * h1 * h1 + h2 * h2 * h2) / 12) +
            pi * d * d * d * d / 64.0) *
           1e-4;
    return s;
}

NachweisWeakAxis CNachweisTR::WeakAxis() const {
    const double pi = kNachweisPi;
    double ab = pi * d * d / 4.0;
    double hw = h - tf - d;
    double tw3 = tw * tw * tw;
    NachweisWeakAxis w;
    // The bar enters with its full circular inertia, whatever the web parts have lost.
    w.iz = (tw3 * (h1 + h2) + bf * bf * bf * tf) / 12.0 * 1e-4 + pi * d * d * d * d / 64.0 * 1e-4;
    w.it = (hw * tw3 + ab * ab + tf * tf * tf * bf) / 3.0 * 1e-4;
    // Distance from the bar's centre to the flange's middle.
    double hm = h - (d + tf) / 2.0;
    w.iw = ab * ab * bf * bf * bf * tf / 144.0 / w.iz * 1e-4 * hm * hm * 1e-6;
    return w;
}

PlateStresses CNachweisTR::Stresses(bool ltb) const {
    NachweisSection s = Section();
    NachweisStressField f = NachweisField(*this, ltb);
    double sF = f.Face1();
    // The web ends where the flange and the bar begin, so tf and d come off the fibre distances;
    // the second argument remains the distance to the outer face on that side.
    double sW1 = f.Fibre(h - s.zc - tf, h - s.zc, f.mPlus);
    double sW2 = f.Fibre(s.zc - d, s.zc, f.mMinus);
    return {sF, sW1, sW2, 0.0};
}

void CNachweisTR::Targets(bool ltb, double* t) const {
    TargetsFromStresses(Stresses(ltb), ltb, t);
}

void CNachweisTR::TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const {
    double sF = sigma[0];
    double sW1 = sigma[1];
    double sW2 = sigma[2];
    double c = (b - tw) / 2.0;
    if (sF < 0.0) {
        t[0] = ltb ? bf : c;
    } else {
        double lp = OutstandSlenderness(sF, PlateEulerStress(tf, c, material.e));
        t[0] = std::max(0.0, 2.0 * OutstandEffectiveWidth(c, lp) + tw);
    }
    // Equal to the starting value, so this element never moves and adds nothing to the sum that
    // decides convergence. Section reads d, not dEff.
    t[1] = d;

    double hw = h - tf - d;
    double psi = PlateStressRatio(sW1, sW2);
    double k = InternalBucklingFactor(psi);
    double lp = FlooredPlateSlenderness(sW1, k, PlateEulerStress(tw, hw, material.e));
    double rho = InternalReductionFactor(psi, lp);
    double p1, p2;
    // A web with zero stress at one end has psi 0 and shares 0.42 and 0.58. If it is stocky, rho
    // exceeds 1 and the parts are scaled back to hw: 160 gives 67.2 and 92.8.
    InternalWebParts(hw, rho, psi, p1, p2);
    t[2] = std::max(0.0, p1);
    t[3] = std::max(0.0, p2);
}

} // namespace mos
