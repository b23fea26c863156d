/*
 * Creates the two result pages before the input page, whose constructor takes pointers to both,
 * and returns them in the order input, transom result, post result.
 */
#include "modules/ardolit/ArdolitPages.h"

#include "modules/ardolit/Ardolit.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "modules/common/Ergebnisse_12567.h"

// CArdolit 278 (result page, second result page); CErgebnisseArdolit 279; CErgebnisse_12567 133.
ModulePages MakeArdolitPages() {
    CEavDialog* result = new CErgebnisseArdolit(nullptr);
    CEavDialog* result2 = new CErgebnisse_12567(nullptr);
    CEavDialog* input = new CArdolit(dynamic_cast<CErgebnisseArdolit*>(result),
                                     dynamic_cast<CErgebnisse_12567*>(result2));
    return {input, result, result2};
}
