/*
 * Zeroes the number arrays, then sets the defaults that differ from zero.
 */
#include "KERN/drawing/TQ_DimVars.h"

TQ_C_DimVars::TQ_C_DimVars() : reals{}, shorts{}, last{2, 0} {
    reals[9] = 0.18;
    reals[12] = 25.4;
    reals[13] = 1.0;
    reals[15] = 1.0;
    shorts[19] = 2;
    shorts[22] = 4;
    shorts[27] = 4;
}
