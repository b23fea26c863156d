/*
 * Flags wind loads for the photovoltaic hint; 2.479999 admits a computed 2.48 with a rounding
 * error.
 */
#include "modules/einfeldtraeger/EinfeldtraegerFormulas.h"

bool NeedsPvHint(const CLoadRecord& loadRecord) {
    return GetGoverningWindLoad(loadRecord) >= 2.479999;
}
