/*
 * Prints label and value pairs in aligned columns, in two ways. The free functions draw at once
 * and share a column that the first line of a group sets. CPrintGroup collects rows instead; its
 * Print measures them all, chooses one column, and draws from top to bottom, wrapping what is too
 * long and pushing later rows down. Both use the same cached fonts. Widths depend on the font
 * selected in the device context, so each measurement needs the right SelectObject before it.
 */
#include "ui/PrintLines.h"

#include "platform/ui/DC.h"

#include <algorithm>
#include <memory>
#include <string>

// Read when a font is created. A new value reaches fonts that already exist only after
// ReleasePrintFonts.
int g_nPrintLineHeight = 70;

namespace {

struct PrintFonts {
    std::unique_ptr<CFont> normal, medium, bold;
};

PrintFonts& Fonts() {
    static PrintFonts fonts;
    return fonts;
}

CFont* MakeFont(std::unique_ptr<CFont>& slot, int weight) {
    // The first request fixes the font's height; later ones return the same object, which the
    // cache owns.
    if (!slot) {
        slot = std::make_unique<CFont>();
        slot->CreateFont(g_nPrintLineHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_STRING_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    }
    return slot.get();
}

// Draws the label, then the value at the column, which the first line of a group fixes.
void PrintPair(CDC* dc, int x, int y, int& valueColumn, const CString& label, CFont* labelFont,
               const CString& value, CFont* valueFont, CFont* measureFont, int gaps) {
    dc->SelectObject(labelFont);
    dc->TextOut(x, y, label);
    dc->SelectObject(measureFont);
    const CSize labelSize = dc->GetTextExtent(label);
    const CSize gap = dc->GetTextExtent(CString(L"Xg"));
    dc->SelectObject(valueFont);
    // 0 stands for a column not yet set. With x = 100, a label 300 wide, "Xg" 60 wide and two gaps
    // it becomes 520, and later lines of the group keep 520 even if their labels are longer.
    if (valueColumn == 0)
        valueColumn = x + labelSize.cx + gaps * gap.cx;
    dc->TextOut(valueColumn, y, value);
}

} // namespace

CFont* GetPrintFontNormal() {
    return MakeFont(Fonts().normal, FW_NORMAL);
}

CFont* GetPrintFontMedium() {
    return MakeFont(Fonts().medium, FW_MEDIUM);
}

CFont* GetPrintFontBold() {
    return MakeFont(Fonts().bold, FW_BOLD);
}

void ReleasePrintFonts() {
    // Destroys the cached fonts, so pointers handed out earlier become invalid. Rows of a
    // CPrintGroup keep such pointers, so this must not run between adding rows and printing them.
    Fonts() = PrintFonts();
}

void PrintValueLine(CDC* dc, int x, int y, int& valueColumn, const CString& label, double value,
                    const CString& unit) {
    CString text;
    text.Format(L": %.2f ", value);
    PrintPair(dc, x, y, valueColumn, label, GetPrintFontMedium(), text + unit, GetPrintFontNormal(),
              GetPrintFontNormal(), 2);
}

void PrintValueLineAlt(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                       const CString& format, double value, const CString& unit) {
    CString text;
    // The format must hold one conversion for a double. Unlike PrintValueLine, nothing is put
    // before the number, so a colon has to be part of the format.
    text.Format(format.GetString(), value);
    PrintPair(dc, x, y, valueColumn, label, GetPrintFontMedium(), text + unit, GetPrintFontNormal(),
              GetPrintFontNormal(), 2);
}

void PrintLabelValue(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                     const CString& text) {
    PrintPair(dc, x, y, valueColumn, label, GetPrintFontMedium(), L": " + text,
              GetPrintFontNormal(), GetPrintFontNormal(), 1);
}

void PrintTextLine(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                   const CString& text) {
    PrintPair(dc, x, y, valueColumn, label, GetPrintFontBold(), L": " + text, GetPrintFontBold(),
              GetPrintFontBold(), 1);
}

void PrintHeaderField(CDC* dc, int x, int y, int& valueColumn, const CString& label,
                      const CString& text) {
    PrintPair(dc, x, y, valueColumn, label, GetPrintFontMedium(), text, GetPrintFontNormal(),
              GetPrintFontNormal(), 2);
}

namespace {

// Cuts a line without breaks at blanks; a word wider than the width is cut between characters.
void WrapParagraph(CDC* dc, const std::wstring& line, int width, std::vector<CString>& out) {
    auto fits = [&](const std::wstring& s) {
        return dc->GetTextExtent(s.c_str(), int(s.size())).cx <= width;
    };
    std::wstring current;
    bool started = false; // a blank at a break is dropped, others are kept
    size_t pos = 0;
    // The comparison includes the end, so an empty line still gives one empty output line and a
    // trailing blank is kept. Setting pos to end + 1 then leaves the loop.
    while (pos <= line.size()) {
        size_t end = line.find(L' ', pos);
        if (end == std::wstring::npos)
            end = line.size();
        std::wstring word = line.substr(pos, end - pos);
        const std::wstring joined = started ? current + L" " + word : word;
        if (fits(joined)) {
            current = joined;
            started = true;
        } else {
            if (started)
                out.emplace_back(current.c_str());
            // A word too wide for a line of its own: cut after the last "/" that fits
            // ("24.00/42.50/18.75"), else between characters.
            while (word.size() > 1 && !fits(word)) {
                // At least one character is taken, so the loop advances even when the width is too
                // small for a single one.
                size_t n = 1;
                while (n < word.size() && fits(word.substr(0, n + 1)))
                    ++n;
                // The slash stays at the end of the cut line. If 13 characters of
                // "24.00/42.50/18.75" fit, the last slash among them is at index 11, so
                // "24.00/42.50/" goes out and "18.75" remains.
                const size_t slash = word.rfind(L'/', n - 1);
                if (slash != std::wstring::npos && slash + 1 < word.size())
                    n = slash + 1;
                out.emplace_back(word.substr(0, n).c_str());
                word.erase(0, n);
            }
            // The rest of a cut word opens the next line, and following words may still join it.
            current = word;
            started = true;
        }
        pos = end + 1;
    }
    out.emplace_back(current.c_str());
}

// The width of the text's widest blank-separated word in the DC's current font.
int WidestWord(CDC* dc, const std::wstring& text) {
    int widest = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find(L' ', pos);
        if (end == std::wstring::npos)
            end = text.size();
        widest = std::max(widest, int(dc->GetTextExtent(text.c_str() + pos, int(end - pos)).cx));
        pos = end + 1;
    }
    return widest;
}

// Measured in the font currently selected, so callers select the font of the row first.
int LineHeight(CDC* dc) {
    return dc->GetTextExtent(CString(L"Xg")).cy;
}

} // namespace

