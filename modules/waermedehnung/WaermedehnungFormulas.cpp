/*
 * Computes how much a bar grows or shrinks with temperature and formats the values for display,
 * converting lengths from centimetres only in the text step.
 */
#include "modules/waermedehnung/WaermedehnungFormulas.h"

#include "core/MassManager.h"

ThermalExpansion ComputeThermalExpansion(double alpha, double L0, double deltaT) {
    ThermalExpansion r;
    // A negative deltaT gives a shortening: alpha 0.00001, L0 300 and deltaT -20 yield deltaL
    // -0.06 and total 299.94.
    r.deltaL = alpha * L0 * deltaT;
    r.total = r.deltaL + L0;
    return r;
}

ThermalExpansionTexts FormatThermalExpansion(double L0, double alpha, double deltaT, double deltaL,
                                             double total) {
    const CMassManager& unit = CMassManager::Instance();
    const CString suffix = CString(L" ") + unit.GetUnitText();
    auto length = [&](double cm) {
        CString s;
        s.Format(L" %.2f", unit.FromCentimetres(cm));
        return s + suffix;
    };
    ThermalExpansionTexts t;
    t.stablaenge = length(L0);
    t.dehnzahl.Format(L" %.2e mm/(mm*K)", alpha);
    t.temperaturspanne.Format(L" %.2f K", deltaT);
    t.gesamtlaenge = length(total);
    t.laengenaenderung = length(deltaL);
    return t;
}
