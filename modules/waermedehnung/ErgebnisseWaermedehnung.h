#pragma once
// Result page of the thermal expansion.
#include "modules/waermedehnung/WaermedehnungFormulas.h"
#include "ui/EavDialog.h"

// Shows and prints the length change and the total length of the bar.
class CErgebnisseWaermedehnung : public CEavDialog {
public:
    explicit CErgebnisseWaermedehnung(CWnd* parent = nullptr);

    // Lengths in cm, α in mm/(mm·K), ΔT in K.
    void SetInputs(double L0, double alpha, double deltaT, double deltaL, double total);
    const ThermalExpansionTexts& GetTexts() const { return m_texts; }

    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;

private:
    void OnDrucken();

    ThermalExpansionTexts m_texts;
};
