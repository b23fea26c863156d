/*
 * Holds a table as one flat list of cells, row after row, and draws it on a device context.
 * SetColumns must come before AddRow, since the column count decides which rows are taken and
 * where each cell belongs; Draw finds row and column again from the cell's position in the list.
 * The factories of CFeld set the kind that GetText later uses to pick the format.
 */
#include "modules/statprofile/Tabelle.h"

#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"
#include "ui/PrintLines.h"

CFeld CFeld::Number(double value, const CString& unit, Align align) {
    CFeld f;
    f.kind = kNumber;
    f.align = align;
    f.value = value;
    f.unit = unit;
    return f;
}

CFeld CFeld::Integer(int32_t value, const CString& unit, Align align) {
    CFeld f;
    f.kind = kInteger;
    f.align = align;
    f.intValue = value;
    f.unit = unit;
    return f;
}

CString CFeld::GetText() const {
    CString s;
    if (kind == kNumber)
        s.Format(L"%g", value);
    else if (kind == kInteger)
        s.Format(L"%ld", long(intValue));
    return s + L" " + unit;
}

void CTabelle::SetColumns(const std::vector<CSpalte>& columns) {
    m_columns = columns;
    m_cells.clear();
}

void CTabelle::AddRow(const std::vector<CFeld>& cells) {
    // Without columns only the row counter grows; no cell is kept.
    if (m_columns.empty()) {
        ++m_rows;
        return;
    }
    if (cells.size() != m_columns.size())
        return;
    m_cells.insert(m_cells.end(), cells.begin(), cells.end());
    ++m_rows;
}

void CTabelle::Draw(CDC* dc, const CRect& rect) const {
    const CSize gB = dc->GetTextExtent(CString(L"gB"));
    const int h = gB.cy;
    const int w = gB.cx / 2;
    const int top = rect.top;

    dc->SelectObject(GetPrintFontBold());
    int x = rect.left;
    for (const CSpalte& c : m_columns) {
        const int width = c.width * w;
        const CSize t = dc->GetTextExtent(c.title);
        dc->TextOut(x + (width - t.cx) / 2, top, c.title);
        x += width;
    }
    // Lines between the columns, and under the header.
    x = rect.left;
    for (size_t i = 0; i + 1 < m_columns.size(); ++i) {
        x += m_columns[i].width * w;
        dc->MoveTo(x, top);
        // Reaches half a line below the last row: the header takes one line, the rows start at 1.5
        // and end at m_rows + 1.5.
        dc->LineTo(x, top + (m_rows + 2) * h);
    }
    dc->MoveTo(rect.left, top + h);
    dc->LineTo(rect.right, top + h);

    dc->SelectObject(GetPrintFontNormal());
    const size_t columns = m_columns.size();
    // With no columns the test stops the loop before the division by zero below.
    for (size_t k = 0; columns && k < m_cells.size(); ++k) {
        // With 5 columns cell 7 is in row 1, column 2, both counted from 0.
        const size_t row = k / columns, column = k % columns;
        int start = rect.left;
        for (size_t i = 0; i < column; ++i)
            start += m_columns[i].width * w;
        const int width = m_columns[column].width * w;
        const int y = static_cast<int>(top + 1.5 * h + double(row) * h);
        const CFeld& cell = m_cells[k];
        const CString text = cell.GetText();
        if (cell.align == CFeld::kRight)
            dc->TextOut(start + width - w - dc->GetTextExtent(text).cx, y, text);
        else
            dc->TextOut(column == 0 ? start : start + w, y, text);
    }
}
