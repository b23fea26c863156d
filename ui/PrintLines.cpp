#include "ui/PrintLines.h"

#include "platform/ui/DC.h"

#include <memory>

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
