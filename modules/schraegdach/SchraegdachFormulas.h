#pragma once
// The load cases of the single-span rafter of a sloped roof; no window needed.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"
#include "modules/common/RoofFormulas.h"

// What the single-span rafter computes with (lengths m, loads kN/m², deflections cm, E kN/cm²).
struct SchraegdachInput {
    double pitch = 0.0;
    double g = 0.0;
    double B1 = 0.0, B2 = 0.0;
    double DFL = 0.0;
    double L = 0.0;
    double fGes = 0.0, fSch = 0.0;
    double E = 7000.0;
    bool steel = false;
    double sk = 0.0;
    double lowlandFactor = 1.0;
};
// One load case (1 pressure, 2 suction) with the wind of the load record (q and the
// coefficients of the two sides) and the drift; qAtHeight goes into the record. The text stays
// empty.
CBerechnungsErgebnis SchraegdachLoadCase(const SchraegdachInput& in, unsigned loadCase,
                                         const CLoadRecord& wind, const RoofDrift& drift,
                                         double qAtHeight);
