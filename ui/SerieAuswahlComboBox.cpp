/*
 * Fills a combo box with the series of the current position and turns the chosen one into a
 * material. FillAll and a change of selection both end in OnSelChange, which looks the series up
 * in m_materials, sets the kind on the shared CWerkstoff and calls the page back. m_nSelectedSerie
 * carries the choice over a refill.
 */
#include "ui/SerieAuswahlComboBox.h"

#include "core/Werkstoff.h"
#include "database/SerieManager.h"
#include "project/Auftrag.h"
#include "project/Position.h"
#include "ui/SeriesMaterial.h"

#include <vector>

CSerieAuswahlComboBox::CSerieAuswahlComboBox() {
    MapReflect(CBN_SELCHANGE, [this] {
        OnSelChange();
        return TRUE;
    });
}

void CSerieAuswahlComboBox::Fill() {
    ResetContent();
    const CPosition* position = GetCurrentAuftrag().GetCurrentPosition();
    const std::vector<int> series = position ? position->GetSerien() : std::vector<int>();
    const CSerieManager& manager = CSerieManager::Instance();
    int match = -1;
    for (int serie : series) {
        const int index = AddString(manager.GetSeriesName(serie).c_str());
        // Stored through uint32_t and read back as int32_t, so a negative number survives: -1 is
        // kept as 0xFFFFFFFF.
        SetItemData(index, DWORD_PTR(uint32_t(serie)));
        if (match < 0 && serie == m_nSelectedSerie)
            match = index;
    }
    // When the earlier series is not in the list, the first entry is taken.
    SetCurSel(match >= 0 ? match : 0);
}

void CSerieAuswahlComboBox::FillAll() {
    Fill();
    // Loaded before OnSelChange, which looks the material text up in this map.
    m_materials = CSerieManager::Instance().GetSeriesMaterials();
    OnSelChange();
}

void CSerieAuswahlComboBox::OnSelChange() {
    // The page's input is read first, since the closing UpdateData(FALSE) would overwrite whatever
    // is not yet in its fields.
    CWnd* page = GetParent();
    if (page)
        page->UpdateData(TRUE);
    const int32_t serie = GetSelectedSerie();
    m_strWerkstoff = MaterialTextOfSeries(m_materials, serie);
    CWerkstoff& werkstoff = CWerkstoff::GetInstance();
    werkstoff.SetTyp(0);
    werkstoff.SetTyp(WerkstoffTypOfMaterial(m_strWerkstoff.str()));
    if (m_callback)
        m_callback(m_callbackArgument);
    if (page)
        page->UpdateData(FALSE);
}

int32_t CSerieAuswahlComboBox::GetSelectedSerie() {
    const int index = GetCurSel();
    // Series 0 exists: no selection must not look like it.
    m_nSelectedSerie = index < 0 ? CSerieManager::kNoSeries : int32_t(GetItemData(index));
    return m_nSelectedSerie;
}

void CSerieAuswahlComboBox::SelectSerie(int32_t serie) {
    // Kept even when no entry matches, so a Fill that follows directly can still select it.
    m_nSelectedSerie = serie;
    for (int i = 0; i < GetCount(); ++i) {
        if (int32_t(GetItemData(i)) == serie) {
            SetCurSel(i);
            return;
        }
    }
}
