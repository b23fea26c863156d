#pragma once
// The editor of the material list: names and coefficients of linear thermal expansion.
#include "database/MaterialList.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

#include <vector>

// Adds and deletes materials of the vector it is given, in place.
class CDialogMaterialDefinieren : public CDialog {
public:
    explicit CDialogMaterialDefinieren(std::vector<CMaterialEntry>* entries,
                                       CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

private:
    void FillList();
    void InsertRow(int row, const CMaterialEntry& entry);
    void ShowSelected();
    // The name and the value typed; false when either is empty or the value is no number.
    bool ReadInputs(CMaterialEntry& entry);
    void OnItemChanged();
    void OnAdd();
    void OnDelete();

    std::vector<CMaterialEntry>* m_pEntries;
    CListCtrl m_List;
};

// Runs the editor on the entries; true when it ends with OK.
bool RunMaterialDefinieren(std::vector<CMaterialEntry>& entries);
