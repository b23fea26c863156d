/*
 * Keeps registry-like keys and values in one text file per root. A handle holds just a root flag
 * and a path, so every open, query or change loads the whole file into a Store, works on that copy
 * and, if it changed something, writes the whole file back. Key paths and value names are lowered
 * on the way in, which makes lookups ignore case. Lines that Load cannot parse travel through the
 * Store and come out again in Save, so a change to one value does not lose them.
 */
#include "platform/Registry.h"

#include "platform/Encoding.h"
#include "platform/SafeWrite.h"
#include "platform/System.h"

#include <map>
#include <vector>

// Store file: lines "[key path]" and "name=type:hexbytes" (name escaped as hex UTF-8).
struct RegKeyHandle {
    // Picks which of the two store files the handle works on.
    bool machine = false;
    // Marks the two static handles below: RegCloseKey must not delete them, and values cannot be
    // set or deleted through them.
    bool root = false;
    // Already in the form Join makes: lower case, backslashes between parts, none at the end;
    // empty for a root.
    std::wstring path;
};

namespace {

struct Value {
    DWORD type = REG_NONE;
    std::vector<uint8_t> data;
};
// A key's values, and the lines after it that could not be read, written back as they were.
struct Key : std::map<std::wstring, Value> {
    std::vector<std::string> unread;
};
// Keyed by the full path, not nested: "a\b" is one entry and does not need an entry "a".
struct Store : std::map<std::wstring, Key> {
    std::vector<std::string> unread; // before the first key
    // The file is there but could not be read: it must not be written over.
    bool unreadable = false;
};

RegKeyHandle g_user{false, true, L""};
RegKeyHandle g_machine{true, true, L""};

// Slashes become backslashes as well, so "Soft/App" and "soft\app" name the same key. Value names
// go through here too, and must do so on loading, setting and looking up alike.
std::wstring Lower(const std::wstring& s) {
    std::wstring r = s;
    for (auto& c : r)
        c = WideToLower(c == L'/' ? L'\\' : c);
    return r;
}

std::string Hex(const std::vector<uint8_t>& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (uint8_t x : b) {
        s += d[x >> 4];
        s += d[x & 15];
    }
    return s;
}

// An odd length or a character that is no hex digit fails, and out may then hold the bytes read so
// far. "4b" gives 4 * 16 + 11 = 75.
bool Unhex(const std::string& s, std::vector<uint8_t>& out) {
    out.clear();
    if (s.size() % 2)
        return false;
    auto v = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < s.size(); i += 2) {
        int h = v(s[i]), l = v(s[i + 1]);
        if (h < 0 || l < 0)
            return false;
        out.push_back(static_cast<uint8_t>(h * 16 + l));
    }
    return true;
}

Store Load(bool machine) {
    Store st;
    std::vector<uint8_t> bytes;
    const CString file = RegistryFilePath(machine);
    if (!ReadWholeFile(file, bytes)) {
        // A missing file is an empty store that may be saved; one that exists but cannot be read
        // is flagged so that Save refuses to replace it.
        st.unreadable = PathExists(file);
        return st;
    }
    std::string text(bytes.begin(), bytes.end());
    Key* cur = nullptr;
    // Where the next unparsed line goes: the store's own list first, then that of the latest key.
    // Entries of a std::map do not move when others are added, so this pointer and cur stay valid.
    std::vector<std::string>* unread = &st.unread;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find('\n', pos);
        if (e == std::string::npos)
            e = text.size();
        std::string line = text.substr(pos, e - pos);
        pos = e + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string path = line.substr(1, line.size() - 2);
            if (IsValidUtf8(path)) {
                // A header that appears twice finds the existing entry, so its values are merged
                // and the later ones win.
                cur = &st[Lower(Utf8ToWide(path))];
                unread = &cur->unread;
            } else {
                // With cur null the value lines below fail the test and follow their header into
                // the same list, which keeps them together when saved.
                cur = nullptr; // its values stay unread with it
                unread->push_back(line);
            }
            continue;
        }
        size_t eq = line.find('='), colon = line.find(':', eq);
        std::vector<uint8_t> name, data;
        if (!cur || eq == std::string::npos || colon == std::string::npos ||
            !Unhex(line.substr(0, eq), name) || !Unhex(line.substr(colon + 1), data) ||
            !IsValidUtf8(std::string(name.begin(), name.end()))) {
            unread->push_back(line);
            continue;
        }
        // "6b=4:01000000" gives the name "k", type 4 and the four bytes 01 00 00 00.
        Value v;
        v.type = static_cast<DWORD>(
            std::strtoul(line.substr(eq + 1, colon - eq - 1).c_str(), nullptr, 10));
        v.data = data;
        (*cur)[Lower(Utf8ToWide(std::string(name.begin(), name.end())))] = v;
    }
    return st;
}

bool Save(bool machine, const Store& st) {
    if (st.unreadable)
        return false;
    std::string text;
    for (const std::string& line : st.unread)
        text += line + "\n";
    for (const auto& [path, key] : st) {
        text += "[" + WideToUtf8(path) + "]\n";
        for (const auto& [name, v] : key) {
            std::string n = WideToUtf8(name);
            text += Hex(std::vector<uint8_t>(n.begin(), n.end())) + "=" + std::to_string(v.type) +
                    ":" + Hex(v.data) + "\n";
        }
        // Written before the next header, so the next Load gives these lines to the same key.
        for (const std::string& line : key.unread)
            text += line + "\n";
    }
    CString file = RegistryFilePath(machine);
    CString dir = file.Left(file.ReverseFind(L'/'));
    CString parent = dir.Left(dir.ReverseFind(L'/'));
    // The parent has to come first because the store's folder lies in it. If a folder is still
    // missing afterwards, the write below fails and reports it.
    CreateDirectory(parent);
    CreateDirectory(dir);
    return WriteFileSafely(file, std::vector<uint8_t>(text.begin(), text.end())) ==
           SafeWriteResult::kOk;
}

