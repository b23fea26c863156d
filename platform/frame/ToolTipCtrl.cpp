/*
 * Keeps a list of window rectangles with texts and drives Qt's single application-wide tooltip
 * from relayed mouse moves. AddTool fills the list, and RelayEvent takes the first tool under the
 * pointer and records its id in m_nShown. That field tells Hide and later moves whether a text has
 * to be taken down.
 */
#include "platform/frame/ToolTipCtrl.h"

#include "platform/ui/QtSupport.h"
#include "platform/ui/Wnd.h"

#include <QToolTip>

CToolTipCtrl::~CToolTipCtrl() {
    Hide();
}

void CToolTipCtrl::Hide() {
    if (m_nShown) {
        QToolTip::hideText();
        m_nShown = 0;
    }
}

BOOL CToolTipCtrl::Create(CWnd* parent) {
    m_pParent = parent;
    m_tools.clear();
    m_nShown = 0;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const wchar_t* text, LPCRECT rect, UINT id) {
    if (!wnd || !rect)
        return FALSE;
    m_tools.push_back({wnd, CString(text ? text : L""), CRect(rect), id});
    return TRUE;
}

CString CToolTipCtrl::GetToolTextAt(const CWnd* wnd, POINT client) const {
    for (const Tool& t : m_tools)
        if (t.wnd == wnd && t.rect.PtInRect(client))
            return t.text;
    return CString();
}

void CToolTipCtrl::RelayEvent(const MSG* msg) {
    if (!msg || msg->message != WM_MOUSEMOVE)
        return;
    for (const Tool& t : m_tools) {
        QWidget* w = kvui::WidgetOf(t.wnd);
        if (!w)
            continue;
        // The message carries a screen point, while the tool rectangles are relative to their own
        // window.
        const QPoint local = w->mapFromGlobal(QPoint(msg->pt.x, msg->pt.y));
        if (t.rect.PtInRect(POINT{local.x(), local.y()})) {
            // Moves within one rectangle leave the tip alone unless Qt has already hidden it.
            if (m_nShown != t.id || !QToolTip::isVisible())
                QToolTip::showText(QPoint(msg->pt.x, msg->pt.y), kvui::ToQ(t.text), w,
                                   kvui::ToQRect(t.rect));
            m_nShown = t.id;
            return;
        }
    }
    if (m_nShown) {
        QToolTip::hideText();
        m_nShown = 0;
    }
}
