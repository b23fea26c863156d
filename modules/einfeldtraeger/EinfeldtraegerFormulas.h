#pragma once
// The single-span page's own rule without a window: the hint for photovoltaic modules.
#include "loads/LoadRecord.h"

// The hint of photovoltaic modules in the facade.
constexpr unsigned IDS_PV_HINT = 61641;

// A governing wind load of 2.48 kN/m² or more asks for the photovoltaic hint.
bool NeedsPvHint(const CLoadRecord& loadRecord);
