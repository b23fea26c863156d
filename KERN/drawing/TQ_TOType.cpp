/*
 * Stores the identity of a named record and checks its name against the drawing's rules.
 */
#include "KERN/drawing/TQ_TOType.h"

#include "KERN/drawing/TQ_Drawing.h"
#include "KERN/drawing/TQ_TableName.h"

void TQ_C_TOType::SetName(const TQ_C_String& n) {
    name = n;
    name.MakeUpper();
}

bool TQ_C_TOType::SetIdentity(const TQ_C_String& n, const TQ_C_Handle& h,
                              const TQ_C_Handle& ownerHandle, const TQ_C_XDataList& list) {
    SetName(n);
    handle = h;
    owner = ownerHandle;
    // On false the name, handle and owner have already been replaced, so the record is not as it
    // was.
    return SetXData(list);
}

bool TQ_C_TOType::IsValidName(const TQ_C_Drawing& drawing) const {
    const int t = GetType();
    const bool asterisk = t == TYPE_BLOCKDEF || t == TYPE_VPORT || t == TYPE_GROUP;
    return TQ_IsValidTableName(name, drawing.StrictNames(), asterisk);
}
