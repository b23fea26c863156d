/*
 * Reads and writes the program's settings as registry values under one key, whose path is chosen
 * by edition at construction. Getters query the registry at each call and turn missing or
 * unsuitable values into a fixed default, so callers need no error handling. Setters pass through
 * WriteValue, which writes for the current user only and returns the registry's result code. The
 * only state that changes during the run is the flag that limits the failure message.
 */
#include "core/RegistryManager.h"

#include "core/Helpers.h"
#include "core/Variante.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

#include <vector>

namespace {
constexpr unsigned kIdSettingsNotSaved = 74004;
} // namespace

CRegistryManager& CRegistryManager::Instance() {
    static CRegistryManager inst(CVariante::Instance().IsBrevan());
    return inst;
}

CRegistryManager::CRegistryManager(bool brevan)
    : m_brevan(brevan), m_key(brevan ? L"SOFTWARE\\brevan\\Kavero" : L"SOFTWARE\\Orvela\\Kavero") {}

// On failure value keeps what the caller put there. The stored type is not compared with anything;
// only the size limits what is accepted.
bool CRegistryManager::ReadNumber(bool machine, const wchar_t* name, DWORD& value,
                                  DWORD& size) const {
    HKEY key = nullptr;
    if (RegOpenKeyEx(machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, m_key, &key) !=
        ERROR_SUCCESS)
        return false;
    BYTE data[4] = {0, 0, 0, 0};
    size = sizeof(data);
    DWORD type = 0;
    LONG r = RegQueryValueEx(key, name, &type, data, &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS)
        return false;
    // Joins the bytes lowest first: 2, 1, 0, 0 gives 258. A shorter value leaves the upper bytes
    // zero. The cast keeps the top byte from being shifted into a sign bit.
    value = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
    return true;
}

LONG CRegistryManager::WriteValue(const wchar_t* name, DWORD type, const void* data, DWORD size,
                                  bool report) {
    HKEY key = nullptr;
    // Creates the key if it does not exist yet, so the first setting ever written needs no
    // preparation.
    LONG r = RegCreateKeyEx(HKEY_CURRENT_USER, m_key, &key);
    if (r == ERROR_SUCCESS) {
        r = RegSetValueEx(key, name, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
    // Once a run: the file stays as it is, and so will every later setting.
    if (r != ERROR_SUCCESS && report && !m_bWriteFailureReported) {
        // Set before the box opens, so another write that fails while it is showing does not open
        // a second one.
        m_bWriteFailureReported = true;
        AfxMessageBox(
            LoadResStringFormat(kIdSettingsNotSaved, RegistryFilePath(false).str()).c_str(),
            MB_OK | MB_ICONSTOP);
    }
    return r;
}

int CRegistryManager::GetLanguage() const {
    DWORD v = 0, size = 0;
    // The user's own choice wins; the machine-wide value serves only when the user has none.
    if (!ReadNumber(false, L"language", v, size) && !ReadNumber(true, L"language", v, size))
        return 0;
    // Only the low byte counts, and only 0, 1 and 3 are accepted: a stored 2 gives 0.
    int lang = static_cast<int>(v & 0xFF);
    return (lang == 0 || lang == 1 || lang == 3) ? lang : 0;
}

LONG CRegistryManager::SetLanguage(int language) {
    DWORD v = static_cast<DWORD>(language);
    return WriteValue(L"language", REG_DWORD, &v, 4);
}

int CRegistryManager::GetArea() const {
    DWORD v = 0, size = 0;
    if (!ReadNumber(false, L"area", v, size))
        return 0;
    // Only Germany, Great Britain and the Netherlands have load rules.
    int area = static_cast<int>(v & 0xFF);
    // The mask rules out negative numbers, so an upper bound is enough: 2 stays 2, while 7 becomes
    // 0.
    return area <= 2 ? area : 0;
}

LONG CRegistryManager::SetArea(int area) {
    DWORD v = static_cast<DWORD>(area);
    return WriteValue(L"area", REG_DWORD, &v, 4);
}

bool CRegistryManager::GetUseCm() const {
    DWORD v = 0, size = 0;
    // With nothing stored, centimetres are the default.
    if (!ReadNumber(false, L"use_cm", v, size))
        return true;
    return (v & 0xFF) != 0;
}

LONG CRegistryManager::SetUseCm(bool useCm) {
    DWORD v = useCm ? 1 : 0;
    // Written at program end, when no message can be shown any more.
    return WriteValue(L"use_cm", REG_DWORD, &v, 4, false);
}

CString CRegistryManager::GetDataRoot() const {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, m_key, &key) != ERROR_SUCCESS)
        return CString();
    // Room for 260 characters including the terminator.
    std::vector<BYTE> data(260 * 2, 0);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    LONG r = RegQueryValueEx(key, L"data_root", &type, data.data(), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS)
        return CString();
    // The query has set size to the bytes really read, so the unused rest of the buffer is not
    // converted. Cutting at the first null accepts text with or without a terminator.
    std::wstring s = Utf16LEToWide(data.data(), size);
    return CString(s.substr(0, s.find(L'\0')));
}

LONG CRegistryManager::SetDataRoot(const CString& root) {
    std::vector<uint8_t> bytes = WideToUtf16LE(root.str());
    return WriteValue(L"data_root", REG_SZ, bytes.data(), static_cast<DWORD>(bytes.size()));
}

bool CRegistryManager::GetFaktor200() const {
    DWORD v = 0, size = 0;
    if (!ReadNumber(false, L"Faktor200", v, size))
        return false;
    return (v & 0xFF) != 0;
}

LONG CRegistryManager::SetFaktor200(int on) {
    DWORD v = static_cast<DWORD>(on);
    return WriteValue(L"Faktor200", REG_DWORD, &v, 4);
}

bool CRegistryManager::GetShowOrvelaProfiles() const {
    // Outside the Brevan edition the answer is fixed and the registry is not asked; within it, the
    // profiles stay hidden until a non-zero value is stored.
    if (!m_brevan)
        return true;
    DWORD v = 0, size = 0;
    if (!ReadNumber(false, L"ShowOrvelaProfiles", v, size))
        return false;
    return (v & 0xFF) != 0;
}
