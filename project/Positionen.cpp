/*
 * Owns the positions of a project through raw pointers: Add takes them over, Remove and Clear
 * delete them, and Find and GetAt only lend them. Loading builds a separate list first and
 * replaces the current one once every object has been read.
 */
#include "project/Positionen.h"

#include "platform/Archive.h"
#include "project/Position.h"
#include "project/PositionClasses.h"
#include "project/PositionOrder.h"
#include "project/ProjectError.h"

#include <algorithm>
#include <memory>

namespace {
// A position takes at least its class tag.
constexpr uint64_t kMinObjectBytes = 2;

[[noreturn]] void ThrowNotFound(const CString& name) {
    throw CProjectError(name + L":position not found");
}
} // namespace

CPositionen::~CPositionen() {
    Clear();
}

void CPositionen::Add(CPosition* position) {
    m_list.push_back(position);
    // The sort is stable and the new position was appended last, so it ends up behind those whose
    // names equal its own apart from case.
    std::stable_sort(m_list.begin(), m_list.end(), ComparePositionName);
}

void CPositionen::Sort(bool (*less)(const CPosition*, const CPosition*)) {
    std::stable_sort(m_list.begin(), m_list.end(), less);
}

// Searches from the front, because the match is case-sensitive while the default order ignores
// case, and Sort may have set another order altogether.
int CPositionen::FindPositionByName(const CString& name) const {
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i]->m_strName == name)
            return static_cast<int>(i);
    return -1;
}

CPosition* CPositionen::Find(const CString& name) const {
    int i = FindPositionByName(name);
    if (i < 0)
        ThrowNotFound(name);
    return m_list[i];
}

bool CPositionen::Contains(const CString& name) const {
    return FindPositionByName(name) >= 0;
}

void CPositionen::Remove(const CString& name) {
    int i = FindPositionByName(name);
    if (i < 0)
        ThrowNotFound(name);
    delete m_list[i];
    m_list.erase(m_list.begin() + i);
}

void CPositionen::Clear() {
    while (!m_list.empty()) {
        delete m_list.back();
        m_list.pop_back();
    }
}

void CPositionen::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_list.size()) << static_cast<DWORD>(kVersion);
        for (const CPosition* p : m_list)
            ar.WriteObject(p);
        return;
    }
    DWORD count, version;
    ar >> count >> version;
    if (version != kVersion)
        throw CProjectError(L"Versional Error");
    // The product is formed in 64 bits: a count of 0x80000000 times 2 would wrap to 0 in 32 bits
    // and pass the check.
    ar.EnsureBytesLeft(uint64_t(count) * kMinObjectBytes);
    RegisterPositionClasses();
    // The smart pointers free the positions already read when a later one throws; m_list is still
    // untouched then.
    std::vector<std::unique_ptr<CPosition>> read;
    for (DWORD i = 0; i < count; ++i) {
        CObject* obj = ar.ReadObject(RUNTIME_CLASS(CPosition));
        if (!obj)
            throw CArchiveException(CArchiveException::badClass, "no position");
        read.emplace_back(static_cast<CPosition*>(obj));
    }
    Clear();
    // The order of the file is kept; no sort by name happens here.
    for (auto& p : read)
        m_list.push_back(p.release());
}
