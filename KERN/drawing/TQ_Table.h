#pragma once

#include "KERN/drawing/TQ_TOType.h"

// Base of the symbol-table records: a flags word besides the name.
class TQ_C_Table : public TQ_C_TOType {
public:
    // Flags and index, then the identity; answers the validation of the extended data.
    bool Init(const TQ_C_String& n, const TQ_C_Handle& h, const TQ_C_Handle& ownerHandle,
              const TQ_C_XDataList& list, std::uint16_t f, std::int16_t i);
    std::uint16_t GetFlags() const { return flags; }

    std::uint16_t flags = 0;

protected:
    // Handle set and the name valid.
    bool IsNamedAndHandled(const TQ_C_Drawing& drawing) const;
};
