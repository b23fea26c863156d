#pragma once
// The tree of calculation modules on the project wizard's first page.
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"

#include <map>
#include <string>

// Folders by construction kind and one leaf per module, each leaf keyed by its title.
class CProgrammTreeCtrl : public CTreeCtrl {
public:
    CProgrammTreeCtrl();
    ~CProgrammTreeCtrl() override;

    // Inserts the folders and modules; a stored title is selected again.
    void BuildTree();
    // Selects the module of the title; an empty title removes the selection and collapses
    // the top-level folders, an unknown one changes nothing.
    void SelectByName(const CString& title);
    // The title of the selected module; empty for a folder or no selection.
    CString GetSelectedName() const { return m_strSelected; }
    // The tree's selection change.
    void OnSelChanged(HTREEITEM item);

private:
    std::map<std::wstring, HTREEITEM> m_items;
    CString m_strSelected;
    CImageList m_images;
};
