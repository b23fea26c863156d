#include "app/CustomBar.h"

#include "app/ComboDlg.h"
#include "core/Variante.h"
#include "platform/frame/FrameWnd.h"

namespace {

const CCustomBar::PickerEntry kSchraegdach[] = {
    {32826, 196, 197, 33606}, {32827, 201, 202, 33607}, {32808, 198, 199, 33608}};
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
    EnableDocking(CBRS_ALIGN_ANY);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(this);
    return TRUE;
}

void CCustomBar::OnDropDownSchraegdach() {
    RunPicker(32817, kSchraegdach, std::size(kSchraegdach));
}

void CCustomBar::OnDropDownFensterTuer() {
    // The Brevan edition offers no fire-protection doors.
    const size_t count = CVariante::Instance().IsBrevan() ? 2 : std::size(kFensterTuer);
    RunPicker(32814, kFensterTuer, count);
}

void CCustomBar::OnDropDownFassade() {
    RunPicker(32816, kFassade, std::size(kFassade));
}

void CCustomBar::RunPicker(UINT button, const PickerEntry* entries, size_t count) {
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    ctrl.SetState(button, TBSTATE_CHECKED);
    CRect rect;
    ctrl.GetItemRect(ctrl.CommandToIndex(button), &rect);
    ClientToScreen(&rect);
    CComboDlg picker(rect.Width(), CPoint(rect.left, rect.bottom + 2), this);
    for (size_t i = 0; i < count; ++i)
        picker.AddItem(entries[i].command, entries[i].normal, entries[i].highlighted,
                       entries[i].tooltip);
    picker.DoModalAt();
    ctrl.SetState(button, TBSTATE_ENABLED);
}
