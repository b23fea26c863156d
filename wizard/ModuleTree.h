#pragma once
// The folders and modules of the module tree of the project wizard.
#include <vector>

// One item of the module tree: its parent (an index into the table, -1 for a top-level
// item), its display text and, for a module, its title (string ids; 0 for a folder).
struct ModuleTreeEntry {
    int parent;
    unsigned textId;
    unsigned titleId;
};

// The items in insertion order; every item comes after its parent.
const std::vector<ModuleTreeEntry>& GetModuleTreeEntries();
