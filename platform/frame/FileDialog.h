#pragma once
// The open-file dialog: a proposed name, a default extension and a filter in the form
// "Text|*.ext|Text|*.*||".
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

// The dialog's template id and the ids of its name field and buttons (for the scripted user).
constexpr UINT kFileOpenDialogId = 1536;
constexpr int kFileNameEditId = 1152;

// Runs the dialog owned by the window (or by none); true with the chosen file's path. A name
// without an extension gets the default one.
bool RunFileOpenDialog(HWND owner, const CString& title, const CString& defaultExt,
                       const CString& fileName, const CString& filter, CString& path);
