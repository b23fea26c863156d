#pragma once
// The splash page shown during start-up.
#include "platform/ui/Dialog.h"

// The splash: the edition's picture, closed after eight seconds or by a key or a mouse
// button.
class CStartDialog : public CDialog {
public:
    static constexpr UINT kTemplateId = 151;
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kShowMilliseconds = 8000;
    // Pictures of the two editions.
    static constexpr UINT kPicture = 176;
    static constexpr UINT kPictureBrevan = 214;

    explicit CStartDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    // Any key or mouse button ends the splash; the message goes no further.
    BOOL PreTranslateMessage(MSG* msg) override;

    // The picture id of the running edition.
    static UINT PictureId();
};

// Shows the splash modally until it ends (start-up, before the main window exists).
void ShowStartDialog();
