#pragma once

#include "KERN/drawing/TQ_XData.h"

#include <vector>

// An ordered list of extended-data items; copies are deep.
class TQ_C_XDataList {
public:
    void Add(const TQ_C_XData& item) { m_items.push_back(item); }
    void RemoveAll() { m_items.clear(); }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    const TQ_C_XData& GetAt(std::size_t i) const { return m_items[i]; }
    // The first item of a code, or null.
    const TQ_C_XData* Find(std::int32_t code) const;

    // Valid when no application record is zero or named twice and the braces balance.
    bool Validate() const;

private:
    std::vector<TQ_C_XData> m_items;
};
