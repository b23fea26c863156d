#pragma once
// Input page of the thermal expansion: bar length, temperature difference and material.
#include "database/MaterialList.h"
#include "platform/ui/ComboBox.h"
#include "ui/EavDialog.h"

class CErgebnisseWaermedehnung;

// Takes the bar, the temperature difference and a material of the material list and hands the
// length change to its result page.
class CWaermedehnung : public CEavDialog {
public:
    explicit CWaermedehnung(CErgebnisseWaermedehnung* result, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrintPage(CDC* dc, CRect& rect) override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void InitControls() override;

    // The temperature text and the material choice; false with the message's text.
    bool Validate(CString& error);
    int GetMaterialIndex() const { return m_nMaterial; }

private:
    void FillMaterials();
    void FillTemperatures();
    void SelectMaterial();
    void ShowAlpha();
    // A copy of the entry at the material index; the empty entry for none.
    CMaterialEntry GetSelectedMaterial() const;
    // False when a field could not be taken.
    bool PassInputs();
    void OnWeiter();
    void OnSelChangeMaterial();
    void OnDefinieren();
    // Writes the edited list at once; a list that cannot be written is reported.
    static void SaveMaterials(CMaterialList& list);

    CErgebnisseWaermedehnung* m_pResult;
    CComboBox m_cbTemperatur;
    CComboBox m_cbMaterial;
    double m_dStablaenge = 0.0;
    double m_dAlpha = 0.0;
    double m_dTemperaturdifferenz = 0.0;
    int m_nMaterial = -1;
};
