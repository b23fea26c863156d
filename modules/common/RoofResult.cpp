/*
 * Finishes a roof evaluation: hints go into the record, the page selects a profile, and its stress
 * and deflections are added before the page shows the record.
 */
#include "modules/common/RoofResult.h"

#include "loads/DistributedValue.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/common/RoofFormulas.h"

void ShowRoofResult(CErgebnisse_12567* page, const RoofResultInputs& in, CBerechnungsErgebnis& R,
                    const CLoadRecord& LR, UINT reportedCase) {
    R.text = GlazingHints(in.pitch, in.paneLength, in.B1, in.B2);
    double W = 0.0, I = 0.0;
    if (page)
        page->SelectProfile(in.serie, in.profileLength, R.requiredW, R.requiredI, W, I);
    SetChosenRoofProfile(R, W, I, in.paneLength, in.deflectionSpan);
    if (page) {
        CDistributedValue none;
        page->SetResultsDesign(R, LR, none, reportedCase, IsLowlandFactor(in.lowlandFactor));
    }
}
