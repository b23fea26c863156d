/*
 * Checks a box section for flexural and lateral-torsional buckling, computing one mirror half and
 * doubling it. RunNachweis drives both checks: Start sets the gross halves, then SetElements and
 * Targets alternate until the widths settle, and the final section gives the ratio. The wall parts
 * h1 and h2 are carried with their flange's thickness in them, so code that needs the bare wall
 * takes that thickness off and the targets put it back.
 */
#include "steel/NachweisKasten.h"

#include "steel/NachweisRun.h"

#include <algorithm>

namespace mos {

bool CNachweisKasten::Biegeknicken(const CProfilInput& input, const IItem& item, double& ratio) {
    return RunNachweis(*this, input, item, ratio, false);
}

bool CNachweisKasten::Biegedrillknicken(const CProfilInput& input, const IItem& item,
                                        double& ratio) {
    return RunNachweis(*this, input, item, ratio, true);
}

void CNachweisKasten::Start(const IItem& item, bool) {
    h = item.GetDepth();
    tw = item.GetWebThickness();
    tf1 = item.GetFlangeThickness();
    tf2 = item.GetFlangeThickness();
    b = item.GetViewWidth();
    // Each half flange runs from the outer edge to the mirror plane, and each wall part from an
    // outer face to mid-depth; together they make the gross section.
    bh1 = bh2 = b / 2.0;
    h1 = h2 = h / 2.0;
}

void CNachweisKasten::GetElements(double* v) const {
    v[0] = bh1;
    v[1] = bh2;
    v[2] = h1;
    v[3] = h2;
}

void CNachweisKasten::SetElements(const double* v) {
    bh1 = v[0];
    bh2 = v[1];
    h1 = v[2];
    h2 = v[3];
}

NachweisSection CNachweisKasten::Section() const {
    auto sq = [](double x) { return x * x; };
    auto cube = [](double x) { return x * x * x; };
    double w1 = h1 - tf1, w2 = h2 - tf2; // wall parts without the flanges
    NachweisSection s;
    s.h = h;
    // The corners count with the flanges. For b 100, h 200 and plates 10 thick, 2 * (1800 + 500 +
    // 500) = 5600 mm2, the same as 100 * 200 - 80 * 180.
    s.a = 2.0 * (tw * (w1 + w2) + bh1 * tf1 + bh2 * tf2) * 0.01;
    s.zc = 2.0 *
           (bh1 * tf1 * (h - tf1 / 2) + bh2 * tf2 * tf2 / 2 + tw * w1 * (h - tf1 - w1 / 2) +
            tw * w2 * (tf2 + w2 / 2)) /
           (100.0 * s.a);
    double zc = s.zc;
    s.iy = 2.0 *
           (bh2 * tf2 * sq(zc - tf2 / 2) + bh1 * tf1 * sq(h - zc - tf1 / 2) +
            tw * w2 * sq(zc - tf2 - w2 / 2) + tw * w1 * sq(h - zc - tf1 - w1 / 2) +
            (tw * (cube(w1) + cube(w2)) + bh1 * cube(tf1) + bh2 * cube(tf2)) / 12.0) *
           1e-4;
    return s;
}

NachweisWeakAxis CNachweisKasten::WeakAxis() const {
    auto sq = [](double x) { return x * x; };
    auto cube = [](double x) { return x * x * x; };
    NachweisWeakAxis w;
    // An effective half flange starts at the outer edge, so its middle lies b/2 - bh/2 from the
    // mirror plane and the lost strip is in the flange's centre.
    w.iz = 2.0 *
           ((sq(b / 2 - tw / 2) * tw + cube(tw) / 12) * (h1 + h2 - tf1 - tf2) +
            (sq(b / 2 - bh1 / 2) * bh1 + cube(bh1) / 12) * tf1 +
            (sq(b / 2 - bh2 / 2) * bh2 + cube(bh2) / 12) * tf2) *
           1e-4;
    // A closed cell of the gross dimensions between the plate middles.
    double cm = b - tw;
    double hm = h - tf1 / 2 - tf2 / 2;
    // Bredt's formula with the mean of both flange thicknesses. It uses no effective width, so it
    // stays constant while the widths relax.
    w.it = cm * cm * hm * hm * tw * (tf1 + tf2) / (cm * tw + (tf1 + tf2) * hm / 2) * 1e-4;
    w.iw = cm * cm * hm * hm * ((tf1 + tf2) / 2 * cm + hm * tw) / 24.0 * 1e-6;
    return w;
}

PlateStresses CNachweisKasten::Stresses(bool ltb) const {
    NachweisSection s = Section();
    NachweisStressField f = NachweisField(*this, ltb);
    double sF1 = f.Face1();
    double sF2 = f.Face2();
    double sW1 = f.Fibre(h - s.zc - tf1 / 2, h - s.zc, f.mPlus);
    double sW2 = f.Fibre(s.zc, s.zc, f.mMinus);
    return {sF1, sF2, sW1, sW2};
}

void CNachweisKasten::Targets(bool ltb, double* t) const {
    TargetsFromStresses(Stresses(ltb), ltb, t);
}

void CNachweisKasten::TargetsFromStresses(const PlateStresses& sigma, bool ltb, double* t) const {
    double sF1 = sigma[0];
    double sF2 = sigma[1];
    double sW1 = sigma[2];
    double sW2 = sigma[3];
    double c = b / 2.0 - tw;
    auto flange = [&](double tf, double st) {
        // Written as a negation so that zero stress and NaN also leave the half flange whole.
        if (!(st > 0.0))
            return b / 2.0;
        double lp = FlooredPlateSlenderness(st, 4.0, PlateEulerStress(tf, c, material.e));
        // Comes to rho * c + tw: with b 200, tw 10 and lp 1, 0.78 * 90 + 10 = 80.2.
        return 2.0 * (UniformReductionFactor(lp) * c * 0.5) + tw;
    };
    t[0] = flange(tf1, sF1);
    t[1] = flange(tf2, sF2);

    // The walls take the buckling factor of a plate with one free edge.
    double hw = h - tf1 - tf2;
    double psi = PlateStressRatio(sW1, sW2);
    // The end at flange 2 is passed as the free edge. For psi 0.5 with sW2 clearly below sW1, k is
    // 0.578 / 0.84 = 0.688.
    double k = FreeEdgeBucklingFactor(psi, sW2, sW1, 1e-6, ltb ? 1e-6 : 0.0);
    double lp = FlooredPlateSlenderness(sW1, k, PlateEulerStress(tw, hw, material.e));
    double rho = InternalReductionFactor(psi, lp);
    double p1, p2;
    InternalWebParts(hw, rho, psi, p1, p2);
    // Section subtracts tf1 again; without it here the wall would lose the flange's thickness
    // twice.
    t[2] = p1 + tf1;
    t[3] = p2 + tf2;
}

} // namespace mos
