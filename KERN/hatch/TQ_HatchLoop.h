#pragma once

#include "KERN/drawing/TQ_Handle.h"
#include "KERN/hatch/TQ_HHatchPath.h"

#include <cstdint>
#include <vector>

// One boundary loop of a hatch: flags (bit 0 external, bit 4 outermost), the handles it was
// derived from and its owned paths.
class TQ_C_HatchLoop {
public:
    enum { FLAG_EXTERNAL = 1, FLAG_OUTERMOST = 16 };

    TQ_C_HatchLoop() = default;
    TQ_C_HatchLoop(const TQ_C_HatchLoop& other);
    TQ_C_HatchLoop& operator=(const TQ_C_HatchLoop& other);
    ~TQ_C_HatchLoop();

    // Stores a clone; false when it could not be listed.
    bool AddPath(const TQ_C_HHatchPath& path);
    void RemovePaths();
    const std::vector<TQ_C_HHatchPath*>& Paths() const { return m_paths; }

    std::uint32_t flags = 0;
    std::vector<TQ_C_Handle> sources;

private:
    std::vector<TQ_C_HHatchPath*> m_paths;
};

// The boundary loops of a hatch; copies are deep.
class TQ_C_HatchLoopArray {
public:
    // Makes that many empty loops.
    void SetSize(std::size_t count) { m_loops.assign(count, TQ_C_HatchLoop()); }
    // Copies a loop into a place; false outside the array.
    bool SetAt(std::size_t index, const TQ_C_HatchLoop& loop);
    std::size_t GetCount() const { return m_loops.size(); }
    const TQ_C_HatchLoop& GetAt(std::size_t i) const { return m_loops[i]; }
    TQ_C_HatchLoop& GetAt(std::size_t i) { return m_loops[i]; }
    void Add(const TQ_C_HatchLoop& loop) { m_loops.push_back(loop); }

private:
    std::vector<TQ_C_HatchLoop> m_loops;
};
