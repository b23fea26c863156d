/*
 * Sorts intersection records along a curve and thins out those at the same place, changing the
 * given array itself.
 */
#include "KERN/GEOM2/TQ_IntersectRecord.h"

#include "KERN/GEOM2/TQ_Curve.h"

#include <algorithm>
#include <utility>
#include <vector>

TQ_C_IntersectRecordArray::TQ_C_IntersectRecordArray() = default;

TQ_C_IntersectRecordArray::TQ_C_IntersectRecordArray(std::uint32_t n, std::uint16_t growStep)
    : TQ_C_Array(n, growStep) {}

void TQ_C_IntersectRecordArray::TQ_IntersectRecords_Init(std::uint32_t n, std::uint16_t growStep) {
    Init(n, growStep);
}

void TQ_C_IntersectRecordArray::TQ_IntersectRecords_RemoveRange(std::uint32_t first,
                                                                std::uint32_t n) {
    RemoveRange(first, n);
}

void TQ_IntersectRecords_Order(TQ_C_IntersectRecordArray& records, const TQ_C_Curve& curve) {
    std::vector<std::pair<double, TQ_IntersectRecord>> keyed;
    keyed.reserve(records.count);
    for (std::uint32_t i = 0; i < records.count; ++i) {
        TQ_C_Vec3 foot;
        // t starts at 0, so a record whose projection leaves it untouched sorts with key 0.
        double t = 0.0, dist;
        curve.Project(records.data[i].point, foot, t, dist);
        keyed.emplace_back(t, records.data[i]);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The records are already copied into keyed, so the array can be rebuilt before they are
    // written back in order.
    records.TQ_IntersectRecords_Init(static_cast<std::uint32_t>(keyed.size()), 128);
    for (std::uint32_t i = 0; i < records.count; ++i)
        records.data[i] = keyed[i].second;
}

void TQ_IntersectRecords_RemoveCoincident(TQ_C_IntersectRecordArray& records, const double& tol) {
    if (records.count < 2)
        return;
    for (std::uint32_t i = 0; i + 1 < records.count; ++i) {
        std::uint32_t j = i + 1;
        while (j < records.count) {
            // After a removal j stays, because the next record has moved into its place. With tol
            // 1 and points at x = 0, 0.8 and 1.6, the second goes and the third stays, since it is
            // compared with 0 only.
            if (records.data[j].point.Distance(records.data[i].point) <= tol)
                records.TQ_IntersectRecords_RemoveRange(j, 1);
            else
                ++j;
        }
    }
}
