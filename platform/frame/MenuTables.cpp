/*
 * Turns the menu and toolbar resource lists into two constant arrays and cuts single tables out of
 * them by id. Both lists are pulled in with macros that make each entry an array row. A lookup
 * scans from the start, begins copying after the header with the wanted id and stops at the next
 * header.
 */
#include "platform/frame/MenuTables.h"

namespace {

const KvMenuLine kMenuLines[] = {
#define KMENU_TABLE(id) {kMenuTable, id},
#define KMENU_POPUP(key) {kMenuPopup, key},
#define KMENU_ITEM(command) {kMenuItem, command},
#define KMENU_SEPARATOR() {kMenuSeparator, 0},
#define KMENU_END() {kMenuEnd, 0},
#include "resources/menus/main.inc"
#undef KMENU_TABLE
#undef KMENU_POPUP
#undef KMENU_ITEM
#undef KMENU_SEPARATOR
#undef KMENU_END
    {0, 0}};

// A nonzero table marks a header row, 0 a button or separator row, and ~0u the end of the array.
struct ToolbarLine {
    UINT table;
    KvToolbarButton button;
};

const ToolbarLine kToolbarLines[] = {
#define KTOOLBAR_TABLE(id) {id, {0, -1, false}},
#define KTOOL_BUTTON(command, image) {0, {command, image, false}},
#define KTOOL_DROPDOWN(command, image) {0, {command, image, true}},
#define KTOOL_SEPARATOR() {0, {0, -1, false}},
#include "resources/menus/toolbar.inc"
#undef KTOOLBAR_TABLE
#undef KTOOL_BUTTON
#undef KTOOL_DROPDOWN
#undef KTOOL_SEPARATOR
    {~0u, {0, -1, false}}};

} // namespace

std::vector<KvMenuLine> FindMenuTable(UINT id) {
    std::vector<KvMenuLine> out;
    bool inside = false;
    // The closing row's kind 0 ends the scan; real kinds start at 1.
    for (const KvMenuLine* l = kMenuLines; l->kind; ++l) {
        if (l->kind == kMenuTable) {
            if (inside)
                break;
            inside = static_cast<UINT>(l->key) == id;
            continue;
        }
        if (inside)
            out.push_back(*l);
    }
    return out;
}

std::vector<KvToolbarButton> FindToolbarTable(UINT id) {
    std::vector<KvToolbarButton> out;
    bool inside = false;
    for (const ToolbarLine* l = kToolbarLines; l->table != ~0u; ++l) {
        if (l->table) {
            if (inside)
                break;
            inside = l->table == id;
            continue;
        }
        if (inside)
            out.push_back(l->button);
    }
    return out;
}
