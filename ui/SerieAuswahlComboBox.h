#pragma once
// The combo box of profile series on the input pages.
#include "platform/ui/ComboBox.h"

#include <cstdint>
#include <map>
#include <string>

// Offers the series of the current position's module; a change of series sets the
// current material and calls the page back.
class CSerieAuswahlComboBox : public CComboBox {
public:
    using ChangeCallback = void (*)(int32_t);

    CSerieAuswahlComboBox();

    // Fills the list, takes the series materials afresh and applies the selection.
    void FillAll();
    // The selection change: selected series, material text, material kind, callback.
    void OnSelChange();
    // The selected series; CSerieManager::kNoSeries when no entry is selected.
    int32_t GetSelectedSerie();
    // Selects the entry of the series; an absent series leaves the selection as it is.
    void SelectSerie(int32_t serie);
    void SetChangeCallback(ChangeCallback callback, int32_t argument) {
        m_callback = callback;
        m_callbackArgument = argument;
    }
    const CString& GetWerkstoff() const { return m_strWerkstoff; }

private:
    void Fill();

    CString m_strWerkstoff;
    int32_t m_nSelectedSerie = 0;
    std::map<int, std::wstring> m_materials;
    ChangeCallback m_callback = nullptr;
    int32_t m_callbackArgument = 0;
};
