#pragma once
// The main window's toolbar with its three picker buttons.
#include "platform/frame/ToolBar.h"

#include <vector>

class CFrameWnd;

// Toolbar 182; its group buttons open the pickers of their modules.
class CCustomBar : public CToolBar {
public:
    // Creates, loads and docks the toolbar at the top of the frame.
    BOOL Create(CFrameWnd* frame);

    void OnDropDownSchraegdach();
    void OnDropDownFensterTuer();
    void OnDropDownFassade();

    // One entry of a picker table.
    struct PickerEntry {
        UINT command, normal, highlighted, tooltip;
    };

    // The entries the picker of a group button shows in this edition.
    static std::vector<PickerEntry> GetPickerEntries(UINT button);

private:
    void RunPicker(UINT button);

    CFrameWnd* m_pFrame = nullptr;
};
