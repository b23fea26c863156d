/*
 * Builds, checks and copies line types, whose dash lengths sit in an array that validation limits
 * to 15 entries.
 */
#include "KERN/drawing/TQ_TabLineType.h"

TQ_C_TabLineType::TQ_C_TabLineType() : description("Solid Line"), dashes(0, 128) {}

bool TQ_C_TabLineType::IsValid(const TQ_C_Drawing& d) const {
    return IsNamedAndHandled(d) && dashes.count < 16;
}

void TQ_C_TabLineType::SetPattern(const double* lengths, std::uint32_t n, double length) {
    // Emptied first, so the new lengths do not follow those of the old pattern.
    dashes.Init(0, 128);
    for (std::uint32_t i = 0; i < n; ++i)
        dashes.Append(lengths[i]);
    dashCount = static_cast<std::int16_t>(n);
    patternLength = length;
}

void TQ_C_TabLineType::TakeOver(const TQ_C_TabLineType& other) {
    // Field by field, so this record stays the same object and pointers to it hold.
    handle = other.handle;
    xdata = other.xdata;
    SetName(other.name);
    owner = other.owner;
    index = other.index;
    flags = other.flags;
    description = other.description;
    alignment = other.alignment;
    dashCount = other.dashCount;
    patternLength = other.patternLength;
    dashes = other.dashes;
    typeHandle = other.typeHandle;
}
