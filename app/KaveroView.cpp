/*
 * Paints the window background with two localized lines and the product version, and runs the
 * one-page print job. The header fields, module title and page pointers kept in the view must be
 * set before printing starts. PrintResult chooses the result page and starts the print command,
 * whose work is done in OnPreparePrinting and OnPrint. The steps of OnPrint depend on their order,
 * since each one works on the rectangle the previous one left.
 */
#include "app/KaveroView.h"

#include "app/PrintFrame.h"
#include "core/Helpers.h"
#include "core/Variante.h"
#include "platform/ui/DC.h"
#include "platform/Version.h"
#include "ui/PictureText.h"
#include "ui/PrintLines.h"

CKaveroView* g_pActiveView = nullptr;

CKaveroView::~CKaveroView() {
    // The global must not outlive the view it points to; an entry for another view is left alone.
    if (g_pActiveView == this)
        g_pActiveView = nullptr;
}

void CKaveroView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CBitmap background;
    // Without the bitmap or the memory DC only the picture and its two lines are missing; the
    // version is still drawn.
    if (background.LoadBitmap(CVariante::Instance().IsBrevan() ? 213 : 368)) {
        CDC mem;
        if (mem.CreateCompatibleDC(dc)) {
            CBitmap* old = mem.SelectObject(&background);
            const CSize size = background.GetSize();
            // Its proportions kept: scaled to cover the window, the part beyond cut off.
            const CRect to = CoverPlacement(client, size.cx, size.cy);
            const int oldMode = dc->SetStretchBltMode(HALFTONE);
            dc->StretchBlt(to.left, to.top, to.Width(), to.Height(), &mem, 0, 0, size.cx, size.cy,
                           SRCCOPY);
            dc->SetStretchBltMode(oldMode);
            mem.SelectObject(old);
            // Below "Kavero": the subtitle and the keywords, in the user's language.
            auto at = [&](double fx, double fy) {
                // The fractions refer to the scaled picture, not the window, so the text keeps its
                // place in the picture. With to.left at -50 and a width of 1000, fx 0.06 gives x =
                // 10.
                return CPoint(to.left + int(fx * to.Width()), to.top + int(fy * to.Height()));
            };
            const bool brevan = CVariante::Instance().IsBrevan();
            const COLORREF light = brevan ? RGB(150, 200, 188) : RGB(150, 180, 210);
            const CPoint a = at(0.06, 0.44), b = at(0.50, 0.50);
            DrawPictureText(dc, LoadResString(48110).c_str(), CRect(a.x, a.y, b.x, b.y),
                            int(0.035 * to.Height()), FW_NORMAL, light,
                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            const CPoint c = at(0.06, 0.55), d = at(0.50, 0.60);
            DrawPictureText(dc, LoadResString(48111).c_str(), CRect(c.x, c.y, d.x, d.y),
                            int(0.026 * to.Height()), FW_NORMAL, light,
                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    CString version;
    if (!QueryProgramVersionValue(L"\\StringFileInfo\\040704b0\\ProductVersion", version))
        return;
    CString text;
    text.Format(L"Version %s", version.GetString());
    CFont font;
    font.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, L"Arial");
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColor = dc->SetTextColor(RGB(255, 255, 255));
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    CRect rect(client.right - 85, 20, client.right, 75);
    dc->DrawText(text, &rect, DT_LEFT);
    dc->SetBkMode(oldBk);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldFont);
}

void CKaveroView::PrintResult(BOOL second) {
    // Set before the print command starts, because PrintPages reads the flag during the job.
    m_bPrintSecondResult = second ? 1 : 0;
    OnFilePrint();
}

BOOL CKaveroView::OnPreparePrinting(CPrintInfo* info) {
    info->SetMinPage(1);
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}

void CKaveroView::OnPrint(CDC* dc, CPrintInfo* info) {
    ReleasePrintFonts();
    CRect rect = info->m_rectDraw;
    SetPrintMargins(rect);
    // Taken after the margins are applied. A sheet 7016 units high leaves 6993 - 118 = 6875, so a
    // line is 105 units high after integer division.
    g_nPrintLineHeight = (rect.bottom - rect.top) / 65;
    PrintHeader(this, dc, rect);
    PrintFooter(dc, rect);
    PrintPages(this, dc, rect);
    info->m_rectDraw = rect;
}

void CKaveroView::ClearHeader() {
    // Zero marks "no date yet": PrintHeader replaces it with the current time. The module title is
    // not emptied here; OnCalculation sets it right after this call.
    m_PrintDate = COleDateTime(0.0);
    m_strProjektbezeichnung.Empty();
    m_strAuftragsnummer.Empty();
    m_strFirma.Empty();
    m_strBearbeiter.Empty();
    m_strPosition.Empty();
}
