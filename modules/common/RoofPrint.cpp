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

int RoofValueColumn(CDC* dc, int x, std::initializer_list<CString> labels) {
    dc->SelectObject(GetPrintFontNormal());
    int widest = 0;
    for (const CString& label : labels)
        widest = std::max(widest, int(dc->GetTextExtent(label).cx));
    return x + widest + int(dc->GetTextExtent(CString(L"Xg")).cx);
}

void PrintRoofLoadColumn(CDC* dc, int x, int y0, int h, const CDachLastModell& model, double g,
                         double factor, double fGes) {
    auto row = [&](double k) { return static_cast<int>(y0 + k * h); };
    const CMassManager& mass = CMassManager::Instance();
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x, row(0), Res(IDS_BELASTUNG));
    // Three groups, so the long wind labels do not push the snow text off the sheet.
    int column = RoofValueColumn(dc, x, {Res(IDS_EIGENGEWICHT), Res(IDS_SCHNEELAST)});
    PrintValueLine(dc, x, row(1.5), column, Res(IDS_EIGENGEWICHT), g, L" kN/m²");
    const bool lowland = IsLowlandFactor(model.GetTiefebeneFaktor());
    const CString zone = model.GetSchneelastzonenText();
    const double sk = model.GetSchneelastBoden();
    if (!zone.IsEmpty()) {
        CString text;
        text.Format(L"%.2f kN/m²", sk);
        text += L" - " + zone;
        if (lowland)
            text += L"*";
        PrintLabelValue(dc, x, row(2.5), column, Res(IDS_SCHNEELAST), text);
    } else {
        PrintValueLine(dc, x, row(2.5), column, Res(IDS_SCHNEELAST), sk, L" kN/m²");
    }
    column = RoofValueColumn(dc, x,
                             {Res(IDS_EINBAUHOEHE), Res(IDS_GESCHWINDIGKEITSDRUCK),
                              Res(IDS_WINDZONE), Res(IDS_GELAENDEPROFIL)});
    PrintLabelValue(dc, x, row(3.5), column, Res(IDS_EINBAUHOEHE), model.GetHeightText());
    PrintValueLine(dc, x, row(4.5), column, Res(IDS_GESCHWINDIGKEITSDRUCK),
                   model.GetVelocityPressure(), L" kN/m²");
    PrintLabelValue(dc, x, row(5.5), column, Res(IDS_WINDZONE), model.GetWindZoneText());
    PrintLabelValue(dc, x, row(6.5), column, Res(IDS_GELAENDEPROFIL), model.GetTerrainText());
    column = RoofValueColumn(dc, x, {Res(IDS_FAKTOR), Res(IDS_FGES)});
    PrintValueLine(dc, x, row(8.5), column, Res(IDS_FAKTOR), factor, L"");
    PrintValueLine(dc, x, row(9.5), column, Res(IDS_FGES), mass.FromCentimetres(fGes),
                   mass.GetUnitText());
    if (lowland) {
        dc->SelectObject(GetPrintFontNormal());
        dc->TextOut(x, row(13), L"*" + Res(IDS_TIEFEBENE));
    }
}
