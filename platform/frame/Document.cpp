/*
 * Keeps a document's title, path and modified state, and lets its view paint on screen or print
 * through one drawing routine, OnDraw. OnFilePrint drives a print job: it asks for a printer,
 * opens a painter on it and calls the virtual print hooks once per page.
 */
#include "platform/frame/Document.h"

#include "platform/frame/FrameWnd.h"
#include "platform/frame/PrintSupport.h"
#include "platform/ui/DC.h"
#include "platform/ui/QtSupport.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

using namespace kvui;

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Only resets the document and records the path, with null stored as an empty path; reading the
// file is left to overrides. The modified flag is cleared last, so emptying the contents cannot
// leave it set.
BOOL CDocument::OnOpenDocument(const wchar_t* path) {
    DeleteContents();
    m_strPathName = path ? path : L"";
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::SetTitle(const wchar_t* title) {
    m_strTitle = title ? title : L"";
    if (m_pView)
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pView->GetParent()))
            frame->OnUpdateFrameTitle();
}

struct CView::PrintJob {
    std::unique_ptr<QPrinter> printer;
};

CView::CView() = default;
CView::~CView() = default;

BOOL CView::Create(CWnd* parent, UINT id) {
    return CWnd::Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), parent, id);
}

void CView::OnPaint() {
    CPaintDC dc(this);
    // The null print info marks screen painting; overrides must accept it.
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    m_job = std::make_unique<PrintJob>();
    m_job->printer = ChoosePrinter(this, info->GetMinPage(), info->GetMaxPage());
    if (!m_job->printer) {
        m_job.reset();
        return FALSE;
    }
    return TRUE;
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !m_job || !m_job->printer)
        return;
    // Taking the job out of m_job leaves the view without one on every exit. Declared before the
    // painter, the printer also outlives it.
    std::unique_ptr<PrintJob> job = std::move(m_job);
    QPainter painter;
    if (!painter.begin(job->printer.get()))
        return;
    CDC dc;
    BeginPainterDC(dc, &painter, true);
    OnBeginPrinting(&dc, &info);
    // 0xFFFF means no page count was set, so one page is printed. Pages 2 to 4 give three passes
    // and two newPage calls.
    const UINT last = info.GetMaxPage() == 0xFFFF ? info.GetMinPage() : info.GetMaxPage();
    for (UINT page = info.GetMinPage(); page <= last && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        OnPrepareDC(&dc, &info);
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        OnPrint(&dc, &info);
        if (page < last)
            job->printer->newPage();
    }
    OnEndPrinting(&dc, &info);
    dc.DeleteDC();
    painter.end();
}
