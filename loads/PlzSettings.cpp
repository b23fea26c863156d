#include "loads/PlzSettings.h"

#include "core/RegistryManager.h"
#include "platform/Encoding.h"
#include "platform/Registry.h"

#include <vector>

namespace {

// The delivered archive data/kavero.data is encrypted with this password (data/CMakeLists.txt).
constexpr const char* kDeliveredPassword = "wsbz";
constexpr const wchar_t* kDefaultMap = L"https://www.openstreetmap.org/";

// A text value of the program's key; false when it is missing or empty.
bool ReadText(const wchar_t* name, std::wstring& value) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, CRegistryManager::Instance().GetKeyPath(), &key) !=
        ERROR_SUCCESS)
        return false;
    std::vector<BYTE> data(1024, 0);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    const LONG r = RegQueryValueEx(key, name, &type, data.data(), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_SZ)
        return false;
    std::wstring s = Utf16LEToWide(data.data(), size);
    value = s.substr(0, s.find(L'\0'));
    return !value.empty();
}

} // namespace

std::string GetPlzArchivePassword() {
    std::wstring value;
    return ReadText(L"plz_password", value) ? WideToUtf8(value) : kDeliveredPassword;
}

CString GetPlzMapAddress() {
    std::wstring value;
    return ReadText(L"plz_map_url", value) ? CString(value) : CString(kDefaultMap);
}
