// Program entry.
#include "core/Helpers.h"
#include "core/LanguageManager.h"
#include "core/Locals.h"
#include "core/PathManager.h"
#include "platform/Encoding.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

#include <cstdio>

int main() {
    InitDecimalSeparatorFromEnvironment();
    std::string dll = CLanguageManager::Instance().GetResourceDllName();
    if (!dll.empty() && !LoadResourceLibrary(pm::CPathManager::GetInstance().GetProgramDir() +
                                             CString(dll.c_str())))
        AfxMessageBox(L"the ressource container for the selected language was not found!");
    locals::CLocals::Instance().SetDefaultLanguage(L"DE");
    locals::CLocals::Instance().SetLanguage(CLanguageManager::Instance().GetLanguageCode().str());
    std::printf("%s\n", WideToUtf8(LoadResString(57344)).c_str());
    std::printf("program folder: %s\n",
                WideToUtf8(pm::CPathManager::GetInstance().GetProgramDir().str()).c_str());
    std::printf("user-data folder: %s\n",
                WideToUtf8(pm::CPathManager::GetInstance().GetUserDataDir().str()).c_str());
    return 0;
}
