#pragma once
// The print line height, the shared print fonts and the label-and-value lines of the
// calculation sheet. None of the line routines moves y; they align the values of several
// lines in the caller's value column (0: fixed by this call).
#include "platform/String.h"

#include <vector>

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

// The text cut into lines no wider than width in the DC's current font: at its line breaks,
// then at blanks; a word wider than the width alone is cut between characters.
std::vector<CString> WrapTextLines(CDC* dc, const CString& text, int width);
// Draws the text from (x, y) in the DC's current font, wrapped so that no line passes right,
// one line height ("Xg") below the other. Returns the bottom of the last line (y when empty).
int PrintWrapped(CDC* dc, int x, int y, int right, const CString& text);

// A group of label-and-value rows printed together. The values start one gap behind the
// widest label of the group (blanks that pad a label do not count). Where labels and values
// do not fit side by side, the values keep their room and the longest labels wrap; a value
// longer than the room up to right wraps onto further lines under its first character. A row
// never starts above the line below the last line of the row before it, so a wrapped row
// moves the later rows of the group down.
class CPrintGroup {
public:
    CPrintGroup(CDC* dc, int x, int right);
    CPrintGroup(const CPrintGroup&) = delete;
    CPrintGroup& operator=(const CPrintGroup&) = delete;

    // The rows of PrintValueLine, PrintValueLineAlt, PrintLabelValue, PrintTextLine and
    // PrintHeaderField. A text row may reach to its own right edge (nothing beside it).
    void Value(int y, const CString& label, double value, const CString& unit);
    void ValueAlt(int y, const CString& label, const CString& format, double value,
                  const CString& unit);
    void Text(int y, const CString& label, const CString& text, int right = 0);
    void BoldText(int y, const CString& label, const CString& text);
    void HeaderField(int y, const CString& label, const CString& text);
    // A line without a value inside the group (a sub-heading, bold unless another font is
    // given), moved down with the rows.
    void Heading(int y, const CString& text, CFont* font = nullptr);
    // Prints the rows in the order of their y; returns the bottom of the last line printed
    // (0 without rows).
    int Print();
    // How far wrapped values moved the group's last line down (after Print).
    int GetShift() const { return m_shift; }

private:
    struct Row {
        int y;
        CString label, value;
        CFont *labelFont, *valueFont, *measureFont;
        int gaps;  // -1: a heading
        int right; // 0: the group's
    };
    struct Measure {
        int label, gap, value;
    };
    void Add(int y, const CString& label, CFont* labelFont, const CString& value, CFont* valueFont,
             CFont* measureFont, int gaps, int right = 0);
    // The lines the rows take with their values at x + labelArea, and how many of them are
    // wrapped value lines.
    int LinesOfRows(int labelArea, const std::vector<Measure>& sizes, int& valueWraps) const;

    CDC* m_dc;
    int m_x, m_right;
    int m_column = 0;
    int m_shift = 0;
    std::vector<Row> m_rows;
};
