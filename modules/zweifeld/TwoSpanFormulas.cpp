/*
 * Orders and checks the two spans and derives the moment of inertia the longer one needs.
 */
#include "modules/zweifeld/TwoSpanFormulas.h"

bool TwoSpanFieldsDefined(double L1, double L2, double B1, double B2) {
    return L1 > 1e-6 && L2 > 1e-6 && (B1 > 1e-6 || B2 > 1e-6);
}

void OrderSpans(double L1, double L2, double& longer, double& shorter) {
    if (L2 > L1) {
        longer = L2;
        shorter = L1;
    } else {
        longer = L1;
        shorter = L2;
    }
}

double TwoSpanInertia(double w, double longerSpan, double supportMoment, double E, double f) {
    // The negated comparisons also turn away NaN, which would pass a plain E <= 0.0 test.
    if (!(E > 0.0) || !(f > 0.0))
        return 0.0;
    // With w 1, span 4, moment 1, E 7000 and f 1: (80 - 24) * 16 / 26880000 * 10000000 gives about
    // 333.
    const double L2 = longerSpan * longerSpan;
    // f = (5 w L² - 24 M) L² / (384 E I), lengths in m turned into cm.
    return (5.0 * w * L2 - 24.0 * supportMoment) * L2 / (3840.0 * E * f) * 10000000.0;
}
