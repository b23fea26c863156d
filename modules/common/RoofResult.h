#pragma once
// The end of the roof pages' load evaluation: the governing record onto the result page.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"
#include "platform/Types.h"

class CErgebnisse_12567;

// What the result of a roof page is taken with (lengths m, pitch degrees).
struct RoofResultInputs {
    double pitch = 0.0;
    double paneLength = 0.0;
    double B1 = 0.0, B2 = 0.0;
    int serie = 0;
    // The length the series' profiles are chosen for, and the span of the deflections.
    double profileLength = 0.0;
    double deflectionSpan = 0.0;
    double lowlandFactor = 1.0;
};

// The glazing hints into the record, the smallest profile of the series that suffices, its
// stress and deflections, and the record shown with the design stress limits; without a
// result page only the hints and the deflections of no profile.
void ShowRoofResult(CErgebnisse_12567* page, const RoofResultInputs& in, CBerechnungsErgebnis& R,
                    const CLoadRecord& LR, UINT reportedCase);
