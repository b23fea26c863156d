/*
 * Creates the result page before the input page, whose constructor takes the pointer it later
 * hands the rectangles to.
 */
#include "modules/statprofile/StatProfilePages.h"

#include "modules/statprofile/Ergebnisse_4.h"
#include "modules/statprofile/StatProfile.h"

// CStatProfile 137 (result page); CErgebnisse_4 138.
ModulePages MakeStatischeWertePages() {
    CEavDialog* result = new CErgebnisse_4(nullptr);
    CEavDialog* input = new CStatProfile(dynamic_cast<CErgebnisse_4*>(result));
    return {input, result, nullptr};
}
