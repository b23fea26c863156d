#pragma once
// Print helpers of the roof pages' sheets.
class CDC;
class CDachLastModell;

// The loads column of a roof page's sheet from x to right, rows of height h below the base
// line y0: dead load g (kN/m²), snow, wind of the model, the deflection factor and f ges (cm);
// the lowland footnote at row 13. Returns the bottom of its last line.
int PrintRoofLoadColumn(CDC* dc, int x, int right, int y0, int h, const CDachLastModell& model,
                        double g, double factor, double fGes);
