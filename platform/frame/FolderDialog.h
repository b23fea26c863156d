#pragma once
// The folder browser: only file-system folders, a preselected folder and a status line
// showing the selected path.
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

// Outcome of a folder browse.
enum class FolderBrowseResult { chosen, cancelled, failed };

// Runs the browser owned by the window; fills chosen with the folder's path on chosen.
// failed when there is no owner window or the chosen item has no path.
FolderBrowseResult BrowseForFolderDialog(HWND owner, const CString& title,
                                         const CString& preselected, CString& chosen);
