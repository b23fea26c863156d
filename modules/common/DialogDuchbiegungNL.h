#pragma once
// The deflection page of Dutch load data.
#include "modules/common/DialogDuchbiegung.h"

constexpr UINT IDD_DURCHBIEGUNG_NL = 350;

// The Dutch deflection page: the pane limit follows the pane, L/200 and at most 1.5 cm.
class CDialogDuchbiegungNL : public CDialogDuchbiegung {
public:
    explicit CDialogDuchbiegungNL(CWnd* parent = nullptr);
    void SetPaneSpan(double paneDimension) override;
};
