#pragma once
// Result page of the section values.
#include "modules/statprofile/StatProfileFormulas.h"
#include "ui/EavDialog.h"

#include <vector>

// Shows and prints A, Ix, Iy, Sx, Sy, Wx and Wy of the composed section.
class CErgebnisse_4 : public CEavDialog {
public:
    explicit CErgebnisse_4(CWnd* parent = nullptr);

    // Computes the values of the first n rectangles; no rectangle or a zero total area clears
    // the texts.
    void SetInputs(const std::vector<double>& H, const std::vector<double>& B,
                   const std::vector<double>& Ex, const std::vector<double>& Ey, int n);
    const SectionValueTexts& GetTexts() const { return m_texts; }

    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;

private:
    void OnDrucken();

    SectionValueTexts m_texts;
};
