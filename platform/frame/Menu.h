#pragma once
// Menus of the frame window: a menu bar with popups, built from the program's menu tables.
#include "platform/String.h"
#include "platform/ui/UiTypes.h"

#include <memory>

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

// A menu bar or a popup menu. Positions count separators; an item's id is its command, a
// popup's id is -1 and a separator's 0.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu bar of a menu table in the current language.
    BOOL LoadMenu(UINT resourceId);
    bool IsLoaded() const;

    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    // The popup at a position, or null; it lives as long as this menu.
    CMenu* GetSubMenu(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    // Removes an item (by command: wherever it stands, in every popup); a popup removed by
    // position is kept as a menu of its own.
    BOOL RemoveMenu(UINT item, UINT flags);
    // As RemoveMenu; a popup is destroyed with its items.
    BOOL DeleteMenu(UINT item, UINT flags);
    UINT EnableMenuItem(UINT item, UINT flags);

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    friend struct Impl;
    std::unique_ptr<Impl> m_impl;
};
