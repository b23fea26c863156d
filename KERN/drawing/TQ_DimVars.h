#pragma once

#include "KERN/Base/TQ_String.h"
#include "KERN/drawing/TQ_Handle.h"

#include <cstdint>

// The dimension variables of a dimension style, with their defaults.
struct TQ_C_DimVars {
    TQ_C_DimVars();

    TQ_C_Handle textStyle;
    TQ_C_String texts[2];
    TQ_C_Handle handles[3];
    double reals[17];
    std::int16_t shorts[29];
    unsigned char byteValue = 0;
    std::int16_t last[2];
};
