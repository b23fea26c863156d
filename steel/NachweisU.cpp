/*
 * Checks a U section for flexural and lateral-torsional buckling, computing one leg with half the
 * base and doubling it. RunNachweis starts from the gross section and alternates SetElements and
 * Targets until the half base and the leg height settle. The leg height includes the base's
 * thickness, which the section formulas subtract and the targets add again.
 */
#include "steel/NachweisU.h"

#include "steel/NachweisRun.h"

#include <algorithm>

namespace mos {

bool CNachweisU::Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, false);
}

bool CNachweisU::Biegedrillknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, true);
}

void CNachweisU::Start(const IItem& item, bool) {
    h = item.GetDepth();
    tw = item.GetWebThickness();
    tf = item.GetFlangeThickness();
    b = item.GetViewWidth();
    bh = b / 2.0;
    hl = h;
}

void CNachweisU::GetElements(double* v) const {
    v[0] = bh;
    v[1] = hl;
}

void CNachweisU::SetElements(const double* v) {
    bh = v[0];
    hl = v[1];
}

NachweisSection CNachweisU::Section() const {
    auto sq = [](double x) { return x * x; };
    NachweisSection s;
    s.h = h;
    // The corner counts with the base. For b 200, h 100 and plates 10 thick, 2 * (900 + 1000) =
    // 3800 mm2 become 38 cm2.
    s.a = 2.0 * (tw * (hl - tf) + bh * tf) * 0.01;
    // Measured from the tips of the full legs.
    s.zc =
        2.0 * (bh * tf * (h - tf / 2) + tw * (hl - tf) * (h - tf - (hl - tf) / 2)) / (100.0 * s.a);
    double zc = s.zc;
    s.iy = 2.0 *
           ((bh - tw) * (tf * sq(h - zc - tf / 2) + tf * tf * tf / 12) +
            tw * (hl * sq(h - zc - hl / 2) + hl * hl * hl / 12)) *
           1e-4;
    return s;
}

NachweisWeakAxis CNachweisU::WeakAxis() const {
    auto sq = [](double x) { return x * x; };
    NachweisWeakAxis w;
    double i1 = (sq(b / 2 - tw / 2) * tw + tw * tw * tw / 12) * (hl - tf); // one leg
    // The effective half base lies against the outer edge, so the strip lost to buckling is at the
    // mirror plane.
    double i2 = sq(b / 2 - bh / 2) * bh * tf + bh * bh * bh * tf / 12;     // one half base
    w.iz = 2.0 * (i1 + i2) * 1e-4;
    w.it = (2.0 * tw * tw * tw * (hl - tf) + tf * tf * tf * (2.0 * bh - tw)) / 3.0 * 1e-4;
    // Uses iz from above; the factor 10000 turns it back into mm4 to match i1 and i2.
    w.iw = (4.0 * i2 * i1 + i1 * i1) * sq(h - tf / 2) / 3.0 / (w.iz * 10000.0) * 1e-6;
    return w;
}

PlateStresses CNachweisU::Stresses(bool ltb) const {
    NachweisSection s = Section();
    NachweisStressField f = NachweisField(*this, ltb);
    double sB = f.Face1();
    double sL1 = f.Fibre(h - s.zc - tf / 2, h - s.zc, f.mPlus);
    double sL2 = f.Fibre(s.zc, s.zc, f.mMinus);
    return {sB, sL1, sL2, 0.0};
}

void CNachweisU::Targets(bool ltb, double* t) const {
    TargetsFromStresses(Stresses(ltb), ltb, t);
}

void CNachweisU::TargetsFromStresses(const PlateStresses& sigma, bool, double* t) const {
    double sB = sigma[0];
    double sL1 = sigma[1];
    double sL2 = sigma[2];
    double cb = b - 2.0 * tw;
    if (sB > 0.0) {
        double lp = FlooredPlateSlenderness(sB, 4.0, PlateEulerStress(tf, cb, material.e));
        // The base is held by both legs, so the reduction applies to the whole clear width and
        // half of it goes to each side: b 200, tw 10 and lp 1 give 0.5 * 0.78 * 180 + 10 = 80.2.
        t[0] = 0.5 * UniformReductionFactor(lp) * cb + tw;
    } else {
        t[0] = b / 2.0;
    }

    double hw = h - tf;
    double psi = PlateStressRatio(sL1, sL2);
    // The leg's tip is the free edge. With 200 at the base and -100 at the tip, psi is -0.5 and k
    // is 1.7 + 2.5 + 4.275 = 8.475.
    double k = FreeEdgeBucklingFactor(psi, sL2, sL1, 0.0, 0.0);
    double lp = GuardedPlateSlenderness(sL1, k, PlateEulerStress(tw, hw, material.e));
    // The leg stays whole up to lp 0.7; the min stops it from growing beyond h.
    t[1] = std::min(hw, hw * 0.7 / lp) + tf;
}

} // namespace mos
