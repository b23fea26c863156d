#include "KERN/GEOM2/TQ_PointArray.h"

TQ_C_PointArray::TQ_C_PointArray() : flag(0) {}

TQ_C_PointArray::TQ_C_PointArray(std::uint32_t n, std::uint16_t growStep)
    : TQ_C_Array(n, growStep), flag(0) {}

TQ_C_PointArray::TQ_C_PointArray(const TQ_C_PointArray& other) : TQ_C_Array(other), flag(0) {}

TQ_C_PointArray& TQ_C_PointArray::operator=(const TQ_C_PointArray& other) {
    TQ_PointArray_Copy(other);
    return *this;
}

void TQ_C_PointArray::TQ_PointArray_Init(std::uint32_t n, std::uint16_t growStep) {
    Init(n, growStep);
}

void TQ_C_PointArray::TQ_PointArray_Assign(const TQ_C_PointArray& other) {
    Copy(other);
}

void TQ_C_PointArray::TQ_PointArray_Copy(const TQ_C_PointArray& other) {
    Copy(other);
}

bool TQ_C_PointArray::TQ_PointArray_InsertAt(std::uint32_t i, const TQ_C_Vec3& p) {
    return InsertAt(i, p);
}

bool TQ_C_PointArray::TQ_PointArray_Append(const TQ_C_Vec3& p) {
    return InsertAt(count, p);
}

bool TQ_C_PointArray::TQ_PointArray_RemoveAt(std::uint32_t i) {
    return RemoveAt(i);
}

void TQ_C_PointArray::TQ_PointArray_RemoveRange(std::uint32_t first, std::uint32_t n) {
    RemoveRange(first, n);
}
