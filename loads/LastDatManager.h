#pragma once
// The default load-assumption set that new positions copy.
#include "loads/LastDat.h"
#include "platform/Types.h"

// Holds the default load-assumption set of the stored country (in memory only).
class CLastDatManager {
public:
    static CLastDatManager& Instance();

    // The default set; callers copy it and do not keep the pointer.
    la::CLastDat* GetLastDat() { return &m_LastDat; }
    // Takes a copy of the holder when it belongs to the default set's country.
    void Assign(const la::CLastDat& lastDat);
    // Resets the default set to the empty set of the country.
    void SetArea(UINT country);

private:
    CLastDatManager() = default;
    la::CLastDat m_LastDat;
};
