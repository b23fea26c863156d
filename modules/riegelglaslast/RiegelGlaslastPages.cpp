/*
 * Creates the result page first, since the input page takes a pointer to it, and returns both in
 * page order.
 */
#include "modules/riegelglaslast/RiegelGlaslastPages.h"

#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "modules/riegelglaslast/RiegelGlaslast.h"

// CRiegelGlaslast 135 (result page); CErgebnisse_3 136.
ModulePages MakeRiegelGlaslastPages() {
    CEavDialog* result = new CErgebnisse_3(nullptr);
    CEavDialog* input = new CRiegelGlaslast(dynamic_cast<CErgebnisse_3*>(result));
    return {input, result, nullptr};
}
