#pragma once
// The popup picker under a toolbar group button, with its own modal loop.
#include "app/CustomBitmapItem.h"
#include "app/CustomListBox.h"
#include "platform/frame/ToolTipCtrl.h"
#include "platform/ui/Dialog.h"

// A borderless column of picture buttons; choosing one issues its command to the main window.
class CComboDlg : public CDialog {
public:
    // size: width and height of an entry (the toolbar button's width); anchor in screen
    // coordinates; owner: the toolbar.
    CComboDlg(int size, CPoint anchor, CWnd* owner);

    // Adds an entry unless one with that command is already in the list.
    void AddItem(UINT command, UINT normalBitmap, UINT highlightedBitmap, UINT tooltip);
    // Shows the picker at the anchor until the user chooses or leaves it; the chosen command
    // has been issued when this returns it; 0 when nothing was chosen.
    UINT DoModalAt();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

    const CCustomBitmapItemList& GetItems() const { return m_items; }
    CCustomListBox& GetListBox() { return m_list; }

private:
    void End(UINT chosen);
    void ChooseEntry(int index);

    CCustomBitmapItemList m_items;
    CCustomListBox m_list;
    UINT m_nChosen = 0;
    int m_nSize;
    CPoint m_ptAnchor;
    CWnd* m_pOwnerBar;
    CToolTipCtrl m_tooltip;
};