std::vector<CString> WrapTextLines(CDC* dc, const CString& text, int width) {
    std::vector<CString> lines;
    const std::wstring& all = text.str();
    size_t pos = 0;
    // Line feeds separate paragraphs and a carriage return before them is dropped. "a", an empty
    // line and "b" give three lines, and an empty text gives one empty line, so the result has at
    // least one entry.
    while (pos <= all.size()) {
        size_t end = all.find(L'\n', pos);
        if (end == std::wstring::npos)
            end = all.size();
        std::wstring line = all.substr(pos, end - pos);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        WrapParagraph(dc, line, width, lines);
        pos = end + 1;
    }
    return lines;
}

int PrintWrapped(CDC* dc, int x, int y, int right, const CString& text) {
    // Needed because wrapping an empty text yields one empty line, which would move y down.
    if (text.IsEmpty())
        return y;
    const int h = LineHeight(dc);
    for (const CString& line : WrapTextLines(dc, text, right - x)) {
        dc->TextOut(x, y, line);
        y += h;
    }
    return y;
}

CPrintGroup::CPrintGroup(CDC* dc, int x, int right) : m_dc(dc), m_x(x), m_right(right) {}

// Stores the row without drawing. Negative gaps mark a heading, and a right of 0 stands for the
// group's own right edge.
void CPrintGroup::Add(int y, const CString& label, CFont* labelFont, const CString& value,
                      CFont* valueFont, CFont* measureFont, int gaps, int right) {
    m_rows.push_back({y, label, value, labelFont, valueFont, measureFont, gaps, right});
}

