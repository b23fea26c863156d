#pragma once
// The course every kind's check takes: refuse, copy, start, relax the plates, evaluate.
#include "steel/BucklingFormulas.h"
#include "steel/Item.h"
#include "steel/PlateBuckling.h"
#include "steel/ProfilDefinition.h"
#include "steel/ProfilInput.h"

#include <algorithm>
#include <cmath>

// K offers: loads, material, kElementCount, kHalfSupportAlways, Start(item, ltb),
// GetElements(v), SetElements(v), Targets(ltb, t), Section(), WeakAxis(), FlexuralAlpha(),
// LateralTorsionalAlpha().
template <class K>
bool RunNachweis(K& k, const CProfilInput& in, const mos::IItem& item, double& ratio, bool ltb) {
    ratio = 0.0;
    if (!AcceptNachweisInput(in) || !MosGeometryPossible(item))
        return false;
    k.loads = MakeNachweisLoads(in, item.GetDepth());
    if (ltb && !LateralTorsionalDivisorUsable(k.loads, K::kHalfSupportAlways))
        return false;
    k.material = MosCheckMaterial(item.GetMaterial());
    k.Start(item, ltb);
    double el[K::kElementCount];
    k.GetElements(el);
    bool settled =
        RelaxEffectiveWidths(el, K::kElementCount, [&k, ltb](const double* e, double* t) {
            k.SetElements(e);
            k.Targets(ltb, t);
        });
    k.SetElements(el);
    if (!settled)
        return false;
    double r, axial;
    if (ltb) {
        LateralTorsionalQuantities q =
            ComputeLateralTorsional(k.loads, k.material, k.Section(), k.WeakAxis(),
                                    k.LateralTorsionalAlpha(), K::kHalfSupportAlways);
        // A moment distribution that gives no positive critical moment (zeta < 0 beyond
        // r_M = 2) leaves lambda_M without a value: not computed.
        if (!(q.mKi > 0.0))
            return false;
        r = q.ratio;
        axial = q.meanN / (q.chiZ * q.nPl);
    } else {
        FlexuralQuantities q = ComputeFlexural(k.loads, k.material, k.Section(), k.FlexuralAlpha());
        r = q.ratio;
        axial = q.meanN / (q.chi * q.nPl);
    }
    if (!std::isfinite(r) || !std::isfinite(axial))
        return false;
    // Never below the ratio of the axial force alone, which the member must carry in any case:
    // beyond N/(chi N_pl,d) = 1/a_y the factor k_y turns negative and the bending term would
    // bring the sum down again.
    ratio = std::max(std::fabs(r), axial);
    return true;
}

// The stress field of the current state for the check.
template <class K> NachweisStressField NachweisField(const K& k, bool ltb) {
    NachweisSection s = k.Section();
    if (ltb)
        return LateralTorsionalStressField(
            ComputeLateralTorsional(k.loads, k.material, s, k.WeakAxis(), k.LateralTorsionalAlpha(),
                                    K::kHalfSupportAlways),
            s);
    return FlexuralStressField(ComputeFlexural(k.loads, k.material, s, k.FlexuralAlpha()), s,
                               k.material);
}
