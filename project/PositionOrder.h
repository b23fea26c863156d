#pragma once
// Orderings of positions (strict less-than).
class CPosition;

// Names in lower case, compared by code value.
bool ComparePositionName(const CPosition* a, const CPosition* b);
// Creation dates; earlier first.
bool ComparePositionDate(const CPosition* a, const CPosition* b);
// Position numbers by code value, case-sensitive.
bool ComparePositionNumber(const CPosition* a, const CPosition* b);
