#pragma once
// The print line height, the shared print fonts and the label-and-value lines of the
// calculation sheet. None of the line routines moves y; they align the values of several
// lines in the caller's value column (0: fixed by this call).
#include "platform/String.h"

class CDC;
class CFont;

// The line height of the current print in printer device units (70 before the first print).
extern int g_nPrintLineHeight;

// "Tahoma" of the print line height, weights 400, 500 and 700; made on first use.
CFont* GetPrintFontNormal();
CFont* GetPrintFontMedium();
CFont* GetPrintFontBold();
// Drops the shared fonts, so the next use makes them with the new line height.
void ReleasePrintFonts();

// Label (medium), then ": %.2f " of the value and the unit (normal); gap 2 x "Xg".
void PrintValueLine(CDC* dc, int x, int y, int& valueColumn, const CString& label, double value,
                    const CString& unit);
// As PrintValueLine with the caller's format for the value.
void PrintValueLineAlt(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                       const CString& format, double value, const CString& unit);
// Label (medium), then ": " and the text (normal); gap 1 x "Xg".
void PrintLabelValue(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                     const CString& text);
// Label and ": " + text, both bold; gap 1 x "Xg" measured in bold.
void PrintTextLine(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                   const CString& text);
// Label (medium), then the text unchanged (normal); gap 2 x "Xg".
void PrintHeaderField(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                      const CString& text);
