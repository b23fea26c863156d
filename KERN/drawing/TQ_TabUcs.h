/*
 * Stores a coordinate system as a table record; the third axis is not kept.
 */
#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

// A user coordinate system: origin and two perpendicular axes.
class TQ_C_TabUcs : public TQ_C_Table {
public:
    // The axes start perpendicular, with a dot product of 0, so IsValid accepts them.
    TQ_C_TabUcs() : xAxis(1, 0, 0), yAxis(0, 1, 0) {}
    bool IsValid(const TQ_C_Drawing& d) const override;
    int GetType() const override { return TYPE_UCS; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabUcs>(*this); }

    TQ_C_Vec3 origin;
    TQ_C_Vec3 xAxis;
    TQ_C_Vec3 yAxis;
};
