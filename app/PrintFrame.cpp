/*
 * Lays out the printed sheet from the outside in. SetPrintMargins shrinks the rectangle,
 * PrintHeader moves its top below the project fields, PrintFooter moves its bottom above the
 * disclaimers, and PrintPages gives the input and result pages what is left. All of them change
 * the same rectangle, so they must run in that order. Distances follow from the measured text
 * height, and wrapped text pushes its neighbours along.
 */
#include "app/PrintFrame.h"

#include "app/KaveroView.h"
#include "app/RunSeams.h"
#include "core/Helpers.h"
#include "core/Variante.h"
#include "core/Werkstoff.h"
#include "platform/ui/DC.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/PrintLines.h"

#include <algorithm>
#include <vector>

namespace {

CString Res(unsigned id) {
    return CString(LoadResString(id));
}

void HorizontalLine(CDC* dc, int left, int right, int y) {
    dc->MoveTo(left, y);
    dc->LineTo(right, y);
}

// One bitmap pixel becomes 0.1 mm on paper, its top right corner at the given point.
void PrintLogo(CDC* dc, int right, int top) {
    CBitmap logo;
    // A missing logo leaves the corner empty and does not stop the header.
    if (!logo.LoadBitmap(CVariante::Instance().IsBrevan() ? 360 : 311))
        return;
    const CSize pixels = logo.GetSize();
    CSize size = pixels;
    dc->DPtoLP(&size);
    // The pixel count is read as hundredths of a millimetre and then multiplied by ten. A logo 300
    // pixels wide counts as 3 mm, about 71 dots at 600 dpi, and ends up 710 dots or 30 mm wide.
    dc->HIMETRICtoDP(&size);
    size.cx *= 10;
    size.cy *= 10;
    CDC mem;
    if (!mem.CreateCompatibleDC(dc))
        return;
    CBitmap* old = mem.SelectObject(&logo);
    dc->StretchBlt(right - size.cx, top, size.cx, size.cy, &mem, 0, 0, pixels.cx, pixels.cy,
                   SRCCOPY);
    mem.SelectObject(old);
}

} // namespace

void SetPrintMargins(CRect& rect) {
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // Left and top are set outright, not added to, so the incoming rectangle must start at 0,0. A
    // sheet of 2100 by 2970 units becomes left 200, right 1950, top 50 and bottom 2960.
    rect.left = w * 2 / 21;
    rect.right = rect.right - w / 14;
    rect.top = h * 5 / 297;
    rect.bottom = rect.bottom - h / 297;
}

