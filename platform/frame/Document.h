#pragma once
// Documents and views of the single-document frame, and the print path of the view.
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/ui/Wnd.h"

#include <memory>

class CDC;
class CFrameWnd;
class CView;

// The document of the frame.
class CDocument : public CObject {
public:
    ~CDocument() override = default;
    // Empties the document; the framework's new-document handling.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const wchar_t* path);
    virtual void DeleteContents() {}
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const wchar_t* title);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    void SetPathName(const wchar_t* path) { m_strPathName = path; }
    const CString& GetPathName() const { return m_strPathName; }
    void AddView(CView* view) { m_pView = view; }
    CView* GetView() const { return m_pView; }

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CView* m_pView = nullptr;
};

// What one print job prints: its pages and the drawing rectangle of the current page.
class CPrintInfo {
public:
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The drawing rectangle of the page in device units.
    CRect m_rectDraw;
    UINT m_nCurPage = 1;
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bPreview = FALSE;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

// The view in the frame's client area: paints itself and prints its document.
class CView : public CWnd {
public:
    CView();
    ~CView() override;
    BOOL Create(CWnd* parent, UINT id);
    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* doc) { m_pDocument = doc; }

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate() {}
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info);
    // Asks for the printer: the printer dialog. Derived views call DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Prints one page; the default draws the view.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);

    // The printer dialog; false when it was cancelled or no printer can be had.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // The print command: printer dialog, then every page of the document.
    void OnFilePrint();

    void OnPaint() override;

protected:
    CDocument* m_pDocument = nullptr;

private:
    struct PrintJob;
    std::unique_ptr<PrintJob> m_job;
};
