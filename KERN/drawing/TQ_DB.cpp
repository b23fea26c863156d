/*
 * Gives drawing objects their handle and stores extended data only after validating it.
 */
#include "KERN/drawing/TQ_DB.h"

#include "KERN/drawing/TQ_Drawing.h"

void TQ_C_DB::AssignHandle(TQ_C_Drawing& drawing) {
    handle = drawing.NextHandle();
}

bool TQ_C_DB::SetXData(const TQ_C_XDataList& list) {
    if (!list.Validate())
        return false;
    xdata = list;
    return true;
}