void PrintHeader(CKaveroView* view, CDC* dc, CRect& rect) {
    dc->SelectObject(GetPrintFontNormal());
    // The indent is measured in the font selected just before, so that selection has to come
    // first.
    const int x0 = rect.left + 2 * dc->GetTextExtent(CString(L"Xg")).cx;
    PrintLogo(dc, rect.right, rect.top);

    const CString firm = Res(CVariante::Instance().IsBrevan() ? 40501 : 40500);
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, rect.top, firm);
    // The height of the bold firm line is the row unit of the whole header. It is a double so that
    // fractions count: with top 118 and h 100, row 1.5 lies at 268.
    const double h = dc->GetTextExtent(firm).cy;
    const int top = rect.top;
    auto at = [&](double rows) { return static_cast<int>(top + rows * h); };
    HorizontalLine(dc, rect.left, rect.right, at(1.5));

    CPrintGroup fields(dc, x0, rect.right);
    // The first two labels carry a blank of their own.
    auto label_suffix = [](unsigned label) {
        return label == 33458 || label == 33459 ? L" " : L"";
    };
    auto field = [&](double rows, unsigned label, const CString& value) {
        // An empty value suppresses its label too. The row stays blank, since each field has a
        // fixed row.
        if (!value.IsEmpty())
            fields.HeaderField(at(rows), Res(label) + label_suffix(label), L": " + value);
    };
    field(3.0, 33458, view->m_strProjektbezeichnung);
    field(4.5, 33459, view->m_strAuftragsnummer);
    field(6.0, 33460, view->m_strFirma);
    // The first print stamps the time into the view, so printing again shows the same time until
    // ClearHeader sets the date back to zero.
    if (view->m_PrintDate.GetStatus() == COleDateTime::valid &&
        view->m_PrintDate == COleDateTime(0.0))
        view->m_PrintDate = COleDateTime::GetCurrentTime();
    const CString format = L"%d.%m.%Y   " + Res(33462) + L": %H:%M:%S";
    fields.HeaderField(at(7.5), Res(33461), L": " + view->m_PrintDate.Format(format.GetString()));
    field(9.0, 33463, view->m_strBearbeiter);
    field(10.5, 33464, view->m_strPosition);
    CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    if (position)
        field(12.0, 61509, position->GetNummer());
    // Long fields move the rule and what follows down.
    const int shift = std::max(0, fields.Print() - at(13.0));
    // If the fields end 150 units below row 13, the rule and the titles drop by 150; shorter
    // fields do not pull them up.
    HorizontalLine(dc, rect.left, rect.right, at(14.5) + shift);

    rect.top = at(15.5) + shift;
    dc->SelectObject(GetPrintFontBold());
    // The returned position is where the material line begins, so a wrapped title cannot run into
    // it.
    const int title =
        PrintWrapped(dc, x0, rect.top, rect.right, Res(33465) + L" :  " + view->m_strModulTitel);
    // The thermal expansion and the section values have no material; the current material
    // would be that of an earlier position.
    const bool material = !(view->m_pResultPage && GetRunSeams().isThermalExpansionResult &&
                            GetRunSeams().isThermalExpansionResult(view->m_pResultPage)) &&
                          !(position && position->IsStatischeWerte());
    if (material)
        PrintWrapped(dc, x0, title, rect.right,
                     Res(33466) + L"       :  " + CWerkstoff::GetInstance().GetBezeichnung());
    // A wrapped module title moves the page bodies down.
    rect.top += std::max(0, title - static_cast<int>(rect.top + h));
}

void PrintFooter(CDC* dc, CRect& rect) {
    dc->SelectObject(GetPrintFontNormal());
    const int cy = dc->GetTextExtent(CString(L"Xg")).cy;
    const int width = rect.right - rect.left;
    // Each disclaimer centred; one wider than the sheet's margins wraps, its lines stacked
    // upwards from where its single line would stand.
    auto draw = [&](const CString& text, double rows) {
        const std::vector<CString> lines = WrapTextLines(dc, text, width);
        const int last = static_cast<int>(rect.bottom - rows * cy);
        // The last line keeps the place of a single line. With three lines, cy 100 and last 6800,
        // the first one stands at 6600.
        int y = last - static_cast<int>(lines.size() - 1) * cy;
        const int first = y;
        for (const CString& line : lines) {
            const int cx = dc->GetTextExtent(line).cx;
            // Centres between the margins: from 200 to 1950, a text 750 wide starts at 700 and
            // leaves 500 on both sides.
            dc->TextOut(static_cast<int>((rect.right - cx + rect.left) * 0.5), y, line);
            y += cy;
        }
        return first;
    };
    // The lower disclaimer is drawn first because its top decides where the upper one may stand.
    const int second = draw(Res(33470), 2.0);
    // A single lower line gives 2.0 + 1.2 = 3.2 rows above the bottom, a gap of 0.2 row between
    // the two. If it wraps to two lines, the result is 4.2.
    const double above = (rect.bottom - second) / double(cy) + 1.2;
    const int first = draw(Res(33469), above);
    const int rule = static_cast<int>(first - 0.3 * cy);
    HorizontalLine(dc, rect.left, rect.right, rule);
    // The body ends just above the rule: it needs the room where a disclaimer wraps.
    rect.bottom = rule - cy / 4;
}

void PrintPages(CKaveroView* view, CDC* dc, CRect& rect) {
    const auto& print = GetRunSeams().printPage;
    if (!print)
        return;
    // Printed first because it moves the top of the rectangle down, and the result page starts
    // there.
    if (view->m_pInputPage)
        print(view->m_pInputPage, dc, rect);
    // With the flag set, a missing second page prints no result at all; the first page does not
    // stand in for it.
    if (view->m_bPrintSecondResult) {
        if (view->m_pSecondResultPage)
            print(view->m_pSecondResultPage, dc, rect);
    } else if (view->m_pResultPage) {
        print(view->m_pResultPage, dc, rect);
    }
}
