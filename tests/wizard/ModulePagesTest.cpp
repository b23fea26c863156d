// Which module's pages each position class gets.
#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"
#include "tests/support/TestEnv.h"
#include "wizard/ModulePages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Gives back a factory instead of an object, so a table row can name a class while nothing is
// allocated until that row is tested. T must be constructible from a wide string and convertible
// to CPosition*.
template <class T> std::function<CPosition*()> Make() {
    return [] { return new T(L"p"); };
}

struct Case {
    const char* name;
    std::function<CPosition*()> make;
    // An empty optional means that ModuleOfPosition must return false; what it then leaves in its
    // output argument is not checked.
    std::optional<CalcModule> module;
};

TEST(ModuleOfPosition, EveryPositionClassGetsItsModulesPagesOrNone) {
    // Declared first and so destroyed last, after the positions made in the loop.
    ScopedTestHome home;
    const Case cases[] = {
        {"glass-load transom", Make<CRiegelGlaslastPosition>(), CalcModule::RiegelGlaslast},
        {"window/door post", Make<CPfostenFTWindsoganprallPosition>(),
         CalcModule::PfostenFensterTuer},
        {"window/door transom", Make<CRiegelFTWindsoganprallPosition>(),
         CalcModule::RiegelFensterTuer},
        {"facade post", Make<CPfostenLFWindsoganprallPosition>(), CalcModule::PfostenFassade},
        {"facade transom", Make<CRiegelLFWindsoganprallPosition>(), CalcModule::RiegelFassade},
        {"static values", Make<CStatischeWertePosition>(), CalcModule::StatischeWerte},
        {"two-span post", Make<CZweifeldtraegerWinsogAnprallPosition>(),
         CalcModule::ZweifeldtraegerWind},
        {"sloped roof", Make<CSchraegdachPosition>(), CalcModule::Schraegdach},
        {"two-span rafter", Make<CZweifeldtraegerLFPosition>(), CalcModule::ZweifeldtraegerDach},
        {"thermal expansion", Make<CWaermedehnungPosition>(), CalcModule::Waermedehnung},
        {"lamella", Make<CLamellePosition>(), CalcModule::Lamelle},
        {"fire-protection door", Make<CArdolitPosition>(), CalcModule::Ardolit},
        {"post under wind pressure", Make<CPfostenWinddruckPosition>(), std::nullopt},
        {"transom under wind pressure", Make<CRiegelWinddruckPosition>(), std::nullopt},
        {"two-span under wind pressure", Make<CZweifeldtraegerWinddruckPosition>(), std::nullopt},
        {"plain position", Make<CPosition>(), std::nullopt},
        {"single-span base", Make<CEinfeldtraegerPosition>(), std::nullopt},
        {"two-span base", Make<CZweifeldtraegerPosition>(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory hands over ownership, so each position is freed at the end of its own pass,
        // through a CPosition pointer.
        std::unique_ptr<CPosition> p(c.make());
        CalcModule m{};
        bool found = ModuleOfPosition(*p, m);
        EXPECT_EQ(found, c.module.has_value());
        // The expectation above does not stop the test, so both sides are checked again before the
        // optional is read. If the lamella row came back as not found, it would fail once there,
        // skip the comparison, and the loop would go on to the fire-protection door.
        if (found && c.module) {
            // Compared as int so that a failure prints two plain numbers.
            EXPECT_EQ(int(m), int(*c.module));
        }
    }
}

} // namespace
