/*
 * Turns flat item arrays into templates that are looked up by id. Index opens a template at each
 * header and attaches the controls that follow it; the registry keeps pointers into the arrays, so
 * a registered array must stay alive and unchanged. Lookup and registration both index the
 * built-in tables first.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/Resources.h"

#include <map>

// The program's own templates (resources/dialogs), one flat list ending with KC_END.
extern const KvDlgItem kKvBuiltinDialogs[];

namespace {

std::map<UINT, KvDlgTemplate>& Registry() {
    static std::map<UINT, KvDlgTemplate> reg;
    return reg;
}

void Index(const KvDlgItem* items) {
    KvDlgTemplate* current = nullptr;
    for (const KvDlgItem* p = items; p && p->kind != KC_END; ++p) {
        if (p->kind == KC_DIALOG) {
            current = &Registry()[UINT(p->id)];
            *current = KvDlgTemplate{};
            current->header = p;
        } else if (current) {
            current->controls.push_back(p);
        }
    }
}

void EnsureBuiltins() {
    static bool done = false;
    if (!done) {
        done = true;
        Index(kKvBuiltinDialogs);
    }
}

} // namespace

const KvDlgTemplate* FindDialogTemplate(UINT id) {
    EnsureBuiltins();
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : &it->second;
}

void RegisterDialogTemplates(const KvDlgItem* items) {
    // The built-ins must go in first: a registered template then replaces a built-in one of the
    // same id instead of being overwritten by it later.
    EnsureBuiltins();
    Index(items);
}

const wchar_t* DialogItemText(UINT templateId, const KvDlgItem& item) {
    // The caption is filed under key 0, because the id of a header is the template id itself.
    int key = item.kind == KC_DIALOG ? 0 : item.id;
    if (const wchar_t* t = FindResText(kResDialog, templateId, key))
        return t;
    return item.text ? item.text : L"";
}