void CPrintGroup::Value(int y, const CString& label, double value, const CString& unit) {
    CString text;
    text.Format(L": %.2f ", value);
    Add(y, label, GetPrintFontMedium(), text + unit, GetPrintFontNormal(), GetPrintFontNormal(), 2);
}

void CPrintGroup::ValueAlt(int y, const CString& label, const CString& format, double value,
                           const CString& unit) {
    CString text;
    text.Format(format.GetString(), value);
    Add(y, label, GetPrintFontMedium(), text + unit, GetPrintFontNormal(), GetPrintFontNormal(), 2);
}

void CPrintGroup::Text(int y, const CString& label, const CString& text, int right) {
    Add(y, label, GetPrintFontMedium(), L": " + text, GetPrintFontNormal(), GetPrintFontNormal(), 1,
        right);
}

void CPrintGroup::BoldText(int y, const CString& label, const CString& text) {
    Add(y, label, GetPrintFontBold(), L": " + text, GetPrintFontBold(), GetPrintFontBold(), 1);
}

void CPrintGroup::HeaderField(int y, const CString& label, const CString& text) {
    Add(y, label, GetPrintFontMedium(), text, GetPrintFontNormal(), GetPrintFontNormal(), 2);
}

// A heading has no value and takes no part in choosing the column; it may use the full width of
// the group.
void CPrintGroup::Heading(int y, const CString& text, CFont* font) {
    if (!font)
        font = GetPrintFontBold();
    Add(y, text, font, CString(), font, font, -1);
}

// Tries a label width without drawing: adds up the lines the rows would take and reports in
// valueWraps how many of them are continuation lines of values. Headings are skipped, as their
// line count does not depend on the column.
int CPrintGroup::LinesOfRows(int labelArea, const std::vector<Measure>& sizes,
                             int& valueWraps) const {
    int total = 0;
    valueWraps = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        if (r.gaps < 0)
            continue;
        CString label = r.label;
        label.TrimRight();
        m_dc->SelectObject(r.labelFont);
        const size_t labelLines = sizes[i].label + sizes[i].gap <= labelArea
                                      ? 1
                                      : WrapTextLines(m_dc, label, labelArea - sizes[i].gap).size();
        m_dc->SelectObject(r.valueFont);
        const int right = r.right ? r.right : m_right;
        // The lower limit of 1 keeps the width positive when the label area reaches the right
        // edge.
        const size_t valueLines =
            WrapTextLines(m_dc, r.value, std::max(1, right - m_x - labelArea)).size();
        total += int(std::max(labelLines, valueLines));
        valueWraps += int(valueLines) - 1;
    }
    return total;
}