// A null or empty sub gives the root's own path. "software\app" with "Sub/" gives
// "software\app\sub".
std::wstring Join(HKEY root, const wchar_t* sub) {
    std::wstring p = root->path;
    std::wstring s = sub ? Lower(sub) : std::wstring();
    while (!s.empty() && s.back() == L'\\')
        s.pop_back();
    if (p.empty())
        return s;
    return s.empty() ? p : p + L"\\" + s;
}

} // namespace

HKEY RegCurrentUser() {
    return &g_user;
}
HKEY RegLocalMachine() {
    return &g_machine;
}

CString RegistryFilePath(bool localMachine) {
    CString base;
    if (localMachine) {
        CString dirs = GetEnvironmentVariable(L"XDG_CONFIG_DIRS");
        int colon = dirs.Find(L':');
        base = colon >= 0 ? dirs.Left(colon) : dirs;
        // A relative or empty entry is ignored in favour of the default, so the store never
        // depends on the working directory.
        if (base.IsEmpty() || base[0] != L'/')
            base = L"/etc/xdg";
    } else {
        base = GetEnvironmentVariable(L"XDG_CONFIG_HOME");
        if (base.IsEmpty() || base[0] != L'/') {
            CString home = GetEnvironmentVariable(L"HOME");
            if (home.IsEmpty() || home[0] != L'/')
                home = L"/tmp";
            // Trimming first avoids a double slash: a HOME of "/" becomes "/.config".
            base = home.TrimRight(L'/') + L"/.config";
        }
    }
    base.TrimRight(L'/');
    return base + L"/kavero/registry";
}

// On success the caller owns the new handle and gives it back through RegCloseKey.
LONG RegOpenKeyEx(HKEY root, const wchar_t* subKey, HKEY* result) {
    if (!root || !result)
        return ERROR_INVALID_PARAMETER;
    std::wstring path = Join(root, subKey);
    Store st = Load(root->machine);
    // The empty path is the root itself, which opens even when nothing is stored yet.
    if (!path.empty() && !st.count(path))
        return ERROR_FILE_NOT_FOUND;
    *result = new RegKeyHandle{root->machine, false, path};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY root, const wchar_t* subKey, HKEY* result) {
    if (!root || !result)
        return ERROR_INVALID_PARAMETER;
    std::wstring path = Join(root, subKey);
    Store st = Load(root->machine);
    // An existing key is opened without writing, so this also works where the file is read-only.
    // When a new key cannot be saved, no handle is made.
    if (!st.count(path)) {
        st[path];
        if (!Save(root->machine, st))
            return ERROR_ACCESS_DENIED;
    }
    *result = new RegKeyHandle{root->machine, false, path};
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const wchar_t* name, DWORD* type, BYTE* data, DWORD* size) {
    if (!key)
        return ERROR_INVALID_PARAMETER;
    Store st = Load(key->machine);
    auto k = st.find(key->path);
    if (k == st.end())
        return ERROR_FILE_NOT_FOUND;
    auto v = k->second.find(Lower(name ? name : L""));
    if (v == k->second.end())
        return ERROR_FILE_NOT_FOUND;
    // Set before the size checks, so the caller learns the type along with ERROR_MORE_DATA too.
    if (type)
        *type = v->second.type;
    DWORD need = static_cast<DWORD>(v->second.data.size());
    // Without size there is no way to bound a copy, so data is refused; without either, the call
    // just tests that the value exists.
    if (!size)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    // Nothing is copied in part: a 4-byte value with *size 2 sets *size to 4 and leaves data
    // alone.
    if (data && *size < need) {
        *size = need;
        return ERROR_MORE_DATA;
    }
    if (data && need)
        std::copy(v->second.data.begin(), v->second.data.end(), data);
    *size = need;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
    if (!key || key->root)
        return ERROR_INVALID_PARAMETER;
    Store st = Load(key->machine);
    auto k = st.find(key->path);
    if (k == st.end())
        return ERROR_FILE_NOT_FOUND;
    Value v;
    v.type = type;
    if (data && size)
        v.data.assign(data, data + size);
    // A null name means the value with the empty name; an existing value is replaced together with
    // its type.
    k->second[Lower(name ? name : L"")] = v;
    return Save(key->machine, st) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteValue(HKEY key, const wchar_t* name) {
    if (!key || key->root)
        return ERROR_INVALID_PARAMETER;
    Store st = Load(key->machine);
    auto k = st.find(key->path);
    // A value that is not there returns before Save, leaving the file untouched.
    if (k == st.end() || !k->second.erase(Lower(name ? name : L"")))
        return ERROR_FILE_NOT_FOUND;
    return Save(key->machine, st) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegCloseKey(HKEY key) {
    // Null and the static roots are accepted and left alone, so callers may close whatever handle
    // they hold.
    if (key && !key->root)
        delete key;
    return ERROR_SUCCESS;
}
