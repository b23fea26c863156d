/*
 * Docks the toolbar and opens a picker below each of its three group buttons. Each drop-down
 * handler passes its button's command to RunPicker, which fetches the matching table through
 * GetPickerEntries and fills a CComboDlg from it. The picker itself issues the chosen command.
 */
#include "app/CustomBar.h"

#include "app/ComboDlg.h"
#include "core/Variante.h"
#include "platform/frame/FrameWnd.h"

namespace {

const CCustomBar::PickerEntry kSchraegdach[] = {
    {32826, 196, 197, 33606}, {32827, 201, 202, 33607}, {32808, 198, 199, 33608}};
// Order matters: GetPickerEntries drops the last entry by position for one edition.
const CCustomBar::PickerEntry kFensterTuer[] = {
    {32800, 184, 193, 33609}, {32801, 191, 192, 33610}, {32840, 286, 285, 61494}};
const CCustomBar::PickerEntry kFassade[] = {{32824, 203, 204, 32792},
                                            {32825, 205, 206, 32793},
                                            {32805, 194, 195, 32794},
                                            {32828, 210, 211, 33608}};

} // namespace

BOOL CCustomBar::Create(CFrameWnd* frame) {
    m_pFrame = frame;
    if (!CreateEx(frame, TBSTYLE_FLAT,
                  WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY |
                      CBRS_SIZE_DYNAMIC) ||
        !LoadToolBar(182))
        return FALSE;
    GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    // Both the bar and the frame must allow docking before DockControlBar.
    EnableDocking(CBRS_ALIGN_ANY);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(this);
    return TRUE;
}

std::vector<CCustomBar::PickerEntry> CCustomBar::GetPickerEntries(UINT button) {
    switch (button) {
    case 32817:
        return {std::begin(kSchraegdach), std::end(kSchraegdach)};
    case 32814:
        // The Brevan edition offers no fire-protection doors.
        return {std::begin(kFensterTuer),
                std::begin(kFensterTuer) + (CVariante::Instance().IsBrevan() ? 2 : 3)};
    case 32816:
        return {std::begin(kFassade), std::end(kFassade)};
    default:
        return {};
    }
}

void CCustomBar::OnDropDownSchraegdach() {
    RunPicker(32817);
}

void CCustomBar::OnDropDownFensterTuer() {
    RunPicker(32814);
}

void CCustomBar::OnDropDownFassade() {
    RunPicker(32816);
}

void CCustomBar::RunPicker(UINT button) {
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // SetState replaces all flags: the button looks pressed and, without TBSTATE_ENABLED, takes no
    // clicks until the picker closes.
    ctrl.SetState(button, TBSTATE_CHECKED);
    CRect rect;
    ctrl.GetItemRect(ctrl.CommandToIndex(button), &rect);
    ClientToScreen(&rect);
    // A button spanning x 100 to 123 with its bottom at 40 on the screen gives entries 23 wide,
    // anchored at (100, 42).
    CComboDlg picker(rect.Width(), CPoint(rect.left, rect.bottom + 2), this);
    for (const PickerEntry& e : GetPickerEntries(button))
        picker.AddItem(e.command, e.normal, e.highlighted, e.tooltip);
    picker.DoModalAt();
    ctrl.SetState(button, TBSTATE_ENABLED);
}
