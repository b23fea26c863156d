/*
 * Checks a group's handle, then its name; length is tested before characters are read.
 */
#include "KERN/drawing/TQ_ObjGroup.h"

bool TQ_C_ObjGroup::IsValid(const TQ_C_Drawing& d) const {
    if (!HasHandle())
        return false;
    if (!anonymous)
        return IsValidName(d);
    return name.GetLength() >= 2 && name[0] == '*' && name[1] == 'A';
}
