#pragma once
// The pages of the calculation modules, as the GUI manager's builders make them, and the
// registry of the builders.
#include "platform/String.h"

#include <functional>

class CEavDialog;
class CPosition;

// The twelve calculation modules that have pages.
enum class CalcModule {
    PfostenFassade,
    RiegelFassade,
    PfostenFensterTuer,
    RiegelFensterTuer,
    ZweifeldtraegerWind,
    Schraegdach,
    ZweifeldtraegerDach,
    RiegelGlaslast,
    Ardolit,
    Lamelle,
    Waermedehnung,
    StatischeWerte,
};
constexpr int kCalcModuleCount = 12;

// One module's pages: the input page, its result page and, for the fire-protection doors,
// the second result page. The input page only points to its result pages.
struct ModulePages {
    CEavDialog* input = nullptr;
    CEavDialog* result = nullptr;
    CEavDialog* result2 = nullptr;
};

// Makes a module's pages; the caller owns them.
using ModulePageBuilder = std::function<ModulePages()>;

// The registry of the modules' builders, filled by the application at start.
void SetDefaultModulePageBuilder(CalcModule module, ModulePageBuilder builder);
// The module's registered builder; one of empty pages when none is registered.
ModulePageBuilder DefaultModulePageBuilder(CalcModule module);

// The module whose pages a position gets, by its type tests in the wizard's order; false for
// the positions that have no pages (members under wind pressure alone).
bool ModuleOfPosition(const CPosition& position, CalcModule& module);
