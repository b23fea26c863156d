/*
 * Owns the boundary paths of a loop as clones, so copies of a loop share no path and each one
 * deletes its own.
 */
#include "KERN/hatch/TQ_HatchLoop.h"

TQ_C_HatchLoop::TQ_C_HatchLoop(const TQ_C_HatchLoop& other)
    : flags(other.flags), sources(other.sources) {
    for (const TQ_C_HHatchPath* p : other.m_paths)
        AddPath(*p);
}

TQ_C_HatchLoop& TQ_C_HatchLoop::operator=(const TQ_C_HatchLoop& other) {
    // Without this test RemovePaths would delete the very paths to be copied.
    if (this == &other)
        return *this;
    RemovePaths();
    flags = other.flags;
    sources = other.sources;
    for (const TQ_C_HHatchPath* p : other.m_paths)
        AddPath(*p);
    return *this;
}

TQ_C_HatchLoop::~TQ_C_HatchLoop() {
    RemovePaths();
}

bool TQ_C_HatchLoop::AddPath(const TQ_C_HHatchPath& path) {
    TQ_C_HHatchPath* clone = path.Clone();
    if (!clone)
        return false;
    try {
        m_paths.push_back(clone);
    } catch (...) {
        // The clone belongs to nobody until it is in m_paths, so it is freed here.
        delete clone;
        return false;
    }
    return true;
}

void TQ_C_HatchLoop::RemovePaths() {
    for (TQ_C_HHatchPath* p : m_paths)
        delete p;
    m_paths.clear();
}

bool TQ_C_HatchLoopArray::SetAt(std::size_t index, const TQ_C_HatchLoop& loop) {
    // An index past the end changes nothing; SetAt does not grow the array.
    if (index >= m_loops.size())
        return false;
    m_loops[index] = loop;
    return true;
}
