#include "app/FolderBrowser.h"

#include "app/PresenterOptions.h"

int BrowseForFolder(HWND owner, const CString& folder, CString& chosen) {
    (void)folder;
    (void)chosen;
    if (!owner)
        return kavero::kBrowseFailed;
    return kavero::kBrowseFailed;
}
