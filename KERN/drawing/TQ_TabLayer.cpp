/*
 * Checks and fills layer records.
 */
#include "KERN/drawing/TQ_TabLayer.h"

bool TQ_C_TabLayer::IsValid(const TQ_C_Drawing& d) const {
    // Negative colours must pass, since a hidden layer keeps its number there: -7 is valid, 256 is
    // not.
    return IsValidName(d) && color >= -255 && color <= 255 && HasHandle();
}

void TQ_C_TabLayer::SetLayer(TQ_C_TabLineType* type, const TQ_C_Handle& typeHandle,
                             std::int16_t colour) {
    lineType = type;
    lineTypeHandle = typeHandle;
    color = colour;
}
