#pragma once
// Print helper of the roof pages' sheets.
#include "platform/String.h"

#include <initializer_list>

class CDC;

// The value column of a group of print lines at x: one "Xg" beyond its longest label, so no
// label runs into its value.
int RoofValueColumn(CDC* dc, int x, std::initializer_list<CString> labels);
