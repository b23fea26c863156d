/*
 * Converts between span, factor and allowed deflection and judges the result. Spans are in m and
 * limits in cm, hence the factor 100.
 */
#include "modules/common/DeflectionFormulas.h"

#include "loads/LoadFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRuleFactor = 200.0;
constexpr double kRuleMaxDeflection = 1.5; // cm
constexpr double kRuleSpan = 3.0;          // m, where L/200 reaches 1.5 cm
// Just outside 0.1 and 3.0 cm, so that rounding does not refuse a limit typed exactly at the edge.
constexpr double kPaneMin = 0.099999;      // cm
constexpr double kPaneMax = 3.000001;      // cm

} // namespace

// A span of 2.4 m gives 240 / 200 = 1.2 cm; a span of 4 m keeps 1.5 cm and gets the factor 400 /
// 1.5 = 266.7.
void ApplyFaktor200Rule(DeflectionLimits& d) {
    d.factor = kRuleFactor;
    d.totalLimit = kRuleMaxDeflection;
    if (d.span < kRuleSpan)
        d.totalLimit = d.span * 100.0 / kRuleFactor;
    else
        d.factor = d.span * 100.0 / kRuleMaxDeflection;
}

double TotalLimitFromFactor(double span, double factor) {
    return PercentRatio2(factor, span);
}

double FactorFromTotalLimit(double span, double totalLimit) {
    return PercentRatio(totalLimit, span);
}

double DutchPaneLimit(double paneDimension) {
    return std::min(0.5 * paneDimension, 1.5);
}

unsigned CheckDeflectionLimits(const DeflectionLimits& d) {
    const bool hasPane = std::fabs(d.paneDimension) > 1e-6;
    // The negated comparisons also refuse NaN.
    if (!(d.paneLimit > 0.0) || (hasPane && (d.paneLimit < kPaneMin || d.paneLimit > kPaneMax)))
        return IDS_SCHEIBE_UNGUELTIG;
    if (!(d.totalLimit > 1e-6))
        return IDS_STAB_UNGUELTIG;
    if (!(d.factor > 0.0))
        return IDS_FAKTOR_UNGUELTIG;
    return 0;
}
