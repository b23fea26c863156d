#pragma once
// What the options presenter asks of its dialog window.
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <vector>

namespace kavero {

// The options dialog as seen by its presenter.
struct IViewOptions {
    virtual ~IViewOptions() = default;
    virtual void SetLanguages(const std::vector<CString>& names, int select) = 0;
    virtual void SetFolderText(const CString& text) = 0;
    virtual HWND GetWindowHandle() = 0;
    virtual void CloseOk() = 0;
    virtual void CloseCancel() = 0;
    virtual void CheckMm() = 0;
    virtual void CheckCm() = 0;
    virtual void Release() = 0;
};

} // namespace kavero
