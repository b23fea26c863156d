#pragma once
// The postal-code dialog: a German site's zones by postal code or place name.
#include "loads/PlzRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

#include <vector>

// "Wind und Schneezonen": lists the places whose postal code or name begins with the typed
// text and hands back the chosen one.
class CPlz : public CDialog {
public:
    static constexpr UINT kTemplateId = 242;
    // Takes its copy of the postal-code table (the first dialog reads the archive).
    explicit CPlz(CWnd* parent = nullptr);
    // Works on the given table instead, without reading the archive.
    CPlz(std::vector<CPlzRecord> table, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Fills the list with the places whose postal code begins with text (empty text: none).
    void FilterByPlz(const CString& text);
    // Fills the list with the places whose name begins with text, ignoring case.
    void FilterByName(const CString& text);

    CListCtrl m_List;
    CString m_strPlz;
    // The dialog's own copy of the postal-code table; the list rows point into it.
    std::vector<CPlzRecord> m_Table;
    CPlzRecord m_Record;

private:
    void MapHandlers();
    void OnPlzChanged();
    void OnNameChanged();
    void OnMap();
    void OnDblClk(NMHDR* hdr, LRESULT* result);
    // The list row that shows the record m_Table[index].
    const ListCtrlRow* RowOf(size_t index);
    // Takes the selected row as the chosen place; false when no row is selected.
    bool TakeSelection();

    bool m_bFromProvider;
    // The postal codes of m_Table as wide text.
    std::vector<std::wstring> m_PlzText;
    // The list rows of m_Table, made as they are first needed.
    std::vector<ListCtrlRow> m_Rows;
};

// Whether prefix begins text, character by character ignoring case (letters with diacritics
// and the sharp s included). An empty prefix begins every text.
bool IsPrefixNoCase(const std::wstring& prefix, const std::wstring& text);

// Shows the dialog; on OK copies the chosen place into out and returns true, else leaves out
// as it was.
bool RunPlz(CPlzRecord& out);
