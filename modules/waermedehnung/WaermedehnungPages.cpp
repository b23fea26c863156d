/*
 * Creates the result page before the input page, because the input page's constructor takes the
 * pointer through which it hands over its result.
 */
#include "modules/waermedehnung/WaermedehnungPages.h"

#include "modules/waermedehnung/ErgebnisseWaermedehnung.h"
#include "modules/waermedehnung/Waermedehnung.h"

// CWaermedehnung 170 (result page); CErgebnisseWaermedehnung 172.
ModulePages MakeWaermedehnungPages() {
    CEavDialog* result = new CErgebnisseWaermedehnung(nullptr);
    CEavDialog* input = new CWaermedehnung(dynamic_cast<CErgebnisseWaermedehnung*>(result));
    return {input, result, nullptr};
}
