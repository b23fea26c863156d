#pragma once

#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/hatch/TQ_HatchSegment.h"

#include <cstdint>
#include <vector>

class TQ_C_ILine;
class TQ_C_PolyCurve;

namespace TQ_HATCH {

// Told the number of lines made so far; setting abort ends the computation.
using TQ_HatchProgress = void (*)(std::uint32_t lines, bool& abort, void* context);

// Computes, in its construction, the hatch lines of pattern definition lines inside a
// boundary. Mode 0 fills alternately, 1 from the first to the last crossing, 2 the outermost
// spans only.
class TQ_C_HatchBuilder {
public:
    // More lines than this by the density estimate make the pattern too dense.
    static constexpr double kMaxDensity = 30000.0;
    // Hard limits that keep hostile patterns bounded: family lines walked per direction and
    // lines made in all.
    static constexpr std::uint32_t kMaxFamilyPasses = 100000;
    static constexpr std::size_t kMaxLines = 300000;

    TQ_C_HatchBuilder(const TQ_C_PolyCurve& boundary, const std::vector<TQ_C_HatchSegment>& lines,
                      bool& tooDense, int mode, double scale, double angle,
                      TQ_HatchProgress progress, void* context);
    virtual ~TQ_C_HatchBuilder() = default;

    const std::vector<TQ_C_Line>& Result() const { return m_result; }

private:
    void Build(const TQ_C_PolyCurve& boundary, const std::vector<TQ_C_HatchSegment>& lines,
               bool& tooDense, double scale, double angle);
    void WalkFamily(const TQ_C_PolyCurve& boundary, const TQ_C_HatchSegment& line,
                    const TQ_C_Vec3& lowerLeft, const TQ_C_Vec3 corners[4],
                    const TQ_C_Vec3& centre);
    void ProcessLine(const TQ_C_PolyCurve& boundary, const TQ_C_ILine& carrier, const TQ_C_Vec3& u,
                     double phase);
    void EmitSpan(const TQ_C_Vec3& start, const TQ_C_Vec3& end, double phase);
    void Append(const TQ_C_Vec3& start, const TQ_C_Vec3& end);

    int m_mode;
    TQ_HatchProgress m_progress;
    void* m_context;
    bool m_abort = false;
    // Of the family being walked: its dashes, origin and direction.
    const TQ_C_HatchSegment* m_line = nullptr;
    TQ_C_Vec3 m_origin;
    TQ_C_Vec3 m_u;
    std::vector<TQ_C_Line> m_result;
};

} // namespace TQ_HATCH
