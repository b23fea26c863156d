#pragma once
// The deflection page of German load data.
#include "modules/common/DialogDuchbiegung.h"

constexpr UINT IDD_DURCHBIEGUNG_DE = 349;

// The German deflection page; the input page may give its check box another text.
class CDialogDuchbiegungDE : public CDialogDuchbiegung {
public:
    explicit CDialogDuchbiegungDE(CWnd* parent = nullptr);
    void SetCheckText(const CString& text) override;
};
