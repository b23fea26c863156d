/*
 * Runs a modal column of pictures and turns the user's choice into a command for the main window.
 * Entries have to be added before DoModalAt, since OnInitDialog sizes the window, list and
 * tooltips from their count. During the loop PreTranslateMessage handles mouse and keys ahead of
 * the list, and every way out passes through End, which records the choice in m_nChosen. DoModalAt
 * sends the command only after the popup has closed.
 */
#include "app/ComboDlg.h"

#include "core/Helpers.h"

CComboDlg::CComboDlg(int size, CPoint anchor, CWnd* owner)
    : CDialog(185, nullptr), m_nSize(size), m_ptAnchor(anchor), m_pOwnerBar(owner) {}

void CComboDlg::AddItem(UINT command, UINT normalBitmap, UINT highlightedBitmap, UINT tooltip) {
    if (m_items.Contains(command))
        return;
    m_items.Add(
        std::make_unique<CCustomBitmapItem>(command, normalBitmap, highlightedBitmap, tooltip));
}

BOOL CComboDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tooltip.Create(this);
    const int count = static_cast<int>(m_items.GetCount());
    // Items and height go in before Create, because a fixed owner-drawn list asks for its item
    // height while being created.
    m_list.SetItems(&m_items);
    m_list.SetItemSize(m_nSize);
    m_list.Create(LBS_OWNERDRAWFIXED | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                  CRect(0, 0, m_nSize, count * m_nSize), this, 1);
    for (int i = 0; i < count; ++i) {
        CString text;
        text.Format(L"%d", m_items.Get(i).GetCommand());
        // The text only creates the row. DrawItem paints by row index, so rows must keep the order
        // of m_items.
        m_list.AddString(text);
        m_list.SetItemHeight(i, m_nSize);
    }
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, window.left, window.top, m_nSize, count * m_nSize,
                 SWP_NOMOVE | SWP_NOZORDER);
    m_list.MoveWindow(0, 0, m_nSize, count * m_nSize);
    // Tool n covers row n - 1: with a size of 24, tool 2 spans y 24 to 48.
    for (int n = 1; n <= count; ++n)
        m_tooltip.AddTool(&m_list, LoadResString(m_items.Get(n - 1).GetTooltip()).c_str(),
                          CRect(0, (n - 1) * m_nSize, m_nSize, n * m_nSize), n);
    if (CWnd* mainWnd = AfxGetMainWnd())
        SetOwner(mainWnd);
    SetWindowPos(nullptr, m_ptAnchor.x, m_ptAnchor.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // With the capture, clicks beside the popup also reach this thread's queue, where
    // PreTranslateMessage closes the picker.
    m_list.SetCapture();
    return TRUE;
}

UINT CComboDlg::DoModalAt() {
    m_nChosen = 0;
    // A modal popup of its own: the initialisation places it at the anchor and captures the
    // mouse for the list.
    DoModal();
    ReleaseCapture();
    const UINT chosen = m_nChosen;
    // The picker's owner chain ends at the main window, where the module's handler runs.
    if (chosen)
        if (CWnd* mainWnd = AfxGetMainWnd())
            mainWnd->SendMessage(WM_COMMAND, chosen, 0);
    return chosen;
}

void CComboDlg::End(UINT chosen) {
    // Stored before closing, so that the deactivation that follows does not count as leaving
    // without a choice.
    m_nChosen = chosen;
    EndDialog(static_cast<int>(chosen));
}

// With three entries, 2 picks the last one; -1 and 3 both close without a choice.
void CComboDlg::ChooseEntry(int index) {
    if (index >= 0 && index < static_cast<int>(m_items.GetCount()))
        End(m_items.Get(index).GetCommand());
    else
        End(0);
}

BOOL CComboDlg::PreTranslateMessage(MSG* msg) {
    switch (msg->message) {
    case WM_KEYDOWN:
        if (msg->wParam == VK_ESCAPE) {
            End(0);
            return TRUE;
        }
        if (msg->wParam == VK_RETURN) {
            const int sel = m_list.GetCurSel();
            if (sel != LB_ERR)
                ChooseEntry(sel);
            else
                End(0);
            return TRUE;
        }
        break;
    // The selection follows the mouse. The message is consumed here, so the tooltip gets it by
    // hand.
    case WM_MOUSEMOVE: {
        CRect window;
        m_list.GetWindowRect(&window);
        if (window.PtInRect(msg->pt)) {
            CPoint client = msg->pt;
            m_list.ScreenToClient(&client);
            BOOL outside = FALSE;
            const UINT index = m_list.ItemFromPoint(client, outside);
            if (!outside && static_cast<int>(index) != m_list.GetCurSel())
                m_list.SetCurSel(static_cast<int>(index));
        }
        m_tooltip.RelayEvent(msg);
        return TRUE;
    }
    case WM_LBUTTONDOWN: {
        CRect window, client;
        m_list.GetWindowRect(&window);
        m_list.GetClientRect(&client);
        m_list.ClientToScreen(&client);
        if (!client.PtInRect(msg->pt)) {
            if (window.PtInRect(msg->pt))
                break; // the list's frame: handled normally
            End(0);
            return TRUE;
        }
        CPoint point = msg->pt;
        m_list.ScreenToClient(&point);
        BOOL outside = FALSE;
        const UINT index = m_list.ItemFromPoint(point, outside);
        ChooseEntry(outside ? -1 : static_cast<int>(index));
        return TRUE;
    }
    default:
        break;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CComboDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    // Losing activation cancels the picker, but not before the modal loop runs or once a command
    // is chosen.
    if (state == WA_INACTIVE && other != this && other != &m_list && IsInModalLoop() &&
        m_nChosen == 0)
        End(0);
}
