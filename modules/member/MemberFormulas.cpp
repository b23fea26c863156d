#include "modules/member/MemberFormulas.h"

#include "modules/common/ResultFormulas.h"

#include <cmath>

bool FirstGoverns(const CBerechnungsErgebnis& first, const CBerechnungsErgebnis& second) {
    return first.requiredI > second.requiredI;
}

bool SetChosenProfileValues(CBerechnungsErgebnis& record, double W, double I, double paneSpan,
                            double L) {
    if (!(std::fabs(I) > 1e-6 && std::fabs(W) > 1e-6) || !(std::fabs(L) > 1e-6))
        return false;
    record.stress = GoverningMoment(record) / W;
    record.deflection = record.requiredI / I * record.deflectionAtRequiredI;
    record.paneDeflection = paneSpan * paneSpan * record.deflection / (L * L);
    return true;
}
