#pragma once
// The list of the project files of the project folder.
#include "project/AuftragItem.h"
#include "ui/ListCtrlEx.h"

// Lists the project files with their creation dates and opens or deletes one.
class CAuftragListCtrl : public CListCtrlEx {
public:
    CAuftragListCtrl();

    // Full-row selection, folder scan, icon, the two columns, rows sorted by creation date.
    void Init();
    // Rescans the project folder; the items keep the order of the search.
    void Refill();
    // Writes one row per item, in item order.
    void FillRows();
    // The list-view change notification, forwarded by the owning dialog.
    LRESULT OnItemChanged(NMHDR* hdr);
    // Column 0 sorts by name ignoring case, column 1 by creation date.
    void OnColumnClick(int column);
    // Reads the selected project into the current project; false (with a message) when
    // nothing is selected or the file cannot be read, the project then being as it was.
    bool LoadSelectedAuftrag();
    // Deletes the selected project file after asking.
    void DeleteSelected();
    // Deletes the file of the selected name and its row.
    void DeleteSelectedFile();
    // Removes the item of exactly that name; throws CProjectError when there is none.
    void RemoveItem(const CString& name);

    const CString& GetSelectedName() const { return m_strSelected; }
    void SetSelectedName(const CString& name) { m_strSelected = name; }
    const CAuftragItems& GetItems() const { return m_items; }

private:
    // Removes the item and the first selected row (or the row of the name).
    void RemoveRowOf(const CString& name);

    CAuftragItems m_items;
    CString m_strSelected;
};
