/*
 * Tests a record name by length first, then character by character.
 */
#include "KERN/drawing/TQ_TableName.h"

#include <cstring>

bool TQ_IsValidTableName(const TQ_C_String& name, bool strict, bool leadingAsterisk) {
    const int length = name.GetLength();
    if (length == 0 || length > (strict ? 31 : 255))
        return false;
    static const char kForbidden[] = "<>/\\\":;?,|='";
    for (int i = 0; i < length; ++i) {
        const char c = name[i];
        if (std::strchr(kForbidden, c))
            return false;
        // An asterisk further in is always accepted: "A*B" passes, while "*A" needs
        // leadingAsterisk.
        if (c == '*' && i == 0 && !leadingAsterisk)
            return false;
    }
    return true;
}
