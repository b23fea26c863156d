#pragma once

#include "KERN/Base/TQ_Vec3.h"

class TQ_C_IFont;
class TQ_C_PolyCurve;

// Appends the curves of one line of text (UTF-8) to curves: the characters side by side
// from origin along +x, the font's height above the baseline scaled to height. Characters
// the font lacks are left out. Returns the advance of the whole line; a text without a font
// gives no curves and 0.
double TQ_TextToCurves(const TQ_C_IFont* font, const char* text, double height,
                       const TQ_C_Vec3& origin, TQ_C_PolyCurve& curves);
