#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

// A line type: a description and an optional dash pattern (positive a dash, negative a gap,
// zero a dot) with its pattern length.
class TQ_C_TabLineType : public TQ_C_Table {
public:
    TQ_C_TabLineType();

    bool IsValid(const TQ_C_Drawing& d) const override;
    int GetType() const override { return TYPE_LINETYPE; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabLineType>(*this); }

    // Replaces the pattern.
    void SetPattern(const double* lengths, std::uint32_t n, double length);
    // Takes over everything of another line type except the handle map entry.
    void TakeOver(const TQ_C_TabLineType& other);

    TQ_C_String description;
    std::int16_t alignment = 65;
    std::int16_t dashCount = 0;
    double patternLength = 0.0;
    TQ_C_Array<double> dashes;
    TQ_C_Handle typeHandle;
};
