/*
 * Checks a T section for flexural and lateral-torsional buckling with two relaxed widths, the
 * flange's and the web's. RunNachweis calls Start once and then alternates SetElements and
 * Targets, each pass working from the stresses of the current section. The web loses its height at
 * the free end, while the targets are always measured from the gross plates, so a width can grow
 * again between passes.
 */
#include "steel/NachweisT.h"

#include "steel/NachweisRun.h"

#include <algorithm>

namespace mos {

bool CNachweisT::Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, false);
}

bool CNachweisT::Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, true);
}

void CNachweisT::Start(const IItem& item, bool ltb) {
    h = item.GetDepth();
    tw = item.GetWebThickness();
    tf = item.GetFlangeThickness();
    b = item.GetViewWidth();
    bf = b / 2.0;
    // The lateral-torsional check starts from half the depth; since the web target comes from the
    // full hw, the relaxation can bring the height back up to h.
    hf = ltb ? h / 2.0 : h;
}

void CNachweisT::GetElements(double* v) const {
    v[0] = bf;
    v[1] = hf;
}

void CNachweisT::SetElements(const double* v) {
    bf = v[0];
    hf = v[1];
}

NachweisSection CNachweisT::Section() const {
    auto sq = [](double x) { return x * x; };
    NachweisSection s;
    s.h = h;
    s.a = (tw * (hf - tf) + bf * tf) * 0.01;
    // Measured from the tip of the full web, even when hf ends above it.
    s.zc = (bf * tf * (h - tf / 2) + tw * (hf - tf) * (h - tf - (hf - tf) / 2)) / (100.0 * s.a);
    double zc = s.zc;
    // The web strip runs up to the flange's outer face; the flange strip is bf - tw wide.
    s.iy = ((bf - tw) * (tf * sq(h - zc - tf / 2) + tf * tf * tf / 12) +
            tw * (hf * sq(h - zc - hf / 2) + hf * hf * hf / 12)) *
           1e-4;
    return s;
}

NachweisWeakAxis CNachweisT::WeakAxis() const {
    NachweisWeakAxis w;
    double tw3 = tw * tw * tw;
    w.iz = (tw3 * (hf - tf) + bf * bf * bf * tf) / 12.0 * 1e-4;
    w.it = (tw3 * (hf - tf) + tf * tf * tf * bf) / 3.0 * 1e-4;
    // Flange and web meet in one line, so warping stiffness is taken as zero.
    w.iw = 0.0;
    return w;
}

PlateStresses CNachweisT::Stresses(bool ltb) const {
    NachweisSection s = Section();
    NachweisStressField f = NachweisField(*this, ltb);
    double sF = f.Face1();
    double sW1 = f.Fibre(h - s.zc - tf / 2, h - s.zc, f.mPlus);
    double sW2 = f.Fibre(s.zc, s.zc, f.mMinus);
    // The fourth slot only fills the array; the targets do not read it.
    return {sF, sW1, sW2, 0.0};
}

void CNachweisT::Targets(bool ltb, double* t) const {
    TargetsFromStresses(Stresses(ltb), ltb, t);
}

void CNachweisT::TargetsFromStresses(const PlateStresses& sigma, bool, double* t) const {
    double sF = sigma[0];
    double sW1 = sigma[1];
    double sW2 = sigma[2];
    double c = (b - tw) / 2.0;
    if (sF > 0.0) {
        double lp = OutstandSlenderness(sF, PlateEulerStress(tf, c, material.e));
        t[0] = 2.0 * OutstandEffectiveWidth(c, lp) + tw;
    } else {
        t[0] = b;
    }

    double hw = h - tf;
    double psi = PlateStressRatio(sW1, sW2);
    // psi is the smaller magnitude over the larger and does not tell which end it belongs to, so
    // both stresses go in as well.
    double k = FreeEdgeBucklingFactor(psi, sW2, sW1, 0.0, 0.0);
    double lp = GuardedPlateSlenderness(sW1, k, PlateEulerStress(tw, hw, material.e));
    // For sW1 at or below zero, lp is tiny but not zero, and the min keeps the whole web. With hw
    // 90 and lp 1.4 the target is 45 + tf.
    t[1] = std::min(hw, hw * 0.7 / lp) + tf;
}

} // namespace mos
