#pragma once
// The list of the saved positions of the current project.
#include "ui/ListCtrlEx.h"

#include <vector>

// Lists the positions of the current project and selects, deletes or renumbers one.
class CPositionListCtrl : public CListCtrlEx {
public:
    CPositionListCtrl();

    // Full-row selection, icon and the five columns.
    void Init();
    // Rewrites the rows from the current project's position list, in list order.
    void Refill();
    // Sorts the project's position list by number, then refills.
    void SortByNumberAndRefill();
    // The list-view change notification, forwarded by the owning dialog.
    LRESULT OnItemChanged(NMHDR* hdr);
    // Column 0 sorts by number, 1 by name, 2 by creation date; the others do nothing.
    void OnColumnClick(int column);
    // True when a position is selected; otherwise says so.
    bool HasSelection() const;
    bool GetSelectedNumber(CString& number) const;
    // Gives the selected position the number and refills.
    void SetSelectedNumber(const CString& number);
    // Removes the selected position from the project after asking.
    void DeleteSelected();

    const CString& GetSelectedName() const { return m_strSelName; }
    const CString& GetSelectedProgramm() const { return m_strSelProgramm; }
    const CString& GetSelectedWerkstoff() const { return m_strSelWerkstoff; }
    const CString& GetSelectedNummer() const { return m_strSelNummer; }

private:
    std::vector<CString> m_nummern;
    std::vector<CString> m_namen;
    std::vector<CString> m_daten;
    std::vector<CString> m_programme;
    std::vector<CString> m_werkstoffe;

    CString m_strSelName;
    CString m_strSelProgramm;
    CString m_strSelWerkstoff;
    CString m_strSelNummer;
};
