#pragma once
// Dialogs built from the program's dialog templates: modal runs and child pages.
#include "platform/ui/Wnd.h"

// A dialog window from a template: run modally (DoModal) or created as a child page.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; returns the end code, -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Creates the dialog without a modal loop: a child page of parent when the template is a
    // child template, else a modeless window.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends the modal run with the code (a child page is hidden).
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Called when the modal loop finds no message waiting; non-zero asks for another call.
    virtual LRESULT OnKickIdle(WPARAM wParam, LPARAM count);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    // The default push button's id (0 when the template has none).
    UINT GetDefID() const;
    void SetDefID(UINT id);

    BOOL PreTranslateMessage(MSG* msg) override;
    // The dialog keys: Enter presses the default button or sends OK, Escape sends cancel.
    BOOL IsDialogMessage(MSG* msg);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    int GetModalResult() const { return m_nModalResult; }

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

protected:
    // Builds the window and its controls from the template.
    bool CreateFromTemplate(UINT templateId, CWnd* parent, bool modal);
    void DestroyDialogWindow();

    int m_nModalResult = -1;
    bool m_bEndRequested = false;
    bool m_bModal = false;
    UINT m_nDefId = 0;
};
