#pragma once
// "Definitionen": the building dimensions in plan and elevation.
#include "platform/ui/Dialog.h"

// One picture and "OK".
class CDialogInfo2 : public CDialog {
public:
    static constexpr UINT kTemplateId = 314;
    explicit CDialogInfo2(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
};
