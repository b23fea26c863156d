#pragma once
// The lamella profiles of the working profile table.
#include "modules/lamelle/LamelleFormulas.h"

#include <vector>

class CDatenbank;

// The rows of the series with the German series name (the table's key), ascending by width.
std::vector<LamellaProfile> ReadLamellaProfiles(CDatenbank* table, const std::wstring& nameDE);
// "article number / width mm", the width without trailing zeros.
std::wstring LamellaComboText(const LamellaProfile& profile);
