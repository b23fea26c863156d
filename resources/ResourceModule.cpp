// One resource module: the built-in German one (KV_LANG 0) or a language library
// (KV_LANG 1 English, 2 French).
#include "platform/Resources.h"
#include "platform/ui/DialogMacros.h"

#ifndef KV_LANG
#define KV_LANG 0
#endif

#if KV_LANG == 0
// The preprocessor drops the two texts not picked, so each module contains a single language.
#define KV_PICK(de, en, fr) de
#define KV_LANGUAGE "DE"
#elif KV_LANG == 1
#define KV_PICK(de, en, fr) en
#define KV_LANGUAGE "EN"
#else
#define KV_PICK(de, en, fr) fr
#define KV_LANGUAGE "FR"
#endif

namespace {

// The shared string list is expanded twice: here KSTR yields entries and KTXT nothing, and for
// kTexts the other way round. Both macros must be defined at each include, even if empty.
const KvResString kStrings[] = {
#define KSTR(id, de, en, fr) {id, KV_PICK(de, en, fr)},
#define KTXT(kind, owner, item, de, en, fr)
#include "kv_all_strings.inc"
#undef KSTR
#undef KTXT
    {0, nullptr}};

const KvResText kTexts[] = {
#define KSTR(id, de, en, fr)
#define KTXT(kind, owner, item, de, en, fr) {kind, owner, item, KV_PICK(de, en, fr)},
#include "kv_all_strings.inc"
#undef KSTR
#undef KTXT
// The texts of the dialog templates: caption (item 0) and controls by id.
#define KDIALOG(cx, cy, style, font, size, de, en, fr) {kResDialog, KV_DLG, 0, KV_PICK(de, en, fr)},
#define KCONTROL(kind, id, x, y, cx, cy, style, image, de, en, fr)                                 \
    {kResDialog, KV_DLG, id, KV_PICK(de, en, fr)},
#define KEND()
#include "kv_all_dialogs.inc"
#undef KDIALOG
#undef KCONTROL
#undef KEND
    {0, 0, 0, nullptr}};

// The counts leave out the closing zero entry: two strings make an array of three elements and a
// count of 2.
const KvResourceModule kModule = {kKvResourceVersion, KV_LANGUAGE, kStrings,
                                  sizeof(kStrings) / sizeof(kStrings[0]) - 1, kTexts,
                                  sizeof(kTexts) / sizeof(kTexts[0]) - 1};

} // namespace

#ifdef KV_LANGUAGE_LIBRARY
// C linkage keeps the exported name unmangled, so it can be looked up by name in the loaded
// library. The pointer refers to static data and must not be freed.
extern "C" __attribute__((visibility("default"))) const KvResourceModule* KaveroResources() {
    return &kModule;
}
#else
const KvResourceModule& BuiltinResources() { return kModule; }
#endif
