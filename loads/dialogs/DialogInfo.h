#pragma once
// "Wind am Gebäude": wind pressure and suction on a building and the dimensions asked for.
#include "platform/ui/Dialog.h"

// Two pictures and their legend; "OK" ends it, "?" does nothing.
class CDialogInfo : public CDialog {
public:
    static constexpr UINT kTemplateId = 304;
    explicit CDialogInfo(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
};
