/*
 * Translates the platform browser's result into the presenter's codes; a reported choice with an
 * empty path counts as failed.
 */
#include "app/FolderBrowser.h"

#include "app/PresenterOptions.h"
#include "platform/frame/FolderDialog.h"

int BrowseForFolder(HWND owner, const CString& folder, CString& chosen) {
    switch (BrowseForFolderDialog(owner, CString(), folder, chosen)) {
    case FolderBrowseResult::chosen:
        return chosen.IsEmpty() ? kavero::kBrowseFailed : kavero::kBrowseChosen;
    case FolderBrowseResult::cancelled:
        return kavero::kBrowseCancelled;
    default:
        return kavero::kBrowseFailed;
    }
}
