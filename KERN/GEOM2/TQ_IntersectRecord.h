#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_Vec3.h"

class TQ_C_Curve;

// One intersection found on a curve; a new record is all zero.
struct TQ_IntersectRecord {
    const TQ_C_Curve* curve; // not owned
    double param;
    TQ_C_Vec3 point;
};

// Growable array of intersection records.
class TQ_C_IntersectRecordArray : public TQ_C_Array<TQ_IntersectRecord, TQ_ArrayHeap::Kernel> {
public:
    TQ_C_IntersectRecordArray();
    TQ_C_IntersectRecordArray(std::uint32_t n, std::uint16_t growStep);

    void TQ_IntersectRecords_Init(std::uint32_t n, std::uint16_t growStep);
    void TQ_IntersectRecords_RemoveRange(std::uint32_t first, std::uint32_t n);
};

// Sorts the records by the parameter of their points projected onto the curve; the array is
// rebuilt with its capacity equal to its count.
void TQ_IntersectRecords_Order(TQ_C_IntersectRecordArray& records, const TQ_C_Curve& curve);

// Removes every record whose point lies within tol of an earlier record's point.
void TQ_IntersectRecords_RemoveCoincident(TQ_C_IntersectRecordArray& records, const double& tol);
