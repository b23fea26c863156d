#pragma once
// Dialog templates: caption, size, font and controls in dialog units. The program's templates
// are tables in resources/dialogs/*.inc; their texts are keyed texts (kResDialog, template id,
// control id), so a language library translates them while the layout stays shared.
#include "platform/ui/UiTypes.h"

#include <vector>

// Item kinds of a template.
enum KvDlgKind : int {
    KC_END = 0,
    KC_DIALOG, // the header: id = template id, cx/cy = size, style, font, point size, caption
    KC_STATIC, // text, picture (SS_BITMAP with an image id) or frame
    KC_EDIT,
    KC_BUTTON, // push, default push, check box, radio button, group box (BS_ styles)
    KC_COMBOBOX,
    KC_LISTBOX,
    KC_LISTVIEW, // report list
    KC_TREEVIEW,
    KC_UPDOWN,
};

// Extra style bits of template items.
// Controls are visible unless marked invisible.
constexpr DWORD KS_INVISIBLE = 0x20000000;

// One line of a template.
struct KvDlgItem {
    int kind;
    int id;
    short x, y, cx, cy;
    DWORD style;
    int image;           // picture resource of SS_BITMAP statics
    const wchar_t* font; // header only
    int pointSize;       // header only
    const wchar_t* text; // German text; translations are keyed texts
};

// A template: the header item followed by its controls.
struct KvDlgTemplate {
    const KvDlgItem* header = nullptr;
    std::vector<const KvDlgItem*> controls;
};

// The template of an id (the program's tables and the registered ones); null when unknown.
const KvDlgTemplate* FindDialogTemplate(UINT id);
// Adds templates at run time (the list runs until KC_END after the last header).
void RegisterDialogTemplates(const KvDlgItem* items);
// The caption or control text of a template in the current language.
const wchar_t* DialogItemText(UINT templateId, const KvDlgItem& item);

// Common template styles.
constexpr DWORD KDS_MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD KDS_CHILD = WS_CHILD | DS_CONTROL;
constexpr DWORD KDS_POPUP = WS_POPUP | DS_MODALFRAME;
