/*
 * Stores a named view as a table record wrapped around one plain parameter block. Keeping the
 * parameters in their own struct lets a caller read or replace them in one assignment without
 * touching the record's name, handle or flags.
 */
#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

// The parameters of a named view, copied as a whole.
struct TQ_C_ViewData {
    double height = 0.0;
    double width = 0.0;
    TQ_C_Vec3 centre;
    TQ_C_Vec3 direction;
    TQ_C_Vec3 target;
    double lensLength = 0.0;
    double frontClip = 0.0;
    double backClip = 0.0;
    double twist = 0.0;
    std::int16_t mode = 0;
};

// A named view.
class TQ_C_TabView : public TQ_C_Table {
public:
    bool IsValid(const TQ_C_Drawing& d) const override { return IsNamedAndHandled(d); }
    int GetType() const override { return TYPE_VIEW; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabView>(*this); }

    TQ_C_ViewData view;
};
