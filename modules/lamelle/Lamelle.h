#pragma once
// Input page of the large lamella: the profile, its loads, deformation limits and fixing.
#include "loads/LastDat.h"
#include "modules/lamelle/LamelleFormulas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Static.h"
#include "ui/EavDialog.h"

#include <vector>

class CErgebnisseLamelle;

// Chooses a lamella of the lamella series and hands it with its loads to the result page.
class CLamelle : public CEavDialog {
public:
    explicit CLamelle(CErgebnisseLamelle* result, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;

    const std::vector<LamellaProfile>& GetLamellae() const { return m_Lamellen; }
    int GetSelectedIndex() const { return m_nIndex; }
    const la::CLastDat& GetLastDat() const { return m_LastDat; }

private:
    void FillLamellaList();
    void FillCombo();
    void ApplySelection();
    void UpdateVelocityPressure();
    void UpdateIceControls();
    void UpdateTiltControls();
    void ChoosePicture();
    bool IsHorizontal() const { return m_nAusrichtung == 0; }
    TiltSetting Tilt() const { return {m_nNeigung, m_nStarr != 0}; }

    void OnSelChangeLamelle();
    void OnLastannahmen();
    void OnEislast();
    void OnOrientation();
    void OnStarrBefestigt();
    void OnWeiter();

    CErgebnisseLamelle* m_pResult;
    CStatic m_Picture;
    CComboBox m_cbLamelle;
    CBitmap m_bmpHorizontal, m_bmpVertical;
    CString m_strMaterial;
    double m_dEislast = 0.0;   // kN/m²
    double m_dEigenlast = 0.0; // kg/m
    double m_dFaktor = 100.0;  // n of L/n
    double m_dF = 1.0;         // cm, under own weight
    int m_nAusrichtung = 0;    // 0 horizontal, 1 vertical
    double m_dQ = 0.0;         // kN/m²
    double m_dL = 0.0;         // desired span, cm
    double m_dBreite = 0.0;    // cm
    int m_nStarr = 0;
    int m_nNeigung = 0;
    la::CLastDat m_LastDat;
    std::vector<LamellaProfile> m_Lamellen;
    int m_nIndex = -1;
};
