#pragma once
// The stored positions of a project.
#include "platform/String.h"

#include <vector>

class CArchive;
class CPosition;

// Owning, ordered list of positions; sorted by name after every Add.
class CPositionen {
public:
    // The version written after the count.
    static constexpr unsigned kVersion = 0x31;

    CPositionen() = default;
    CPositionen(const CPositionen&) = delete;
    CPositionen& operator=(const CPositionen&) = delete;
    ~CPositionen();

    // Takes ownership, then sorts the list by name ignoring case.
    void Add(CPosition* position);
    // The first position of exactly this name; throws CProjectError "<name>:position not found".
    CPosition* Find(const CString& name) const;
    bool Contains(const CString& name) const;
    // Deletes the position of this name; throws as Find when there is none.
    void Remove(const CString& name);
    // Index of the first position of exactly this name; -1 when there is none.
    int FindPositionByName(const CString& name) const;
    // Deletes every position, last first.
    void Clear();
    void Swap(CPositionen& other) { m_list.swap(other.m_list); }
    // Reorders the list by a strict less-than predicate; it keeps that order until the next Add.
    void Sort(bool (*less)(const CPosition*, const CPosition*));

    int GetSize() const { return static_cast<int>(m_list.size()); }
    CPosition* GetAt(int index) const { return m_list.at(index); }

    // Count, version, then the positions as objects. Reading replaces the list only when
    // the whole list was read; a version other than kVersion throws "Versional Error".
    void Serialize(CArchive& ar);

private:
    std::vector<CPosition*> m_list;
};
