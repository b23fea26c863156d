#include "modules/einfeldtraeger/EinfeldtraegerPages.h"

#include "modules/common/Ergebnisse_12567.h"
#include "modules/einfeldtraeger/Einfeldtraeger.h"

// The result page first, without a parent, then the input page, which gets it converted to
// its own class.
namespace {

ModulePages MakeEinfeldtraegerPages(bool post, bool windowDoor) {
    CEavDialog* result = new CErgebnisse_12567(nullptr);
    CEavDialog* input =
        new CEinfeldtraeger(dynamic_cast<CErgebnisse_12567*>(result), post, windowDoor);
    return {input, result, nullptr};
}

} // namespace

// CEinfeldtraeger 134 (result page, post, not window/door); CErgebnisse_12567 133.
ModulePages MakePfostenFassadePages() {
    return MakeEinfeldtraegerPages(true, false);
}

// CEinfeldtraeger 134 (result page, transom, not window/door); CErgebnisse_12567 133.
ModulePages MakeRiegelFassadePages() {
    return MakeEinfeldtraegerPages(false, false);
}

// CEinfeldtraeger 134 (result page, post, window/door); CErgebnisse_12567 133.
ModulePages MakePfostenFensterTuerPages() {
    return MakeEinfeldtraegerPages(true, true);
}

// CEinfeldtraeger 134 (result page, transom, window/door); CErgebnisse_12567 133.
ModulePages MakeRiegelFensterTuerPages() {
    return MakeEinfeldtraegerPages(false, true);
}
