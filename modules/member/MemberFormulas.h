#pragma once
// Rules that the member input pages share, without a window: the governing evaluation and
// the values of the chosen profile.
#include "loads/BerechnungsErgebnis.h"
#include "loads/LoadRecord.h"
#include "platform/Types.h"

#include <functional>

// The first record governs only with a strictly larger required moment of inertia; a tie goes
// to the second (wind suction, or the evaluation without the flag).
bool FirstGoverns(const CBerechnungsErgebnis& first, const CBerechnungsErgebnis& second);

// One load case of a page into its record and load record; false when it was refused (the
// page has said why).
using LoadCaseRun =
    std::function<bool(UINT loadCase, CBerechnungsErgebnis& result, CLoadRecord& loadRecord)>;
// The load case a page reports: the chosen one, or with the automatic choice the governing one
// of wind pressure and wind suction. Both are run, so each shows its own refusal, unless
// stopAtRefusal is set (no suction after a refused pressure). False when a case was refused.
bool RunGoverningLoadCase(UINT chosen, const LoadCaseRun& run, bool stopAtRefusal,
                          CBerechnungsErgebnis& result, CLoadRecord& loadRecord,
                          UINT& reportedCase);

// Stress, total and pane deflection of the chosen profile of section modulus W (cm³) and
// moment of inertia I (cm⁴); paneSpan and L in m (the pane and the span it lies in). False,
// the record unchanged, when W or I is about zero (no profile found).
bool SetChosenProfileValues(CBerechnungsErgebnis& record, double W, double I, double paneSpan,
                            double L);
