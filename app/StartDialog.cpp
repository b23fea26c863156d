/*
 * Shows a modal splash with the edition's picture and localized text over it. ShowStartDialog
 * blocks in DoModal; OnInitDialog starts the timer, OnPaint draws, and the first of timer, key or
 * mouse press ends the dialog, with IDOK in either case.
 */
#include "app/StartDialog.h"

#include "core/Helpers.h"
#include "core/Variante.h"
#include "platform/MessageBox.h"
#include "platform/ui/DC.h"
#include "ui/PictureText.h"

CStartDialog::CStartDialog(CWnd* parent) : CDialog(kTemplateId, parent) {}

UINT CStartDialog::PictureId() {
    return CVariante::Instance().IsBrevan() ? kPictureBrevan : kPicture;
}

BOOL CStartDialog::OnInitDialog() {
    SetTimer(kTimerId, kShowMilliseconds, nullptr);
    return CDialog::OnInitDialog();
}

void CStartDialog::OnPaint() {
    // Created even when the picture is missing, because it validates the window's update region;
    // without it, paint messages would keep coming.
    CPaintDC dc(this);
    CBitmap picture;
    // Without its picture the splash shows its empty face and still ends as usual.
    if (!picture.LoadBitmap(PictureId()))
        return;
    const CSize size = picture.GetSize();
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&picture);
    dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory context before the two are destroyed.
    memory.SelectObject(old);
    // The words of the picture, in the user's language.
    DrawPictureText(&dc, LoadResString(48112).c_str(), CRect(30, 146, 262, 206), 15, FW_NORMAL,
                    RGB(255, 255, 255), DT_LEFT | DT_WORDBREAK);
    DrawPictureText(&dc, LoadResString(48113).c_str(), CRect(30, 216, 250, 270), 12, FW_NORMAL,
                    RGB(225, 232, 240), DT_LEFT | DT_WORDBREAK);
    DrawPictureText(&dc, LoadResString(48114).c_str(), CRect(300, 327, 474, 373), 12, FW_NORMAL,
                    RGB(255, 255, 255), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void CStartDialog::OnTimer(UINT_PTR id) {
    if (id != kTimerId)
        return;
    // A timer repeats until it is killed, so it is stopped before the dialog ends.
    KillTimer(kTimerId);
    EndDialog(IDOK);
}

BOOL CStartDialog::PreTranslateMessage(MSG* msg) {
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        KillTimer(kTimerId);
        EndDialog(IDOK);
        return TRUE;
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

void ShowStartDialog() {
    CStartDialog splash(nullptr);
    splash.DoModal();
}
