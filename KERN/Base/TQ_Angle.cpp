/*
 * Splits off whole turns, then lifts negative remainders by one turn: -pi/2 becomes about 3*pi/2,
 * while 4*pi gives a full turn, not 0.
 */
#include "KERN/Base/TQ_Angle.h"

#include "KERN/Base/TQ_Constants.h"

#include <cmath>

double TQ_NormalizeAngle(double angle) {
    double turns = angle * TQ_INV_TWO_PI;
    double r = angle;
    if (std::fabs(turns) > TQ_TOLERANCE) {
        double whole;
        double fraction = std::modf(turns, &whole);
        r = std::fabs(fraction) > TQ_TOLERANCE ? fraction * TQ_FULL_TURN : TQ_FULL_TURN;
    }
    if (std::fabs(r) <= TQ_TOLERANCE)
        return std::fabs(r);
    return r < 0.0 ? r + TQ_FULL_TURN : r;
}
