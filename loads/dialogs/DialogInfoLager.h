#pragma once
// "Auflager": the kinds of supports of a member.
#include "platform/ui/Dialog.h"

// One picture and "OK".
class CDialogInfoLager : public CDialog {
public:
    static constexpr UINT kTemplateId = 308;
    explicit CDialogInfoLager(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
};
