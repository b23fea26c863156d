// The length change of a bar and the texts of the result page in both display units.
#include "core/MassManager.h"
#include "modules/waermedehnung/WaermedehnungFormulas.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

// Takes a table of bars through ComputeThermalExpansion and hands its results to
// FormatThermalExpansion, with the display unit set in the shared CMassManager for each row.
// Lengths stay in centimetres as numbers in both modes; the unit acts on the texts, so 500 reads
// 500.00 cm or 5000.00 mm.
TEST(ThermalExpansion, LengthChangeAndTextsInCentimetresAndMillimetres) {
    SetDecimalSeparator(L'.');
    struct Case {
        int mode;
        double alpha, L0, dT;
        const wchar_t *stab, *span, *coefficient, *change, *total;
    } cases[] = {
        // 2e-5 * 500 cm * 40 K = 0.4 cm.
        {0, 2e-5, 500.0, 40.0, L" 500.00 cm", L" 40.00 K", L" 2.00e-05 mm/(mm*K)", L" 0.40 cm",
         L" 500.40 cm"},
        {1, 2e-5, 500.0, 40.0, L" 5000.00 mm", L" 40.00 K", L" 2.00e-05 mm/(mm*K)", L" 4.00 mm",
         L" 5004.00 mm"},
        // Cooling shortens the bar.
        {0, 2.3e-5, 600.0, -20.0, L" 600.00 cm", L" -20.00 K", L" 2.30e-05 mm/(mm*K)", L" -0.28 cm",
         L" 599.72 cm"},
        // No coefficient (no material): no change.
        {1, 0.0, 250.0, 35.0, L" 2500.00 mm", L" 35.00 K", L" 0.00e+00 mm/(mm*K)", L" 0.00 mm",
         L" 2500.00 mm"},
    };
    CMassManager& unit = CMassManager::Instance();
    const int before = unit.mode;
    for (const Case& c : cases) {
        unit.mode = c.mode;
        const ThermalExpansion r = ComputeThermalExpansion(c.alpha, c.L0, c.dT);
        EXPECT_DOUBLE_EQ(r.deltaL, c.alpha * c.L0 * c.dT);
        EXPECT_DOUBLE_EQ(r.total, c.L0 + r.deltaL);
        const ThermalExpansionTexts t =
            FormatThermalExpansion(c.L0, c.alpha, c.dT, r.deltaL, r.total);
        EXPECT_EQ(t.stablaenge, c.stab);
        EXPECT_EQ(t.temperaturspanne, c.span);
        EXPECT_EQ(t.dehnzahl, c.coefficient);
        EXPECT_EQ(t.laengenaenderung, c.change);
        // The total is rounded from the full sum, not from the rounded change: 600 - 0.276 =
        // 599.724 gives 599.72.
        EXPECT_EQ(t.gesamtlaenge, c.total);
    }
    // A failed EXPECT does not leave the test, so the unit is put back even when a row is wrong.
    unit.mode = before;
}
