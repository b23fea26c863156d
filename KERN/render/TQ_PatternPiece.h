#pragma once

#include "KERN/Base/TQ_Array.h"

#include <cstdint>

// One dash (kind 1) or dot (kind 0) of a laid-out line-type pattern, as distances along the
// path from its start.
struct TQ_C_PatternPiece {
    std::int32_t kind;
    double start;
    double end;
};

using TQ_C_PatternPieceArray = TQ_C_Array<TQ_C_PatternPiece>;
