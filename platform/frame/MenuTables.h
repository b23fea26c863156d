#pragma once
// The program's menu and toolbar tables (resources/menus/*.inc).
#include "platform/Types.h"

#include <vector>

enum KvMenuLineKind : int { kMenuTable = 1, kMenuPopup, kMenuItem, kMenuSeparator, kMenuEnd };

// One line of a menu table: a popup (key = minus its position path), an item (key = its
// command), a separator or the end of a popup.
struct KvMenuLine {
    int kind;
    int key;
};

// One button of a toolbar table; command 0 is a separator.
struct KvToolbarButton {
    UINT command;
    int image;
    bool dropDown;
};

// The lines of a menu after its table header, up to the next table; empty when unknown.
std::vector<KvMenuLine> FindMenuTable(UINT id);
std::vector<KvToolbarButton> FindToolbarTable(UINT id);
