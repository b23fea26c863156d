#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

class TQ_C_TabLineType;

// A layer: colour and line type; a colour of 0 or below, or flag bit 0, hides it.
class TQ_C_TabLayer : public TQ_C_Table {
public:
    bool IsValid(const TQ_C_Drawing& d) const override;
    int GetType() const override { return TYPE_LAYER; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabLayer>(*this); }

    void SetLayer(TQ_C_TabLineType* type, const TQ_C_Handle& typeHandle, std::int16_t colour);
    bool IsFrozen() const { return (flags & 1) != 0; }

    std::int16_t color = 7;
    TQ_C_Handle lineTypeHandle;
    TQ_C_TabLineType* lineType = nullptr; // a record of the drawing, not owned
};
