#pragma once
// The folder browser of the options dialog.
#include "app/ViewOptions.h"
#include "platform/String.h"

// Runs the platform's folder browser owned by owner with folder preselected and the
// selected path shown as status text; 0 with the chosen path, 1 when cancelled, 2 when it
// could not run (no owner window, no path for the chosen item).
int BrowseForFolder(HWND owner, const CString& folder, CString& chosen);
