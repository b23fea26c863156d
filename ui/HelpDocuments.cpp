/*
 * Builds the path of the help PDF from the infos folder and the language code and opens it through
 * the shell, while the info PDF is left to OpenInfoDocument.
 */
#include "ui/HelpDocuments.h"

#include "core/InfoDocuments.h"
#include "core/LanguageManager.h"
#include "core/PathManager.h"
#include "platform/Shell.h"
#include "platform/System.h"

bool OpenHelpDocument(CString* shown) {
    const CString path = pm::CPathManager::GetInstance().GetInfosDir() + L"KaveroHelp" +
                         CLanguageManager::Instance().GetLanguageCode() + L".pdf";
    // Handed out before the file check, so the caller has the path even on false.
    if (shown)
        *shown = path;
    if (!FileExists(path))
        return false;
    return ShellOpenDocument(path);
}

void OpenInfoPdf() {
    OpenInfoDocument(L"infobkbdk", false);
}
