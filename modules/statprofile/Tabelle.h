#pragma once
// A small grid table of the calculation sheet: titled columns and rows of cells.
#include "platform/String.h"

#include <cstdint>
#include <vector>

class CDC;
class CRect;

// One column: its width in units of half the width of "gB", and its title.
class CSpalte {
public:
    int32_t width = 0;
    CString title;
};

// One cell: a number or an integer with its unit, right- or left-aligned.
class CFeld {
public:
    enum Kind : int32_t { kNumber = 1, kInteger = 2 };
    enum Align : int32_t { kLeft = 0, kRight = 1 };

    static CFeld Number(double value, const CString& unit, Align align = kRight);
    static CFeld Integer(int32_t value, const CString& unit, Align align = kRight);
    // "%g" of a number or "%ld" of an integer, a blank and the unit.
    CString GetText() const;

    int32_t kind = kNumber;
    int32_t align = kRight;
    double value = 0.0;
    int32_t intValue = 0;
    CString text;
    CString unit;
};

// The columns and the cells, row after row.
class CTabelle {
public:
    // Copies the columns and drops every cell; the row count stays.
    void SetColumns(const std::vector<CSpalte>& columns);
    // Takes a row only when it has a cell for every column.
    void AddRow(const std::vector<CFeld>& cells);
    // Titles in bold, the lines of the grid and the cells, from the rectangle's top left.
    void Draw(CDC* dc, const CRect& rect) const;

    int GetColumnCount() const { return int(m_columns.size()); }
    int GetRowCount() const { return m_rows; }
    const std::vector<CFeld>& GetCells() const { return m_cells; }

private:
    std::vector<CSpalte> m_columns;
    std::vector<CFeld> m_cells;
    int m_rows = 0;
};
