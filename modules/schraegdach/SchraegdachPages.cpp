/*
 * Creates the result page before the input page, because CSchraegdach takes its pointer in the
 * constructor.
 */
#include "modules/schraegdach/SchraegdachPages.h"

#include "modules/common/Ergebnisse_12567.h"
#include "modules/schraegdach/Schraegdach.h"

// CSchraegdach 131 (result page); CErgebnisse_12567 133.
ModulePages MakeSchraegdachPages() {
    auto* result = new CErgebnisse_12567(nullptr);
    return {new CSchraegdach(result), result, nullptr};
}
