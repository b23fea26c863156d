#pragma once
// The profile list of the result pages: a combo box that owns its sufficient profiles.
#include "modules/common/ProfilEntry.h"
#include "platform/ui/ComboBox.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// Ascending by Ix; equal values by article number, so the same input shows the same list.
struct CompareIX {
    bool operator()(const ProfilEntry& a, const ProfilEntry& b) const {
        if (a.ix != b.ix)
            return a.ix < b.ix;
        return a.artikelNr < b.artikelNr;
    }
};

// Ascending by Iy; equal values by article number.
struct CompareIY {
    bool operator()(const ProfilEntry& a, const ProfilEntry& b) const {
        if (a.iy != b.iy)
            return a.iy < b.iy;
        return a.artikelNr < b.artikelNr;
    }
};

// A drop-down list of profiles ordered by the comparator; one line per entry, its article
// number.
template <class Compare> class CProfilAuswahlComboBox : public CComboBox {
public:
    void Add(ProfilEntry entry) { m_entries.push_back(std::move(entry)); }
    void RemoveAll() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    int GetSize() const { return static_cast<int>(m_entries.size()); }

    // Entries sorted before (by SortAndGetFirst) are left as they are.
    void Sort() {
        if (!std::is_sorted(m_entries.begin(), m_entries.end(), Compare()))
            std::stable_sort(m_entries.begin(), m_entries.end(), Compare());
    }
    // Sorts and returns a copy of the first entry (an empty entry when there is none).
    ProfilEntry SortAndGetFirst() {
        Sort();
        return m_entries.empty() ? ProfilEntry() : m_entries.front();
    }
    // A copy of the entry; -1 gives an empty entry, an index past the end throws.
    ProfilEntry GetAt(int index) const {
        if (index == -1)
            return ProfilEntry();
        if (index < 0 || index >= GetSize())
            throw std::out_of_range("invalid vector<T> subscript");
        return m_entries[static_cast<size_t>(index)];
    }
    // Empties the lines, sorts the entries and adds one line per entry; the first line is
    // selected when there is one.
    void FillSorted() {
        ResetContent();
        Sort();
        std::vector<const wchar_t*> lines;
        lines.reserve(m_entries.size());
        for (const ProfilEntry& e : m_entries)
            lines.push_back(e.artikelNr);
        AddStrings(lines);
        if (!m_entries.empty())
            SetCurSel(0);
    }
    const std::vector<ProfilEntry>& GetEntries() const { return m_entries; }

private:
    std::vector<ProfilEntry> m_entries;
};
