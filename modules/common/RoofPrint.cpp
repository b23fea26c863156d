/*
 * Prints the loads column of a roof sheet from top to bottom: heading, snow, wind and deflection
 * groups, and a footnote when the lowland factor is in force. Rows have nominal places in
 * multiples of the row height. Each group reports the bottom it reached, and the next one moves
 * down if that runs into its nominal start.
 */
#include "modules/common/RoofPrint.h"

#include "core/Helpers.h"
#include "core/MassManager.h"
#include "modules/common/DachLastModell.h"
#include "modules/common/RoofFormulas.h"
#include "platform/ui/DC.h"
#include "ui/PrintLines.h"

#include <algorithm>

namespace {

constexpr unsigned IDS_BELASTUNG = 33545;
constexpr unsigned IDS_EIGENGEWICHT = 33546;
constexpr unsigned IDS_SCHNEELAST = 33547;
constexpr unsigned IDS_TIEFEBENE = 61549;
constexpr unsigned IDS_EINBAUHOEHE = 33498;
constexpr unsigned IDS_GESCHWINDIGKEITSDRUCK = 33499;
constexpr unsigned IDS_WINDZONE = 61532;
constexpr unsigned IDS_GELAENDEPROFIL = 61533;
constexpr unsigned IDS_FAKTOR = 33502;
constexpr unsigned IDS_FGES = 33503;

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

} // namespace

int PrintRoofLoadColumn(CDC* dc, int x, int right, int y0, int h, const CDachLastModell& model,
                        double g, double factor, double fGes) {
    auto row = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& mass = CMassManager::Instance();
    // The previous font is not put back at the end, so the caller has to select its own for later
    // text.
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x, row(0), Res(IDS_BELASTUNG));
    // Three groups, so the long wind labels do not push the snow text off the sheet.
    CPrintGroup snow(dc, x, right);
    snow.Value(row(1.5), Res(IDS_EIGENGEWICHT), g, L" kN/m²");
    const bool lowland = IsLowlandFactor(model.GetTiefebeneFaktor());
    const CString zone = model.GetSchneelastzonenText();
    const double sk = model.GetSchneelastBoden();
    if (!zone.IsEmpty()) {
        CString text;
        text.Format(L"%.2f kN/m²", sk);
        text += L" - " + zone;
        // The asterisk points to the footnote printed last.
        if (lowland)
            text += L"*";
        snow.Text(row(2.5), Res(IDS_SCHNEELAST), text);
    } else {
        snow.Value(row(2.5), Res(IDS_SCHNEELAST), sk, L" kN/m²");
    }
    // Has to run before the shift is worked out, since below reads bottom by reference. With y0 =
    // 0, h = 20 and bottom = 90 the wind group, due at 70, moves down by 20; with bottom = 60 it
    // stays.
    int bottom = snow.Print();
    // Each group starts below what the one above it took.
    auto below = [&](double k, int gap) { return std::max(0, bottom + gap - row(k)); };
    CPrintGroup wind(dc, x, right);
    int shift = below(3.5, 0);
    wind.Text(row(3.5) + shift, Res(IDS_EINBAUHOEHE), model.GetHeightText());
    wind.Value(row(4.5) + shift, Res(IDS_GESCHWINDIGKEITSDRUCK), model.GetVelocityPressure(),
               L" kN/m²");
    wind.Text(row(5.5) + shift, Res(IDS_WINDZONE), model.GetWindZoneText());
    wind.Text(row(6.5) + shift, Res(IDS_GELAENDEPROFIL), model.GetTerrainText());
    bottom = wind.Print();
    CPrintGroup deflection(dc, x, right);
    // The gap of h keeps one row height free above this group: bottom 180 against a nominal 170
    // gives a shift of 30, so it starts at 200.
    shift = below(8.5, h);
    deflection.Value(row(8.5) + shift, Res(IDS_FAKTOR), factor, L"");
    // Number and unit text come from the same manager, so they stay matched when the user's unit
    // changes.
    deflection.Value(row(9.5) + shift, Res(IDS_FGES), mass.FromCentimetres(fGes),
                     mass.GetUnitText());
    bottom = deflection.Print();
    // The footnote starts at row 13 or, if the groups ran longer, one row height below them.
    if (lowland) {
        dc->SelectObject(GetPrintFontNormal());
        bottom =
            PrintWrapped(dc, x, std::max(row(13), bottom + h), right, L"*" + Res(IDS_TIEFEBENE));
    }
    return bottom;
}
