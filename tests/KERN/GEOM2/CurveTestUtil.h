/*
 * Shared helpers for the curve tests: a point comparison, an in-memory stream and builders for
 * polycurves of lines. MemStream keeps one position for reading and writing, so a test that saves
 * and then loads must reset pos in between.
 */
#pragma once

#include "KERN/Base/VStream.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace tq_test {

constexpr double kPi = std::numbers::pi;
const TQ_C_Vec3 kZ(0, 0, 1);

// z is compared with 0 unless given, so planar results are also checked for staying in the plane.
inline void ExpectPoint(const TQ_C_Vec3& p, double x, double y, double z = 0.0, double eps = 1e-9) {
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
    EXPECT_NEAR(p.z, z, eps);
}

// A byte stream in memory.
class MemStream : public VTools::VStream {
public:
    // A short read copies what is left and returns that count but doesn't advance: with 20 bytes,
    // position 17 and n = 8, it returns 3 and stays at 17.
    std::uint32_t Read(void* buffer, std::uint32_t n) override {
        std::uint32_t k = pos < bytes.size() ? std::min<std::uint32_t>(n, bytes.size() - pos) : 0;
        if (k > 0)
            std::memcpy(buffer, bytes.data() + pos, k);
        if (k == n)
            pos += n;
        return k;
    }
    // Overwrites from the current position and grows the buffer only when the data runs past its
    // end.
    std::uint32_t Write(const void* buffer, std::uint32_t n) override {
        const unsigned char* p = static_cast<const unsigned char*>(buffer);
        if (bytes.size() < pos + n)
            bytes.resize(pos + n);
        if (n > 0)
            std::memcpy(bytes.data() + pos, p, n);
        pos += n;
        return n;
    }
    // Origin 0 counts from the start, 1 from the current position, anything else from the end. The
    // result isn't clamped.
    std::uint32_t Seek(std::int32_t origin, std::int32_t offset) override {
        std::int64_t base = origin == 0 ? 0 : origin == 1 ? pos : bytes.size();
        pos = static_cast<std::uint32_t>(base + offset);
        return pos;
    }
    void SetSize(std::uint32_t n) override { bytes.resize(n); }

    std::vector<unsigned char> bytes;
    std::uint32_t pos = 0;
};

// A polycurve of lines through the points, closed back to the first when asked.
inline TQ_C_PolyCurve Polyline(std::initializer_list<TQ_C_Vec3> pts, bool close = true) {
    std::vector<TQ_C_Vec3> v(pts);
    TQ_C_PolyCurve poly;
    // Comparing i + 1 avoids unsigned wrap-around on an empty list. Closing needs at least one
    // point.
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        poly.Add(TQ_C_Line(v[i], v[i + 1]));
    if (close)
        poly.Add(TQ_C_Line(v.back(), v.front()));
    return poly;
}

// Counter-clockwise from the origin: bottom, right, top, left are elements 0 to 3. Expected
// parameters elsewhere depend on this order.
inline TQ_C_PolyCurve UnitSquare() {
    return Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
}

} // namespace tq_test
