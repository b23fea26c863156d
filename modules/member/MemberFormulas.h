#pragma once
// Rules that the member input pages share, without a window: the governing evaluation and
// the values of the chosen profile.
#include "loads/BerechnungsErgebnis.h"

// The first record governs only with a strictly larger required moment of inertia; a tie goes
// to the second (wind suction, or the evaluation without the flag).
bool FirstGoverns(const CBerechnungsErgebnis& first, const CBerechnungsErgebnis& second);

// Stress, total and pane deflection of the chosen profile of section modulus W (cm³) and
// moment of inertia I (cm⁴); paneSpan and L in m (the pane and the span it lies in). False,
// the record unchanged, when W or I is about zero (no profile found).
bool SetChosenProfileValues(CBerechnungsErgebnis& record, double W, double I, double paneSpan,
                            double L);
