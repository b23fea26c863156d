#pragma once
// The load case of the two-span rafter of a sloped roof; no window needed.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"

// What the two-span rafter computes with (lengths m, L1 the longer span, loads kN/m²,
// deflections cm, E kN/cm²).
struct ZweifeldDachInput {
    double pitch = 0.0;
    double g = 0.0;
    double B1 = 0.0, B2 = 0.0;
    double L1 = 0.0, L2 = 0.0;
    double L = 0.0;
    double fGes = 0.0, fSch = 0.0;
    double E = 7000.0;
    bool steel = false;
    double sk = 0.0;
    double lowlandFactor = 1.0;
};

// One load case (1 pressure, 2 suction) with the wind of the load record: the larger area
// load of the two sides on the mean spacing, the two-span coefficients of L1 / L2; qAtHeight
// goes into the record. False when the span ratio is 2.5 or more.
bool ZweifeldDachLoadCase(const ZweifeldDachInput& in, unsigned loadCase, const CLoadRecord& wind,
                          double qAtHeight, CBerechnungsErgebnis& out);
