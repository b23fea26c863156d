/*
 * Keeps one resource module current and answers text lookups through an index rebuilt whenever the
 * module changes. Lookups go through Ready, which takes the built-in module on first use, so no
 * setup call is needed. The index holds pointers into the module's own tables, so a module must
 * stay in memory while it is current.
 */
#include "platform/Resources.h"

#include "platform/Encoding.h"

#include <dlfcn.h>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

struct Index {
    const KvResourceModule* module = nullptr;
    std::unordered_map<unsigned, const wchar_t*> strings;
    std::map<std::tuple<unsigned, unsigned, int>, const wchar_t*> texts;
};

Index& Current() {
    static Index idx;
    return idx;
}

void Build(const KvResourceModule* m) {
    Index& idx = Current();
    idx.module = m;
    idx.strings.clear();
    idx.texts.clear();
    for (size_t i = 0; i < m->stringCount; ++i)
        idx.strings.emplace(m->strings[i].id, m->strings[i].text);
    for (size_t i = 0; i < m->textCount; ++i)
        idx.texts.emplace(std::make_tuple(m->texts[i].kind, m->texts[i].owner, m->texts[i].item),
                          m->texts[i].text);
}

const Index& Ready() {
    if (!Current().module)
        Build(&BuiltinResources());
    return Current();
}

} // namespace

bool LoadResourceLibrary(const CString& path) {
    void* h = ::dlopen(WideToUtf8(path.str()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return false;
    auto entry = reinterpret_cast<KvResourceEntry>(::dlsym(h, KV_RESOURCE_ENTRY));
    const KvResourceModule* m = entry ? entry() : nullptr;
    // The version is checked before the tables are touched, since another version could lay them
    // out differently. Build runs after this test, so a rejected library leaves the index as it
    // was.
    if (!m || m->version != kKvResourceVersion) {
        ::dlclose(h);
        return false;
    }
    // The library stays loaded for the rest of the run.
    Build(m);
    return true;
}

void ResetResourceModule() { Build(&BuiltinResources()); }

const KvResourceModule& CurrentResources() { return *Ready().module; }

bool IsBuiltinResourceModule() { return Ready().module == &BuiltinResources(); }

bool LoadString(unsigned id, CString& out) {
    const Index& idx = Ready();
    auto it = idx.strings.find(id);
    if (it == idx.strings.end()) {
        out.Empty();
        return false;
    }
    out = it->second;
    return true;
}

CString LoadStringText(unsigned id) {
    CString s;
    LoadString(id, s);
    return s;
}

const wchar_t* FindResText(unsigned kind, unsigned owner, int item) {
    const Index& idx = Ready();
    auto it = idx.texts.find(std::make_tuple(kind, owner, item));
    return it == idx.texts.end() ? nullptr : it->second;
}
