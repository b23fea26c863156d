#pragma once
// The load cases of the two-span facade post, without a window: wind on its two fields and
// the horizontal live load in each storey.
#include "loads/BerechnungsErgebnis.h"

// A two-span post: spans L1 (lower) and L2 (upper), field widths, the largest pane (m), the
// allowed total deflection and the pane deflection limit (cm), E (kN/cm²) and the steel flag.
struct TwoSpanPost {
    double L1 = 0.0, L2 = 0.0;
    double B1 = 0.0, B2 = 0.0;
    double paneLength = 0.0;
    double totalLimit = 0.0, paneLimit = 0.0;
    double E = 7000.0;
    bool steel = false;
};

// The wind case with the velocity pressure q (kN/m²) and the pressure coefficients c1, c2 of
// the left and right field. False for a span ratio of 2.5 or more (the record unchanged).
// The support forces are those at the foot (end of L1), the middle one and at the head (end
// of L2).
bool TwoSpanWindRecord(const TwoSpanPost& post, double q, double c1, double c2,
                       CBerechnungsErgebnis& record);

// Support moment (kN·m, negative: hogging) and support forces (kN) of the live load P (kN)
// acting at h (m) above the foot in L1 and above the middle support in L2. All 0 when the
// spans give no system.
struct LiveLoadMoments {
    double supportMoment = 0.0;
    double foot = 0.0, middle = 0.0, head = 0.0;
};
LiveLoadMoments TwoSpanLiveLoadMoments(double P, double h, double L1, double L2);

// The live-load case with the line load factor (kN/m) at the height h (m): false when h is
// not inside both spans. M(f) is the larger moment under the force of both spans.
bool TwoSpanLiveLoadRecord(const TwoSpanPost& post, double factor, double h,
                           CBerechnungsErgebnis& record);
