#include "steel/PlateBuckling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kEReference = 210000.0;
constexpr double kFloor = 0.673;
// A swing of the relaxation that keeps more than this share of the last one is damped.
constexpr double kSwingKept = 0.9;
constexpr double kSmallestStep = 1.0 / 1024.0;
} // namespace

double PlateEulerStress(double t, double c, double e) {
    double r = t / c;
    return 189800.0 * (e / kEReference) * r * r;
}

double PlateStressRatio(double sa, double sb) {
    double lo = std::min(std::fabs(sa), std::fabs(sb));
    double hi = std::max(std::fabs(sa), std::fabs(sb));
    if (hi == 0.0)
        return 0.0;
    double psi = lo / hi;
    bool sameSide = (sa > 0.0 && sb > 0.0) || (sa < 0.0 && sb < 0.0);
    return sameSide ? psi : -psi;
}

double InternalBucklingFactor(double psi) {
    if (psi > 0.0)
        return 8.2 / (psi + 1.05);
    return 7.81 - 6.2 * psi + 9.72 * psi * psi;
}

double FreeEdgeBucklingFactor(double psi, double sFree, double sSupported, double zeroTol,
                              double compareTol) {
    if (std::fabs(psi - 1.0) <= 1e-6)
        return 0.43;
    if (psi > 1e-6) {
        if (sFree + compareTol < sSupported)
            return 0.578 / (psi + 0.34);
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    bool freeLess = sFree < sSupported;
    if (std::fabs(psi) <= zeroTol)
        return freeLess ? 1.7 : 0.57;
    if (freeLess)
        return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

double FlooredPlateSlenderness(double sigma, double k, double sigmaE) {
    double r = sigma / (k * sigmaE);
    if (!(r > 0.0))
        r = 0.0;
    return std::max(kFloor, std::sqrt(r));
}

double GuardedPlateSlenderness(double sigma, double k, double sigmaE) {
    double r = sigma / (k * sigmaE);
    if (!(r > 1e-17))
        r = 1e-17;
    return std::sqrt(r);
}

double OutstandSlenderness(double sigma, double sigmaE) {
    double r = sigma / (0.43 * sigmaE);
    return std::sqrt(std::max(0.0, r));
}

double InternalReductionFactor(double psi, double lambdaP) {
    return (0.97 + 0.03 * psi - (0.16 + 0.06 * psi) / lambdaP) / lambdaP;
}

double UniformReductionFactor(double lambdaP) {
    return (1.0 - 0.22 / lambdaP) / lambdaP;
}

void InternalWebParts(double hw, double rho, double psi, double& partA, double& partB) {
    double g1 = 0.42 + 0.12 * psi - 0.04 * psi * psi;
    double g2 = 0.58 - 0.12 * psi + 0.04 * psi * psi;
    double p1 = hw * rho * g1;
    double p2 = hw * rho * g2;
    double sum = p1 + p2;
    if (sum == 0.0) {
        partA = p1;
        partB = p2;
        return;
    }
    partA = std::min(p1, p1 * hw / sum);
    partB = std::min(p2, p2 * hw / sum);
}

double OutstandEffectiveWidth(double c, double lambdaP) {
    if (!(lambdaP > 0.0))
        return c;
    return std::min(c, c * 0.7 / lambdaP);
}

bool RelaxEffectiveWidths(double* elements, int n,
                          const std::function<void(const double*, double*)>& targets,
                          int maxPasses) {
    const size_t count = static_cast<size_t>(n);
    std::vector<double> t(count), d(count), before(count), swing(count);
    double sum = 0.0;
    auto measure = [&]() {
        sum = 0.0;
        for (size_t i = 0; i < count; ++i) {
            d[i] = elements[i] - t[i];
            sum += d[i];
        }
        return std::fabs(sum) * 0.001;
    };
    targets(elements, t.data());
    if (measure() <= 1e-4)
        return true;
    double step = 0.5;
    double lastSum = 0.0;
    int lastSwing = -1;
    for (int pass = 0; pass < maxPasses; ++pass) {
        double m = measure();
        // The half step overshoots where the targets fall faster than the widths grow: the
        // state then swings from side to side. A swing that keeps most of the last one halves
        // the step, down to a floor. The two states of the swing are kept for the end.
        if (pass > 0 && sum * lastSum < 0.0) {
            if (std::fabs(sum) > kSwingKept * std::fabs(lastSum))
                step = std::max(kSmallestStep, 0.5 * step);
            for (size_t i = 0; i < count; ++i)
                swing[i] = std::min(before[i], elements[i]);
            lastSwing = pass;
        }
        std::copy(elements, elements + n, before.begin());
        for (size_t i = 0; i < count; ++i)
            elements[i] -= step * d[i];
        targets(elements, t.data());
        if (m <= 1e-4)
            return true;
        lastSum = sum;
    }
    // Still swinging at the cap (targets that jump between two states): the smaller width of
    // each element of the two states of the last swing, which is on the safe side. A state
    // that drifts is not computed.
    if (lastSwing < maxPasses / 2)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(swing[i]))
            return false;
    std::copy(swing.begin(), swing.end(), elements);
    return true;
}
