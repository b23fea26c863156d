#pragma once
// The family of the steel profile definition dialogs: inputs, checks, live section values,
// picture and the two minimum searches, alike for the five kinds.
#include "platform/ui/ComboBox.h"
#include "ui/EavDialog.h"

struct GlaslastParameter;
namespace mos {
class IItem;
}

// Controls of the definition templates.
constexpr int IDC_MOS_DEPTH = 1097;
constexpr int IDC_MOS_VIEW_WIDTH = 1342;
constexpr int IDC_MOS_FLANGE = 1343;
constexpr int IDC_MOS_WEB = 1344;
constexpr int IDC_MOS_MATERIAL = 1345;
constexpr int IDC_MOS_ARTICLE = 1346;
constexpr int IDC_MOS_IX = 1347;
constexpr int IDC_MOS_IY = 1348;
constexpr int IDC_MOS_WX = 1349;
constexpr int IDC_MOS_BAR = 1350;
constexpr int IDC_MOS_MIN_DEPTH = 1351;
constexpr int IDC_MOS_MIN_PLATES = 1352;
constexpr int IDC_MOS_IX_REQ = 1353;
constexpr int IDC_MOS_IY_REQ = 1354;
constexpr int IDC_MOS_WX_REQ = 1355;
constexpr int IDC_MOS_SLENDERNESS = 1356;

// Defines one steel profile of its kind on a working item; the caller's item is written only
// by the wrapper after OK.
class CMontanstahlProfilDialog : public CEavDialog {
public:
    // required: Ix (cm⁴) and Wx (cm³), or null; glass: the glass-load record or null;
    // memberLength in cm.
    CMontanstahlProfilDialog(UINT templateId, int type, const mos::IItem* source,
                             const double* memberLength, const double* required,
                             const GlaslastParameter* glass, bool allMaterials);
    ~CMontanstahlProfilDialog() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void OnPaint() override;

    // A new item of the kind with the working item's data (the caller destroys it).
    mos::IItem* GetItem() const;
    const mos::IItem& WorkingItem() const { return *m_pWork; }
    // Builds an item from the controls and checks it; the working item takes it when it
    // passes, otherwise message names the first failed check.
    bool CheckInput(CString& message);
    // Checks the inputs and shows the section values, or "-" and the check's message.
    void Recalculate();

protected:
    void OnOkButton();
    void OnInputChanged() { Recalculate(); }
    void OnDepthKillFocus();
    void OnSelchangeMaterial();
    void OnSelchangeAnsichtsbreite();
    void OnMinProfiltiefe();
    void OnMinStege();

private:
    // The item's values as the controls show them.
    void ReadControls(mos::IItem& item) const;
    void FillWebList(const mos::IItem& item);
    void ShowFailure(const CString& message);
    bool RequiredIxGiven() const;

    CComboBox m_Stabdurchmesser;
    CComboBox m_Material;
    CComboBox m_Gurt;
    CComboBox m_Steg;
    CComboBox m_Ansichtsbreite;
    int m_nDepth = 0;
    CString m_strArticle, m_strIx, m_strIy, m_strWx;
    CString m_strIxReq = L"-", m_strIyReq = L"-", m_strWxReq = L"-";
    CString m_strSlenderness;
    BYTE m_bClosing = 0;
    const mos::IItem* m_pSource;
    mos::IItem* m_pWork;
    BYTE m_bValid = 0;
    const double* m_pRequired;
    const GlaslastParameter* m_pGlass;
    const double* m_pMemberLength;
    bool m_bAllMaterials;
    int m_nType;
    // Set while a recalculation runs: a message it shows cannot start another one.
    bool m_bRecalculating = false;
};

// Copies what a definition sets (depth, view width, material, plates, article number and the
// TR bar) from one item into another.
void CopyMosDefinition(const mos::IItem& from, mos::IItem& to);
