#pragma once
// Print helpers of the roof pages' sheets.
#include "platform/String.h"

#include <initializer_list>

class CDC;
class CDachLastModell;

// The value column of a group of print lines at x: one "Xg" beyond its longest label, so no
// label runs into its value.
int RoofValueColumn(CDC* dc, int x, std::initializer_list<CString> labels);

// The loads column of a roof page's sheet at x, rows of height h below the base line y0:
// dead load g (kN/m²), snow, wind of the model, the deflection factor and f ges (cm); the
// lowland footnote at row 13.
void PrintRoofLoadColumn(CDC* dc, int x, int y0, int h, const CDachLastModell& model, double g,
                         double factor, double fGes);
