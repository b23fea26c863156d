/*
 * Checks an H section for flexural and lateral-torsional buckling on its effective widths. Both
 * entry points hand the object to RunNachweis, which fills in loads and material, lets Start set
 * the gross section and then repeats SetElements and Targets until the widths settle. Each pass
 * builds the section from the current widths, takes the plate stresses from it and turns them into
 * the next target widths, so Section, WeakAxis and Stresses depend on the widths set last.
 */
#include "steel/NachweisDoppelT.h"

#include "steel/NachweisRun.h"

#include <algorithm>

namespace mos {

bool CNachweisDoppelT::Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, false);
}

bool CNachweisDoppelT::Biegedrillknicken(const CProfilInput& input, const IItem& item,
                                         double& ratio) {
    return RunNachweis(*this, input, item, ratio, true);
}

void CNachweisDoppelT::Start(const IItem& item, bool) {
    h = item.GetDepth();
    tw = item.GetWebThickness();
    tf1 = item.GetFlangeThickness();
    tf2 = item.GetFlangeThickness();
    b1 = b2 = item.GetViewWidth();
    b1eff = b1;
    b2eff = b2;
    hw1 = hw2 = (h - tf1 - tf2) / 2.0;
}

// SetElements and the targets share this order; changing it in one place alone would relax a width
// towards another plate's target.
void CNachweisDoppelT::GetElements(double* v) const {
    v[0] = b1eff;
    v[1] = b2eff;
    v[2] = hw1;
    v[3] = hw2;
}

void CNachweisDoppelT::SetElements(const double* v) {
    b1eff = v[0];
    b2eff = v[1];
    hw1 = v[2];
    hw2 = v[3];
}

NachweisSection CNachweisDoppelT::Section() const {
    NachweisSection s;
    double hw = h - tf1 - tf2;
    s.h = h;
    // hw1 hangs from flange 1 and hw2 stands on flange 2, so the ineffective strip lies between
    // them. With h 200, b 100 and plates 10 thick, 1800 + 2000 = 3800 mm2 are stored as 38 cm2.
    s.a = (tw * (hw1 + hw2) + b1eff * tf1 + b2eff * tf2) * 0.01;
    // Measured from the outer face of flange 2; 100 * a is the area back in mm2.
    s.zc = (b1eff * tf1 * (tf2 + hw + tf1 / 2) + b2eff * tf2 * tf2 / 2 +
            tw * hw1 * (h - tf1 - hw1 / 2) + tw * hw2 * (tf2 + hw2 / 2)) /
           (100.0 * s.a);
    double zc = s.zc;
    auto sq = [](double x) { return x * x; };
    s.iy = (b2eff * tf2 * sq(zc - tf2 / 2) + b1eff * tf1 * sq(zc - tf2 - hw - tf1 / 2) +
            tw * hw2 * sq(zc - tf2 - hw2 / 2) + tw * hw1 * sq(h - zc - tf1 - hw1 / 2) +
            (tw * (hw1 * hw1 * hw1 + hw2 * hw2 * hw2) + b1eff * tf1 * tf1 * tf1 +
             b2eff * tf2 * tf2 * tf2) /
                12.0) *
           1e-4;
    return s;
}

NachweisWeakAxis CNachweisDoppelT::WeakAxis() const {
    NachweisWeakAxis w;
    double hw = h - tf1 - tf2;
    double tw3 = tw * tw * tw;
    w.iz = (tw3 * (hw1 + hw2) + tf1 * b1eff * b1eff * b1eff + tf2 * b2eff * b2eff * b2eff) / 12.0 *
           1e-4;
    w.it = (hw * tw3 + tf1 * tf1 * tf1 * b1eff + tf2 * tf2 * tf2 * b2eff) / 3.0 * 1e-4;
    double hm = h - (tf1 + tf2) / 2.0;
    // Needs iz from above, which is already in cm4; the 1e-4 makes up for that.
    w.iw = b1eff * b1eff * b1eff * b2eff * b2eff * b2eff * tf1 * tf2 / 144.0 / w.iz * 1e-4 * hm *
           hm * 1e-6;
    return w;
}

double CNachweisDoppelT::LateralTorsionalAlpha() const {
    return ImperfectionFactor(std::max(tf1, tf2) <= 40.0 ? 2 : 3);
}

PlateStresses CNachweisDoppelT::Stresses(bool ltb) const {
    NachweisSection s = Section();
    NachweisStressField f = NachweisField(*this, ltb);
    double sF1 = f.Face1();
    double sF2 = f.Face2();
    double yr = h - s.zc;
    double sW1 = f.Fibre(h - s.zc - tf1, yr, f.mPlus);
    double sW2 = f.Fibre(s.zc - tf2, yr, f.mMinus);
    return {sF1, sF2, sW1, sW2};
}

void CNachweisDoppelT::Targets(bool ltb, double* t) const {
    TargetsFromStresses(Stresses(ltb), ltb, t);
}

void CNachweisDoppelT::TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const {
    double sF1 = sigma[0];
    double sF2 = sigma[1];
    double sW1 = sigma[2];
    double sW2 = sigma[3];
    // The outstands of the flexural check start from the whole flange, those of the
    // lateral-torsional check from its current effective width.
    auto flange = [&](double gross, double width, double tf, double st) {
        double c = ltb ? (width - tw) / 2.0 : (gross - tw) / 2.0;
        // In tension the flexural check returns the gross width, the lateral-torsional check the
        // current one, so there a narrowed flange does not grow back.
        if (st < 0.0)
            return 2.0 * c + tw;
        double lp = OutstandSlenderness(std::fabs(st), PlateEulerStress(tf, c, material.e));
        // With tw 10, c 95 and lp 1.4, each outstand keeps 47.5 and the target is 105.
        return std::max(0.0, 2.0 * OutstandEffectiveWidth(c, lp) + tw);
    };
    t[0] = flange(b1, b1eff, tf1, sF1);
    t[1] = flange(b2, b2eff, tf2, sF2);

    double hw = h - tf1 - tf2;
    double psi = PlateStressRatio(sW1, sW2);
    double k = InternalBucklingFactor(psi);
    double lp = FlooredPlateSlenderness(sW1, k, PlateEulerStress(tw, hw, material.e));
    double rho = InternalReductionFactor(psi, lp);
    double p1, p2;
    // Equal end stresses and lp 1 give rho 0.78: a web of 180 keeps 70.2 at each flange.
    InternalWebParts(hw, rho, psi, p1, p2);
    t[2] = std::max(0.0, p1);
    t[3] = std::max(0.0, p2);
}

} // namespace mos
