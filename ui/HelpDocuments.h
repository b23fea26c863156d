#pragma once
// The help documents of the program folder's "infos" folder.
#include "platform/String.h"

// Opens "KaveroHelp" + language code + ".pdf"; false when it is missing or the desktop
// could not open it. path (when given) is the document's path.
bool OpenHelpDocument(CString* path = nullptr);
// Opens the "infobkbdk*.pdf" of the program's language (topic of the single-span input
// pages); nothing when there is none, a message when no program shows it.
void OpenInfoPdf();
