#include "steel/GlaslastParameter.h"

#include "core/Werkstoff.h"

#include <cmath>

double GlaslastFactorK(double eModul, double f) {
    const double divisor = eModul * f * 3.0;
    // An allowed deflection of 0 never reaches here (the input page refuses it); no
    // infinite term either way.
    if (divisor == 0.0)
        return 0.0;
    return 125.0 / divisor * 10.0;
}

double PointLoadTerm(const GlaslastParameter& p, double eModul) {
    const double K = GlaslastFactorK(eModul, p.f);
    return (3.0 * std::pow(p.l, 2.0) - 4.0 * std::pow(p.a, 2.0)) * p.P * p.a * K * p.psi *
           p.sinAlpha;
}

double GlaslastParameter::PointLoadTerm() const {
    return ::PointLoadTerm(*this, CWerkstoff::GetInstance().GetEModul());
}
