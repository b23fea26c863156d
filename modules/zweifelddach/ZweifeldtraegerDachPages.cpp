/*
 * Creates the result page first, since the input page needs its pointer; the concrete type is
 * kept, so no cast is needed.
 */
#include "modules/zweifelddach/ZweifeldtraegerDachPages.h"

#include "modules/common/Ergebnisse_12567.h"
#include "modules/zweifelddach/Zweifeldtraeger_Dach.h"

// CZweifeldtraeger_Dach 140 (result page); CErgebnisse_12567 133.
ModulePages MakeZweifeldtraegerDachPages() {
    auto* result = new CErgebnisse_12567(nullptr);
    return {new CZweifeldtraeger_Dach(result), result, nullptr};
}
