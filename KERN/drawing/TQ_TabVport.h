/*
 * Stores a viewport as a table record around one block of view, snap and grid settings.
 */
#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"
#include "KERN/drawing/TQ_VportData.h"

// A viewport; a new one is named "*ACTIVE".
class TQ_C_TabVport : public TQ_C_Table {
public:
    // TQ_IsValidTableName accepts the leading asterisk only when its leadingAsterisk argument is
    // true.
    TQ_C_TabVport() { SetName("*ACTIVE"); }
    bool IsValid(const TQ_C_Drawing& d) const override { return IsNamedAndHandled(d); }
    int GetType() const override { return TYPE_VPORT; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabVport>(*this); }

    TQ_C_VportData data;
};
