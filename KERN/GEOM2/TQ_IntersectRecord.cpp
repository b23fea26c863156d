#include "KERN/GEOM2/TQ_IntersectRecord.h"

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
