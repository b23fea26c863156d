#pragma once
// The contacts dialog of the menu "?".
#include "platform/ui/Dialog.h"

// The maker's technical support: department, firm, address, contact person and numbers.
class CDlgAnsprechpartner : public CDialog {
public:
    static constexpr UINT kTemplateId = 219;
    explicit CDlgAnsprechpartner(CWnd* parent = nullptr);
};
