/*
 * Works out the figures and wording of the result page as free functions that keep no state. The
 * position's kind is reduced to flags, a table row is tested against the required section values,
 * and a chosen profile's deflections and stress are scaled from the values at the required moment
 * of inertia. The hint functions edit the text passed to them; the others return wording built
 * from string resources and literals.
 */
#include "modules/common/ResultFormulas.h"

#include "core/Helpers.h"
#include "project/Position.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned IDS_LASTFALL1 = 32819;
constexpr unsigned IDS_LASTFALL2 = 33567;
constexpr unsigned IDS_LASTFALL3 = 33584;
constexpr unsigned IDS_DACH_LASTFALL1 = 61555;
constexpr unsigned IDS_DACH_LASTFALL2 = 61557;
constexpr unsigned IDS_KEIN_PROFIL = 33566;
constexpr unsigned IDS_STAHL_WAEHLEN = 61593;

// Above this pane deflection (cm, the single-precision 1.2) the glass supplier must agree.
constexpr double kPaneEdgeLimit = 1.2000000476837158;

} // namespace

// A null position leaves all flags false, post included. roof has to be set before windLoaded and
// post, which both read it. post is found by exclusion: a position that matches none of the
// transom and roof tests counts as one.
ResultPositionKind KindOfPosition(const CPosition* p) {
    ResultPositionKind k;
    if (!p)
        return k;
    k.roof = p->IsSchraegdach() || p->IsZweifeldtraegerLF();
    k.sloped = p->IsSchraegdach();
    k.windLoaded = p->IsPfostenFT() || p->IsRiegelFT() || p->IsPfostenLF() || p->IsRiegelLF() ||
                   p->IsZweifeldtraegerWinddruck() || p->IsZweifeldtraegerWinsogAnprall() || k.roof;
    k.post = !(p->IsRiegelFT() || p->IsRiegelLF() || k.roof);
    k.supportForces = p->IsPfostenLF() || p->IsZweifeldtraegerWinsogAnprall();
    k.ardolit = p->IsArdolit();
    return k;
}

// Both bounds are inclusive, and a surplus in one value does not make up for the other: W 50
// against 20 still fails with I 99 against 100.
bool IsSufficientProfile(double we, double ie, double requiredW, double requiredI) {
    return we >= requiredW && ie >= requiredI;
}

// Compares magnitudes because the two moments can differ in sign: 3.2 and -4.5 give 4.5.
double GoverningMoment(const CBerechnungsErgebnis& r) {
    return std::max(std::fabs(r.spanMoment), std::fabs(r.supportMoment));
}

bool RescaleProfileValues(double requiredI, double deflectionAtRequiredI,
                          double paneDeflectionAtRequiredI, double spanMoment, double wx, double ix,
                          ProfileValues& values) {
    // The negated form also sends a NaN in wx or ix into the false return, ahead of the divisions.
    if (!(wx > 1e-6 && ix > 1e-6))
        return false;
    // Deflection is inversely proportional to the moment of inertia: required 100 and ix 125 give
    // k = 0.8, so 1.0 cm becomes 0.8 cm.
    const double k = requiredI / ix;
    values.deflection = k * deflectionAtRequiredI;
    values.paneDeflection = k * paneDeflectionAtRequiredI;
    // The moment must be in kN·cm to give kN/cm². Its sign carries over into the stress.
    values.stress = spanMoment / wx;
    return true;
}

bool NeedsPaneEdgeHint(bool roof, double paneDeflection) {
    return !roof && paneDeflection > kPaneEdgeLimit;
}

void AppendHintLine(CString& hint, const CString& line) {
    // A break goes in only between lines, so an empty hint or one already ending in a break gets
    // no blank line.
    if (!hint.IsEmpty() && hint.Right(1) != L"\n")
        hint += L"\n";
    hint += line;
}

void RemoveHintLine(CString& hint, const CString& line) {
    hint.Replace(line.GetString(), L"");
    // Taking B out of the lines A and B leaves A with a dangling break, which is cut here so that
    // the next append starts clean.
    if (hint.Right(1) == L"\n")
        hint = hint.Left(hint.GetLength() - 1);
}

// The figures repeat those returned by RoofAllowedStress; a changed limit has to be changed in
// both places.
CString StressLimitText(bool roofDesign, bool steel) {
    if (roofDesign)
        return steel ? L" kN/cm² < 21 kN/cm²" : L" kN/cm² < 13.6 kN/cm²";
    return steel ? L" kN/cm² < 14 kN/cm²" : L" kN/cm² < 8.8 kN/cm²";
}

CString LoadCaseText(bool sloped, UINT loadCase, double liveLoadFactor) {
    // On sloped roofs each case other than 1 takes the second text; the empty default below
    // applies only to the other members.
    if (sloped)
        return CString(LoadResString(loadCase == 1 ? IDS_DACH_LASTFALL1 : IDS_DACH_LASTFALL2));
    switch (loadCase) {
    case 1:
        return CString(LoadResString(IDS_LASTFALL1));
    case 2:
        return CString(LoadResString(IDS_LASTFALL2));
    case 3: {
        CString factor;
        factor.Format(L" - %.1f kN/m", liveLoadFactor);
        return CString(LoadResString(IDS_LASTFALL3)) + factor;
    }
    default:
        return CString();
    }
}

CString NoProfileText(int serie, bool steelSeries, const CString& seriesName) {
    // Tested before the steel flag, so series 0 stays without text even when that flag is set.
    if (serie == 0)
        return CString();
    if (steelSeries)
        return CString(LoadResString(IDS_STAHL_WAEHLEN));
    return CString(LoadResString(IDS_KEIN_PROFIL)) + L" " + seriesName + L" !";
}