// Returns the y below the last printed line, or 0 for a group without rows. All rows are measured
// before the first is drawn, since one column serves them all.
int CPrintGroup::Print() {
    if (m_rows.empty())
        return 0;
    const int avail = m_right - m_x;
    std::vector<Measure> sizes;
    int needLabel = 0, needValue = 0, needWord = 0;
    for (const Row& r : m_rows) {
        // Headings keep these zeros and are still appended, so that sizes has the same indices as
        // m_rows.
        Measure m{0, 0, 0};
        if (r.gaps >= 0) {
            // The label as drawn or as measured, whichever is wider; padding blanks do not
            // count.
            CString label = r.label;
            label.TrimRight();
            m_dc->SelectObject(r.labelFont);
            m.label = m_dc->GetTextExtent(label).cx;
            m_dc->SelectObject(r.measureFont);
            m.label = std::max(m.label, int(m_dc->GetTextExtent(label).cx));
            m.gap = r.gaps * int(m_dc->GetTextExtent(L"Xg", 2).cx);
            m_dc->SelectObject(r.labelFont);
            // The narrowest label area that does not cut a word of a label.
            needWord = std::max(needWord, WidestWord(m_dc, label.str()) + m.gap);
            m_dc->SelectObject(r.valueFont);
            m.value = m_dc->GetTextExtent(r.value).cx;
            needLabel = std::max(needLabel, m.label + m.gap);
            // A row with its own right edge does not influence this width; its value wraps at that
            // edge.
            if (r.right == 0)
                needValue = std::max(needValue, m.value);
        }
        sizes.push_back(m);
    }
    // Behind the widest label where labels and values fit side by side; otherwise where the
    // group takes the fewest lines, long labels wrapping at their blanks (never inside a
    // word) and long values at theirs; of equal layouts the one that wraps fewer values,
    // then the one with the widest labels.
    int labelArea = needLabel;
    // With 1000 available, a label area of 500 and a widest value of 400 fit side by side. A value
    // of 700 does not, and the search below begins.
    if (needLabel + needValue > avail) {
        std::vector<int> candidates{needLabel, needWord, avail * 3 / 5};
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].gaps >= 0) {
                candidates.push_back(sizes[i].label + sizes[i].gap);
                // The width at which this value just fits on one line: 1000 - 700 = 300 in the
                // case above. The entry before it does the same for the label.
                candidates.push_back(avail - sizes[i].value);
            }
        int fewest = -1, fewestWraps = 0;
        for (int area : candidates) {
            // Below needWord a label word would be cut; above needLabel the labels gain nothing
            // and the values lose room.
            if (area < needWord || area > needLabel)
                continue;
            int wraps = 0;
            const int lines = LinesOfRows(area, sizes, wraps);
            if (fewest < 0 || lines < fewest ||
                (lines == fewest &&
                 (wraps < fewestWraps || (wraps == fewestWraps && area > labelArea)))) {
                fewest = lines;
                fewestWraps = wraps;
                labelArea = area;
            }
        }
    }
    m_column = m_x + labelArea;

    std::vector<size_t> order;
    for (size_t i = 0; i < m_rows.size(); ++i)
        order.push_back(i);
    // Rows may be added in any order, but each can push the next one down, so they are drawn by
    // rising y. Rows with equal y keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_rows[a].y < m_rows[b].y; });
    int next = 0, h = 0;
    for (size_t index : order) {
        const Row& r = m_rows[index];
        const int y = std::max(r.y, next);
        m_dc->SelectObject(r.labelFont);
        h = LineHeight(m_dc);
        if (r.gaps < 0) {
            next = PrintWrapped(m_dc, m_x, y, m_right, r.label);
            continue;
        }
        int labelBottom = y + h;
        // The same test as in LinesOfRows, so the label wraps here exactly when it was counted as
        // wrapped.
        if (sizes[index].label + sizes[index].gap <= labelArea) {
            m_dc->TextOut(m_x, y, r.label);
        } else {
            CString label = r.label;
            label.TrimRight();
            // The right edge leaves out the gap, so a wrapped label keeps its distance from the
            // values.
            labelBottom = PrintWrapped(m_dc, m_x, y, m_column - sizes[index].gap, label);
        }
        m_dc->SelectObject(r.valueFont);
        // Continuation lines start under the value's first character, after ": ".
        const std::wstring& value = r.value.str();
        // For ": 12.50 cm" the body starts at index 2 and the prefix is ": ". A value made up of
        // colons and blanks alone has no body and is wrapped whole, with an empty prefix.
        const size_t body = value.find_first_not_of(L": ");
        const std::wstring prefix = value.substr(0, body == std::wstring::npos ? 0 : body);
        const int indent = m_dc->GetTextExtent(prefix.c_str(), int(prefix.size())).cx;
        const int right = r.right ? r.right : m_right;
        const std::vector<CString> lines = WrapTextLines(
            m_dc, CString(value.substr(prefix.size()).c_str()), right - m_column - indent);
        int line = y;
        for (size_t i = 0; i < lines.size(); ++i, line += h)
            m_dc->TextOut(i == 0 ? m_column : m_column + indent, line,
                          i == 0 ? CString(prefix.c_str()) + lines[i] : lines[i]);
        // The next row starts below the taller of the two, label or value.
        next = std::max(labelBottom, line);
    }
    // How far the group ends below the place where its last row would have ended unmoved and on
    // one line. A last row planned for 170 with height 70 and an end at 310 gives 310 - 240 = 70.
    m_shift = std::max(0, next - (m_rows[order.back()].y + h));
    return next;
}
