#pragma once
// Languages of the user interface, their codes and resource libraries.
#include "platform/String.h"

#include <string>
#include <utility>
#include <vector>

class CLanguageManager {
public:
    static CLanguageManager& Instance();
    int GetLanguage() const;
    void SetLanguage(int language);
    // (display name, language id): German 0, English 1, French 3.
    std::vector<std::pair<CString, int>> GetLanguageList() const;
    CString GetLanguageCode() const;
    std::string GetResourceDllName() const;
};
