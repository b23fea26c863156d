#pragma once

#include "KERN/Base/TQ_String.h"

// The name rule of table records: length (31 strict, 255 normal, never empty), no character
// of < > / \ " : ; ? , | = ', and an asterisk in front only where allowed.
bool TQ_IsValidTableName(const TQ_C_String& name, bool strict, bool leadingAsterisk);
