/*
 * Creates the result page first, because the input page takes a pointer to it and later delivers
 * its computed load case there.
 */
#include "modules/zweifeldwind/ZweifeldtraegerWindPages.h"

#include "modules/common/Ergebnisse_12567.h"
#include "modules/zweifeldwind/ZweifeldtraegerWind.h"

// CZweifeldtraeger_Wind 139 (result page); CErgebnisse_12567 133.
ModulePages MakeZweifeldtraegerWindPages() {
    CEavDialog* result = new CErgebnisse_12567(nullptr);
    CEavDialog* input = new CZweifeldtraeger_Wind(dynamic_cast<CErgebnisse_12567*>(result));
    return {input, result, nullptr};
}
