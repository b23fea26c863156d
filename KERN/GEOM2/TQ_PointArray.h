#pragma once

#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_Vec3.h"

class TQ_C_Extent;

// Growable array of points; read as a polygon, its last point joins back to the first.
class TQ_C_PointArray : public TQ_C_Array<TQ_C_Vec3, TQ_ArrayHeap::Kernel> {
public:
    TQ_C_PointArray();
    TQ_C_PointArray(std::uint32_t n, std::uint16_t growStep);
    TQ_C_PointArray(const TQ_C_PointArray& other);
    TQ_C_PointArray& operator=(const TQ_C_PointArray& other);

    void TQ_PointArray_Init(std::uint32_t n, std::uint16_t growStep);
    void TQ_PointArray_Assign(const TQ_C_PointArray& other);
    void TQ_PointArray_Copy(const TQ_C_PointArray& other);
    bool TQ_PointArray_InsertAt(std::uint32_t i, const TQ_C_Vec3& p);
    bool TQ_PointArray_Append(const TQ_C_Vec3& p);
    bool TQ_PointArray_RemoveAt(std::uint32_t i);
    void TQ_PointArray_RemoveRange(std::uint32_t first, std::uint32_t n);

    // More than two points.
    bool TQ_PointArray_IsPolygon() const;
    // Adds every point to e, which is not emptied first.
    void TQ_PointArray_Extent(TQ_C_Extent& e) const;
    // Area of the closed polygon whatever its turning sense; 0 for fewer than three points.
    double TQ_PointArray_Area() const;
    // Removes repeated points, a closing point equal to the first and collinear points.
    void TQ_PointArray_Simplify();
    // 3 when p lies inside the polygon (tol compared with the winding angle), else 4.
    int TQ_PointArray_ContainsPoint(const TQ_C_Vec3& p, const double& tol) const;
    // o = 1 clockwise, 0 counter-clockwise; false when the simplified polygon has fewer than
    // three points.
    bool TQ_PointArray_Orientation(int& o) const;
    // Index of the first point with the smallest y; 0 for an empty array.
    std::uint32_t TQ_PointArray_LowestIndex() const;

    // Set once a curve has appended a point, so the next curve of a chain skips its first
    // point. A new array starts with it clear; initialising and copying leave it alone.
    unsigned char flag;
};
