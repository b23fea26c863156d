#pragma once
// The position factories of the project wizard, one per module title.
#include "platform/String.h"

#include <functional>
#include <map>
#include <string>

// Makes new positions of one module.
struct PositionFactory {
    // The program title that the positions made here carry.
    std::wstring programTitle;
    // Makes a position of that name the current position of the current project, offering
    // to save the previous one.
    std::function<void(const CString& name)> create;
};

// Module title (in the loaded language) to factory, ordered by code units.
using PositionFactoryTable = std::map<std::wstring, PositionFactory>;

PositionFactoryTable MakePositionFactoryTable();
