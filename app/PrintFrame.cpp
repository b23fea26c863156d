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
    if (!logo.LoadBitmap(CVariante::Instance().IsBrevan() ? 360 : 311))
        return;
    const CSize pixels = logo.GetSize();
    CSize size = pixels;
    dc->DPtoLP(&size);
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
    rect.left = w * 2 / 21;
    rect.right = rect.right - w / 14;
    rect.top = h * 5 / 297;
    rect.bottom = rect.bottom - h / 297;
}

void PrintHeader(CKaveroView* view, CDC* dc, CRect& rect) {
    dc->SelectObject(GetPrintFontNormal());
    const int x0 = rect.left + 2 * dc->GetTextExtent(CString(L"Xg")).cx;
    PrintLogo(dc, rect.right, rect.top);

    const CString firm = Res(CVariante::Instance().IsBrevan() ? 40501 : 40500);
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, rect.top, firm);
    const double h = dc->GetTextExtent(firm).cy;
    const int top = rect.top;
    auto at = [&](double rows) { return static_cast<int>(top + rows * h); };
    HorizontalLine(dc, rect.left, rect.right, at(1.5));

    int column = 0;
    // The first two labels carry a blank of their own.
    auto label_suffix = [](unsigned label) {
        return label == 33458 || label == 33459 ? L" " : L"";
    };
    auto field = [&](double rows, unsigned label, const CString& value) {
        if (!value.IsEmpty())
            PrintHeaderField(dc, x0, at(rows), column, Res(label) + label_suffix(label),
                             L": " + value);
    };
    field(3.0, 33458, view->m_strProjektbezeichnung);
    field(4.5, 33459, view->m_strAuftragsnummer);
    field(6.0, 33460, view->m_strFirma);
    if (view->m_PrintDate.GetStatus() == COleDateTime::valid &&
        view->m_PrintDate == COleDateTime(0.0))
        view->m_PrintDate = COleDateTime::GetCurrentTime();
    const CString format = L"%d.%m.%Y   " + Res(33462) + L": %H:%M:%S";
    PrintHeaderField(dc, x0, at(7.5), column, Res(33461),
                     L": " + view->m_PrintDate.Format(format.GetString()));
    field(9.0, 33463, view->m_strBearbeiter);
    field(10.5, 33464, view->m_strPosition);
    if (CPosition* position = GetCurrentAuftrag().GetCurrentPosition())
        field(12.0, 61509, position->GetNummer());
    HorizontalLine(dc, rect.left, rect.right, at(14.5));

    rect.top = at(15.5);
    dc->SelectObject(GetPrintFontBold());
    dc->TextOut(x0, rect.top, Res(33465) + L" :  " + view->m_strModulTitel);
    if (!(view->m_pResultPage && GetRunSeams().isThermalExpansionResult &&
          GetRunSeams().isThermalExpansionResult(view->m_pResultPage)))
        dc->TextOut(x0, static_cast<int>(rect.top + h),
                    Res(33466) + L"       :  " + CWerkstoff::GetInstance().GetBezeichnung());
}

void PrintFooter(CDC* dc, CRect& rect) {
    dc->SelectObject(GetPrintFontNormal());
    const CString first = Res(33469), second = Res(33470);
    const CSize s1 = dc->GetTextExtent(first), s2 = dc->GetTextExtent(second);
    const int width = rect.right - rect.left;
    // A disclaimer line wider than the sheet's margins is narrowed to fit, never cut off.
    CFont narrow;
    auto draw = [&](const CString& text, CSize size, double rows) {
        const int y = static_cast<int>(rect.bottom - rows * size.cy);
        if (size.cx <= width) {
            dc->TextOut(static_cast<int>((rect.right - size.cx + rect.left) * 0.5), y, text);
            return;
        }
        TEXTMETRIC tm{};
        dc->GetTextMetrics(&tm);
        LOGFONT lf = GetPrintFontNormal()->m_lf;
        lf.lfWidth =
            std::max<LONG>(1, static_cast<LONG>(tm.tmAveCharWidth * 0.98 * width / size.cx));
        narrow.DeleteObject();
        narrow.CreateFontIndirect(&lf);
        dc->SelectObject(&narrow);
        const int cx = dc->GetTextExtent(text).cx;
        dc->TextOut(static_cast<int>((rect.right - cx + rect.left) * 0.5), y, text);
        dc->SelectObject(GetPrintFontNormal());
    };
    draw(first, s1, 3.2);
    draw(second, s2, 2.0);
    HorizontalLine(dc, rect.left, rect.right, static_cast<int>(rect.bottom - 3.5 * s2.cy));
    rect.bottom = static_cast<int>(rect.bottom - 6.0 * s2.cy);
}

void PrintPages(CKaveroView* view, CDC* dc, CRect& rect) {
    const auto& print = GetRunSeams().printPage;
    if (!print)
        return;
    if (view->m_pInputPage)
        print(view->m_pInputPage, dc, rect);
    if (view->m_bPrintSecondResult) {
        if (view->m_pSecondResultPage)
            print(view->m_pSecondResultPage, dc, rect);
    } else if (view->m_pResultPage) {
        print(view->m_pResultPage, dc, rect);
    }
}
