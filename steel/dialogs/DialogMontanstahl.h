#pragma once
// The steel catalogue's manager, which also serves the result pages as the picker.
#include "ui/EavDialog.h"
#include "ui/ListCtrlEx.h"

#include <map>

struct GlaslastParameter;
namespace mos {
class IItem;
}

constexpr UINT IDD_MONTANSTAHL = 331;
constexpr int IDC_MOS_LIST = 1336;
constexpr int IDC_MOS_NEW = 1337;
constexpr int IDC_MOS_EDIT = 1338;
constexpr int IDC_MOS_DELETE = 1339;

// Lists the catalogue's profiles with their values and picture; new, edit and delete change
// the catalogue at once, and the changes stay however the dialog ends. As a picker it shows
// the required values and lets OK pass only on a sufficient profile of the calculation's
// material.
class CDialogMontanstahl : public CEavDialog {
public:
    // required: Ix (cm⁴) and Wx (cm³) or null; glass: the glass-load record or null;
    // memberLength in cm; showAll: the manager mode's every material.
    CDialogMontanstahl(const double* required, const GlaslastParameter* glass,
                       const double* memberLength, int initialIndex, bool showAll);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint() override;

    // The catalogue index of the selected row; -1 when none.
    int GetSelectedCatalogueIndex() const;
    // The required Iy of the item under the glass-load record; 0 without one.
    double RequiredIy(const mos::IItem& item) const;

private:
    void OnOkButton();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnItemChanged();
    void FillList();
    void SelectRow(int row);
    void ShowDetails();
    bool IsShown(const mos::IItem& item) const;
    const mos::IItem* SelectedItem() const;

    CListCtrlEx m_List;
    // Type, article, view width, depth, material, Ix, Iy, Wx, Ix req., Iy req., Wx req.
    CString m_strText[11];
    int m_nSelected = -1;
    int m_nInitialIndex;
    const double* m_pRequired;
    const GlaslastParameter* m_pGlass;
    const double* m_pMemberLength;
    BYTE m_bShowAll;
    std::map<int, int> m_rowMap;
};

// The manager, with the selected profile's catalogue index in index when it ends with OK (-1
// when none is selected). Cancel means no profile was chosen: index -1. The catalogue keeps
// what was made, changed or deleted either way. True in both cases, so that the caller looks
// its profiles up again.
bool RunMontanstahlManager(const double* required, const double* memberLength, int* index,
                           bool showAll);
// The picker of the glass-load transom: the same with the glass-load record.
bool PickMontanstahlProfile(const GlaslastParameter* glass, int* index, bool showAll);
