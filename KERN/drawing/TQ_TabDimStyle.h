/*
 * Pairs a table record with a set of dimension variables held by value, so copying the style
 * copies the variables with it.
 */
#pragma once

#include "KERN/drawing/TQ_DimVars.h"
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

// A dimension style.
class TQ_C_TabDimStyle : public TQ_C_Table {
public:
    bool IsValid(const TQ_C_Drawing& d) const override { return IsNamedAndHandled(d); }
    int GetType() const override { return TYPE_DIMSTYLE; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabDimStyle>(*this); }

    TQ_C_DimVars vars;
};
