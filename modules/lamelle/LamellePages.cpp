/*
 * Builds the result page first, because the input page takes the pointer to it in its constructor.
 */
#include "modules/lamelle/LamellePages.h"

#include "modules/lamelle/ErgebnisseLamelle.h"
#include "modules/lamelle/Lamelle.h"

// CLamelle 276 (result page); CErgebnisseLamelle 277.
ModulePages MakeLamellePages() {
    CEavDialog* result = new CErgebnisseLamelle(nullptr);
    CEavDialog* input = new CLamelle(dynamic_cast<CErgebnisseLamelle*>(result));
    return {input, result, nullptr};
}
