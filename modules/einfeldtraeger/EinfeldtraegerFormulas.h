#pragma once
// The rules of the single-span page that need no window: the governing evaluation, the values
// of the chosen profile and the hint for photovoltaic modules.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"

// The hint of photovoltaic modules in the facade.
constexpr unsigned IDS_PV_HINT = 61641;

// The first record governs only with a strictly larger required moment of inertia; a tie goes
// to the second (wind suction, or the evaluation without the flag).
bool FirstGoverns(const CBerechnungsErgebnis& first, const CBerechnungsErgebnis& second);

// Stress, total and pane deflection of the chosen profile of section modulus W (cm³) and
// moment of inertia I (cm⁴); paneSpan and L in m (the pane length of a post, the span of a
// transom). False, the record unchanged, when W or I is about zero (no profile found).
bool SetChosenProfileValues(CBerechnungsErgebnis& record, double W, double I, double paneSpan,
                            double L);

// A governing wind load of 2.48 kN/m² or more asks for the photovoltaic hint.
bool NeedsPvHint(const CLoadRecord& loadRecord);
