#pragma once
// Resource modules: the string table and the translated texts of menus, toolbar tips and
// dialog templates. German is built in; English and French come from language libraries.
#include "platform/String.h"

#include <cstddef>

struct KvResString {
    unsigned id;
    const wchar_t* text;
};

// Kinds of keyed texts.
enum KvResTextKind : unsigned {
    kResDialog = 1,  // owner: template id; item: control id (0 = caption)
    kResMenu = 2,    // owner: menu id; item: command id, or -(position path) for popups
    kResToolbar = 3, // owner: toolbar id; item: command id
    kResOther = 4,
};

struct KvResText {
    unsigned kind;
    unsigned owner;
    int item;
    const wchar_t* text;
};

struct KvResourceModule {
    unsigned version; // kKvResourceVersion
    const char* language;
    const KvResString* strings;
    size_t stringCount;
    const KvResText* texts;
    size_t textCount;
};

constexpr unsigned kKvResourceVersion = 1;
// The entry point every language library exports.
#define KV_RESOURCE_ENTRY "KaveroResources"
extern "C" {
typedef const KvResourceModule* (*KvResourceEntry)();
}

// The German resources built into the program.
const KvResourceModule& BuiltinResources();

// Loads a language library and makes it the current resource module; false when the
// file is missing or not a language library (the current module is left as it was).
bool LoadResourceLibrary(const CString& path);
// Back to the built-in German resources.
void ResetResourceModule();
const KvResourceModule& CurrentResources();
bool IsBuiltinResourceModule();

// Text of a string-table id in the current module; false (and empty) when unknown.
bool LoadString(unsigned id, CString& out);
CString LoadStringText(unsigned id);
// A keyed text in the current module; null when missing.
const wchar_t* FindResText(unsigned kind, unsigned owner, int item);
