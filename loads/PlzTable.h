#pragma once
// The postal-code records in memory, copied once from the provider.
#include "loads/PlzRecord.h"

#include <vector>

// The in-memory postal-code table of the run.
class CPlzTable {
public:
    // The first call copies the provider's records (and so reads the archive).
    static const std::vector<CPlzRecord>& GetInstance();
};
