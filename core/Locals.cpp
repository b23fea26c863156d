/*
 * Looks up texts by file and key in "key=value" files under the program folder's "profiles"
 * folder, reading a file when it is first asked for. GetText goes through GetTextIn, which tries
 * the cache with Find, calls Load on a miss and then searches again. The cache is nested by file,
 * then language section, then key. A missing file or key gives the fixed kMissing text.
 */
#include "core/Locals.h"

#include "core/PathManager.h"
#include "platform/Encoding.h"
#include "platform/System.h"

#include <cwctype>
#include <vector>

namespace locals {

namespace {
const wchar_t* kMissing = L"missing ressource text!";

// The empty language has the section MAIN, and its files lie in "profiles" itself, not in a
// subfolder.
std::wstring SectionOf(const std::wstring& language) {
    return language.empty() ? std::wstring(L"MAIN") : language;
}
} // namespace

ILocals& CLocals::Instance() {
    static CLocals inst;
    return inst;
}

std::wstring CLocals::GetText(const std::wstring& file, const std::wstring& key) {
    return GetTextIn(m_language, file, key);
}

void CLocals::SetDefaultLanguage(const std::wstring& code) {
    m_defaultLanguage.clear();
    for (wchar_t c : code)
        m_defaultLanguage += static_cast<wchar_t>(std::towupper(c));
}

void CLocals::SetLanguage(const std::wstring& code) {
    m_language = code;
    // Drops all sections, so files are read again on the next lookup.
    m_cache.clear();
}

std::wstring CLocals::GetTextFolder() { return TextFolder(m_language); }

std::wstring CLocals::GetLanguage() { return m_language; }

std::wstring CLocals::TextFolder(const std::wstring& language) const {
    std::wstring folder = pm::CPathManager::GetInstance().GetProgramDir().str() + L"profiles/";
    if (!language.empty())
        folder += language + L"/";
    return folder;
}

// The returned pointer lies inside m_cache, so it must not be kept across SetLanguage, which
// empties the cache.
const CLocals::KeyMap* CLocals::Find(const std::wstring& file,
                                     const std::wstring& section) const {
    if (file.empty())
        return nullptr;
    auto f = m_cache.find(file);
    if (f == m_cache.end())
        return nullptr;
    auto s = f->second.find(section);
    return s == f->second.end() ? nullptr : &s->second;
}

std::wstring CLocals::GetTextIn(const std::wstring& language, const std::wstring& file,
                                const std::wstring& key) {
    std::wstring section = SectionOf(language);
    const KeyMap* map = Find(file, section);
    if (!map) {
        // A failed load is not remembered, so the next lookup tries the file again.
        if (file.empty() || !Load(file, language))
            return kMissing;
        map = Find(file, section);
        if (!map)
            return kMissing;
    }
    auto it = map->find(key);
    return it == map->end() ? std::wstring(kMissing) : it->second;
}

bool CLocals::Load(const std::wstring& file, const std::wstring& language) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(CString(TextFolder(language) + file), bytes) || bytes.size() <= 2)
        return false;
    // The first two bytes are the byte-order mark.
    std::wstring text = Utf16LEToWide(bytes.data() + 2, bytes.size() - 2);
    KeyMap map;
    size_t pos = 0;
    for (;;) {
        // Only CR LF ends a line; the last line may lack it.
        size_t e = text.find(L"\r\n", pos);
        std::wstring line = text.substr(pos, e == std::wstring::npos ? std::wstring::npos : e - pos);
        size_t eq = line.find(L'=');
        if (!line.empty() && eq != std::wstring::npos) {
            std::wstring k = line.substr(0, eq);
            size_t b = k.find_first_not_of(L' ');
            k = b == std::wstring::npos ? std::wstring() : k.substr(b);
            while (!k.empty() && k.back() == L' ')
                k.pop_back();
            std::wstring v = line.substr(eq + 1);
            // A quoted value runs from the first quote to the last, so inner quotes stay: A = "x
            // "y" z" gives x "y" z. Without quotes, the text after the equals sign is kept with
            // its spaces.
            size_t q = v.find(L'"');
            if (q != std::wstring::npos) {
                v.erase(0, q + 1);
                size_t last = v.rfind(L'"');
                if (last != std::wstring::npos)
                    v.erase(last);
            }
            map.emplace(k, v); // the first value of a key stays
        }
        if (e == std::wstring::npos)
            break;
        pos = e + 2;
    }
    m_cache[file][SectionOf(language)] = std::move(map);
    return true;
}

} // namespace locals
