/*
 * Gives application records the shared table-record rule: one is valid once it has a handle and an
 * acceptable name.
 */
#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

// A registered application.
class TQ_C_TabAppId : public TQ_C_Table {
public:
    bool IsValid(const TQ_C_Drawing& d) const override { return IsNamedAndHandled(d); }
    int GetType() const override { return TYPE_APPID; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabAppId>(*this); }
};
