#include "wizard/ModulePages.h"

#include "modules/ardolit/Ardolit.h"
#include "modules/ardolit/ErgebnisseArdolit.h"
#include "modules/common/Ergebnisse_12567.h"
#include "modules/einfeldtraeger/Einfeldtraeger.h"
#include "modules/lamelle/ErgebnisseLamelle.h"
#include "modules/lamelle/Lamelle.h"
#include "modules/riegelglaslast/Ergebnisse_3.h"
#include "modules/riegelglaslast/RiegelGlaslast.h"
#include "modules/schraegdach/Schraegdach.h"
#include "modules/statprofile/Ergebnisse_4.h"
#include "modules/zweifeldwind/ZweifeldtraegerWind.h"
#include "modules/statprofile/StatProfile.h"
#include "modules/waermedehnung/ErgebnisseWaermedehnung.h"
#include "modules/waermedehnung/Waermedehnung.h"
#include "modules/zweifelddach/Zweifeldtraeger_Dach.h"
#include "project/Position.h"

// Each module fills in its builder here once its pages exist: the result pages first, without a
// parent, then the input page, which gets them converted to their own classes.
namespace {

ModulePages MakeEinfeldtraegerPages(bool post, bool windowDoor) {
    CEavDialog* result = new CErgebnisse_12567(nullptr);
    CEavDialog* input =
        new CEinfeldtraeger(dynamic_cast<CErgebnisse_12567*>(result), post, windowDoor);
    return {input, result, nullptr};
}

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

// CZweifeldtraeger_Wind 139 (result page); CErgebnisse_12567 133.
ModulePages MakeZweifeldtraegerWindPages() {
    CEavDialog* result = new CErgebnisse_12567(nullptr);
    CEavDialog* input = new CZweifeldtraeger_Wind(dynamic_cast<CErgebnisse_12567*>(result));
    return {input, result, nullptr};
}

// CSchraegdach 131 (result page); CErgebnisse_12567 133.
ModulePages MakeSchraegdachPages() {
    auto* result = new CErgebnisse_12567(nullptr);
    return {new CSchraegdach(result), result, nullptr};
}

// CZweifeldtraeger_Dach 140 (result page); CErgebnisse_12567 133.
ModulePages MakeZweifeldtraegerDachPages() {
    auto* result = new CErgebnisse_12567(nullptr);
    return {new CZweifeldtraeger_Dach(result), result, nullptr};
}

// CRiegelGlaslast 135 (result page); CErgebnisse_3 136.
ModulePages MakeRiegelGlaslastPages() {
    CEavDialog* result = new CErgebnisse_3(nullptr);
    CEavDialog* input = new CRiegelGlaslast(dynamic_cast<CErgebnisse_3*>(result));
    return {input, result, nullptr};
}

// CArdolit 278 (result page, second result page); CErgebnisseArdolit 279; CErgebnisse_12567 133.
ModulePages MakeArdolitPages() {
    CEavDialog* result = new CErgebnisseArdolit(nullptr);
    CEavDialog* result2 = new CErgebnisse_12567(nullptr);
    CEavDialog* input = new CArdolit(dynamic_cast<CErgebnisseArdolit*>(result),
                                     dynamic_cast<CErgebnisse_12567*>(result2));
    return {input, result, result2};
}

// CLamelle 276 (result page); CErgebnisseLamelle 277.
ModulePages MakeLamellePages() {
    CEavDialog* result = new CErgebnisseLamelle(nullptr);
    CEavDialog* input = new CLamelle(dynamic_cast<CErgebnisseLamelle*>(result));
    return {input, result, nullptr};
}

// CWaermedehnung 170 (result page); CErgebnisseWaermedehnung 172.
ModulePages MakeWaermedehnungPages() {
    CEavDialog* result = new CErgebnisseWaermedehnung(nullptr);
    CEavDialog* input = new CWaermedehnung(dynamic_cast<CErgebnisseWaermedehnung*>(result));
    return {input, result, nullptr};
}

// CStatProfile 137 (result page); CErgebnisse_4 138.
ModulePages MakeStatischeWertePages() {
    CEavDialog* result = new CErgebnisse_4(nullptr);
    CEavDialog* input = new CStatProfile(dynamic_cast<CErgebnisse_4*>(result));
    return {input, result, nullptr};
}

} // namespace

ModulePageBuilder DefaultModulePageBuilder(CalcModule module) {
    switch (module) {
    case CalcModule::PfostenFassade:
        return MakePfostenFassadePages;
    case CalcModule::RiegelFassade:
        return MakeRiegelFassadePages;
    case CalcModule::PfostenFensterTuer:
        return MakePfostenFensterTuerPages;
    case CalcModule::RiegelFensterTuer:
        return MakeRiegelFensterTuerPages;
    case CalcModule::ZweifeldtraegerWind:
        return MakeZweifeldtraegerWindPages;
    case CalcModule::Schraegdach:
        return MakeSchraegdachPages;
    case CalcModule::ZweifeldtraegerDach:
        return MakeZweifeldtraegerDachPages;
    case CalcModule::RiegelGlaslast:
        return MakeRiegelGlaslastPages;
    case CalcModule::Ardolit:
        return MakeArdolitPages;
    case CalcModule::Lamelle:
        return MakeLamellePages;
    case CalcModule::Waermedehnung:
        return MakeWaermedehnungPages;
    case CalcModule::StatischeWerte:
        return MakeStatischeWertePages;
    }
    return [] { return ModulePages{}; };
}

bool ModuleOfPosition(const CPosition& p, CalcModule& module) {
    struct Test {
        bool (CPosition::*is)() const;
        CalcModule module;
    };
    static const Test kTests[] = {
        {&CPosition::IsRiegelGlaslast, CalcModule::RiegelGlaslast},
        {&CPosition::IsPfostenFT, CalcModule::PfostenFensterTuer},
        {&CPosition::IsRiegelFT, CalcModule::RiegelFensterTuer},
        {&CPosition::IsPfostenLF, CalcModule::PfostenFassade},
        {&CPosition::IsRiegelLF, CalcModule::RiegelFassade},
        {&CPosition::IsStatischeWerte, CalcModule::StatischeWerte},
        {&CPosition::IsZweifeldtraegerWinsogAnprall, CalcModule::ZweifeldtraegerWind},
        {&CPosition::IsSchraegdach, CalcModule::Schraegdach},
        {&CPosition::IsZweifeldtraegerLF, CalcModule::ZweifeldtraegerDach},
        {&CPosition::IsWaermedehnung, CalcModule::Waermedehnung},
        {&CPosition::IsLamelle, CalcModule::Lamelle},
        {&CPosition::IsArdolit, CalcModule::Ardolit},
    };
    for (const Test& t : kTests) {
        if ((p.*t.is)()) {
            module = t.module;
            return true;
        }
    }
    return false;
}
