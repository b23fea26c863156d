/*
 * Maps the language id kept by CRegistryManager to display names, codes and resource library
 * names. It holds no copy of the id, so each query asks the registry manager again. Ids other than
 * 1 and 3 give the code DE and an empty library name.
 */
#include "core/LanguageManager.h"

#include "core/Helpers.h"
#include "core/RegistryManager.h"

CLanguageManager& CLanguageManager::Instance() {
    static CLanguageManager inst;
    return inst;
}

int CLanguageManager::GetLanguage() const { return CRegistryManager::Instance().GetLanguage(); }

void CLanguageManager::SetLanguage(int language) {
    CRegistryManager::Instance().SetLanguage(language);
}

std::vector<std::pair<CString, int>> CLanguageManager::GetLanguageList() const {
    return {{CString(LoadResString(61635)), 0},
            {CString(LoadResString(61637)), 1},
            {CString(LoadResString(61638)), 3}};
}

CString CLanguageManager::GetLanguageCode() const {
    switch (GetLanguage()) {
    case 1:
        return L"EN";
    case 3:
        return L"FR";
    default:
        return L"DE";
    }
}

std::string CLanguageManager::GetResourceDllName() const {
    switch (GetLanguage()) {
    case 1:
        return "KaveroENU.dll";
    case 3:
        return "KaveroFRA.dll";
    default:
        return "";
    }
}
