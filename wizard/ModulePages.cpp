/*
 * Keeps one page builder per calculation module and finds the module that fits a position.
 * Registered builders are handed out as copies, and ModuleOfPosition gives the module under which
 * a caller looks up its builder.
 */
#include "wizard/ModulePages.h"

#include "project/Position.h"

#include <array>
#include <utility>

namespace {

std::array<ModulePageBuilder, kCalcModuleCount>& Builders() {
    // Made on first use, so registering works even from another file's static initialisers.
    static std::array<ModulePageBuilder, kCalcModuleCount> builders;
    return builders;
}

} // namespace

void SetDefaultModulePageBuilder(CalcModule module, ModulePageBuilder builder) {
    Builders()[size_t(module)] = std::move(builder);
}

ModulePageBuilder DefaultModulePageBuilder(CalcModule module) {
    if (const ModulePageBuilder& build = Builders()[size_t(module)])
        return build;
    // Callers can invoke the result without testing it; it yields three null pages.
    return [] { return ModulePages{}; };
}

bool ModuleOfPosition(const CPosition& p, CalcModule& module) {
    struct Test {
        bool (CPosition::*is)() const;
        CalcModule module;
    };
    // The first true test wins, so the order decides for a position that passes several: one that
    // is both IsRiegelGlaslast and IsRiegelLF gets RiegelGlaslast. With no match, module keeps its
    // old value.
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
