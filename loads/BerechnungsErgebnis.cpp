/*
 * Stores the results of one load case unchanged, without calculating or checking them.
 */
#include "loads/BerechnungsErgebnis.h"

// Fourteen neighbouring parameters are doubles, so two swapped arguments compile without an error;
// compare calls with the declaration one by one. requiredI stands after the text here, although
// its field comes before it. The initialisers follow the field order, which is the order C++
// initialises in.
CBerechnungsErgebnis::CBerechnungsErgebnis(
    double velocityPressure_, double groundSnowLoad_, double deflectionAtRequiredI_,
    double paneDeflectionAtRequiredI_, double spanMoment_, double supportMoment_, double requiredW_,
    double deflection_, double paneDeflection_, double stress_, double paneDeflectionLimit_,
    double supportForceLower_, double supportForceMiddle_, double supportForceUpper_,
    const std::wstring& text_, double requiredI_, uint32_t spare1_, uint32_t spare2_)
    : velocityPressure(velocityPressure_), groundSnowLoad(groundSnowLoad_),
      deflectionAtRequiredI(deflectionAtRequiredI_),
      paneDeflectionAtRequiredI(paneDeflectionAtRequiredI_), spanMoment(spanMoment_),
      supportMoment(supportMoment_), requiredW(requiredW_), deflection(deflection_),
      paneDeflection(paneDeflection_), stress(stress_), paneDeflectionLimit(paneDeflectionLimit_),
      supportForceLower(supportForceLower_), supportForceMiddle(supportForceMiddle_),
      supportForceUpper(supportForceUpper_), requiredI(requiredI_), text(text_), spare1(spare1_),
      spare2(spare2_) {}
