#pragma once

class TQ_C_Vec3;

// A 4x4 transformation matrix, row-major; points are row vectors, so A x B applies A first.
class TQ_C_Matrix4 {
public:
    TQ_C_Matrix4();

    void SetIdentity();
    void CopyTo(TQ_C_Matrix4& out) const;
    void Multiply(const TQ_C_Matrix4& b);
    void Translate(double tx, double ty, double tz);
    void Rotate(double angle, const TQ_C_Vec3& axis);
    void SetAt(short row, short column, double value);

    // Element (row, column) is m[row * 4 + column].
    double m[16];
};
