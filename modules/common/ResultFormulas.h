#pragma once
// The formulas and texts of the shared result page, without a window.
#include "loads/BerechnungsErgebnis.h"
#include "platform/String.h"
#include "platform/Types.h"

class CPosition;

// Which kind of member a position is, as the result page and its print ask.
struct ResultPositionKind {
    bool windLoaded = false;    // the eight wind-loaded member kinds
    bool roof = false;          // sloped-roof rafter or two-span rafter
    bool sloped = false;        // sloped-roof rafter
    bool post = false;          // not a transom and not a roof member
    bool supportForces = false; // facade post or two-span post
    bool ardolit = false;       // fire-protection door post
};
ResultPositionKind KindOfPosition(const CPosition* position);

// A row of the profile table enters the list when both values reach the required ones; a
// value that is no number never does.
bool IsSufficientProfile(double we, double ie, double requiredW, double requiredI);

// Deflections and stress of a chosen profile, scaled from the values at the required moment
// of inertia (cm, cm, kN/cm²).
struct ProfileValues {
    double deflection = 0.0;
    double paneDeflection = 0.0;
    double stress = 0.0;
};
// The moment the stress is checked with: the larger of the span and the support moment (on a
// two-span member the support moment governs).
double GoverningMoment(const CBerechnungsErgebnis& r);
// k = requiredI / Ix scales both deflections, the stress is the given moment / Wx. False, leaving the
// values as they are, when Wx or Ix is not above 1e-6.
bool RescaleProfileValues(double requiredI, double deflectionAtRequiredI,
                          double paneDeflectionAtRequiredI, double spanMoment, double wx, double ix,
                          ProfileValues& values);

// The pane-edge hint is due above 1.2 cm of pane deflection, except on roofs.
bool NeedsPaneEdgeHint(bool roof, double paneDeflection);
// Appends the line on a line of its own; removes it again with one trailing line break.
void AppendHintLine(CString& hint, const CString& line);
void RemoveHintLine(CString& hint, const CString& line);

// The allowed stress after the stress value: design limits on roofs with the design flag.
CString StressLimitText(bool roofDesign, bool steel);
// The window title and print heading of the load case.
CString LoadCaseText(bool sloped, UINT loadCase, double liveLoadFactor);
// The series text when the search found nothing: empty for series 0.
CString NoProfileText(int serie, bool steelSeries, const CString& seriesName);

// The profile kind that asks for the extra flexural-buckling check.
constexpr double kBucklingProfileKind = 38.0;
