/*
 * Picks the governing load case and derives the values of the chosen profile from a finished
 * record. The two steps are separate: SetChosenProfileValues needs the required moment of inertia
 * and its deflection already in the record.
 */
#include "modules/member/MemberFormulas.h"

#include "loads/WindLoadDrivers.h"
#include "modules/common/ResultFormulas.h"

#include <cmath>

bool FirstGoverns(const CBerechnungsErgebnis& first, const CBerechnungsErgebnis& second) {
    return first.requiredI > second.requiredI;
}

bool RunGoverningLoadCase(UINT chosen, const LoadCaseRun& run, bool stopAtRefusal,
                          CBerechnungsErgebnis& result, CLoadRecord& loadRecord,
                          UINT& reportedCase) {
    // Works on local records, so a refusal leaves the caller's result, load record and reported
    // case untouched.
    CBerechnungsErgebnis R;
    CLoadRecord LR;
    InitLoadRecord(LR);
    if (chosen == kLoadCaseAutomatic) {
        CBerechnungsErgebnis R1, R2;
        CLoadRecord LR1, LR2;
        const bool pressure = run(kLoadCaseWindPressure, R1, LR1);
        if (!pressure && stopAtRefusal)
            return false;
        const bool suction = run(kLoadCaseWindSuction, R2, LR2);
        if (!pressure || !suction)
            return false;
        const bool first = FirstGoverns(R1, R2);
        R = first ? R1 : R2;
        LR = first ? LR1 : LR2;
        reportedCase = first ? kLoadCaseWindPressure : kLoadCaseWindSuction;
    } else {
        if (!run(chosen, R, LR))
            return false;
        reportedCase = chosen;
    }
    result = R;
    loadRecord = LR;
    return true;
}

bool SetChosenProfileValues(CBerechnungsErgebnis& record, double W, double I, double paneSpan,
                            double L) {
    // Negated comparisons also refuse NaN; L is checked because it is a divisor below.
    if (!(std::fabs(I) > 1e-6 && std::fabs(W) > 1e-6) || !(std::fabs(L) > 1e-6))
        return false;
    record.stress = GoverningMoment(record) / W;
    // Deflection falls as stiffness rises: required 50, present 100 and 0.010 give 0.005. A pane
    // of half the span then gets a quarter of that.
    record.deflection = record.requiredI / I * record.deflectionAtRequiredI;
    record.paneDeflection = paneSpan * paneSpan * record.deflection / (L * L);
    return true;
}
