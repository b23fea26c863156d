/*
 * Keeps one process-wide default set; Assign silently ignores a holder of another country, so
 * SetArea must come first.
 */
#include "loads/LastDatManager.h"

CLastDatManager& CLastDatManager::Instance() {
    static CLastDatManager inst;
    return inst;
}

void CLastDatManager::Assign(const la::CLastDat& lastDat) {
    if (lastDat.GetCountry() == m_LastDat.GetCountry())
        m_LastDat = lastDat;
}

void CLastDatManager::SetArea(UINT country) {
    m_LastDat.Reset(country);
}
