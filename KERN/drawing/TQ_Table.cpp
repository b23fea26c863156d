/*
 * Fills and checks what the table records share.
 */
#include "KERN/drawing/TQ_Table.h"

bool TQ_C_Table::Init(const TQ_C_String& n, const TQ_C_Handle& h, const TQ_C_Handle& ownerHandle,
                      const TQ_C_XDataList& list, std::uint16_t f, std::int16_t i) {
    // Set before the identity, so both stay in place even when the answer is false.
    flags = f;
    index = i;
    return SetIdentity(n, h, ownerHandle, list);
}

bool TQ_C_Table::IsNamedAndHandled(const TQ_C_Drawing& drawing) const {
    return HasHandle() && IsValidName(drawing);
}
