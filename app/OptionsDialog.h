#pragma once
// The options dialog as the main frame sees it: created, shown once and released.
#include "core/ObjectBase.h"

namespace kavero {

// An options dialog that can be shown and released.
struct IOptionsDialog : IObjectBase {
    virtual bool Show() = 0;
    virtual void Release() = 0;
};

// Builds presenter and view for one showing of the dialog.
class COptionsDialog : public IOptionsDialog {
public:
    bool Show() override;
    void Release() override;
};

} // namespace kavero

// A new options dialog on the heap; the caller releases it.
kavero::IOptionsDialog* CreateOptionsDialog();
