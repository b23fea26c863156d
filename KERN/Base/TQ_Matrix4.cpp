/*
 * Builds and composes 4x4 transforms. Translate and Rotate each fill a temporary matrix and
 * multiply it on the right, so successive calls take effect on a point in the order they are made.
 */
#include "KERN/Base/TQ_Matrix4.h"

#include "KERN/Base/TQ_Vec3.h"

#include <cmath>

TQ_C_Matrix4::TQ_C_Matrix4() {
    SetIdentity();
}

void TQ_C_Matrix4::SetIdentity() {
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void TQ_C_Matrix4::CopyTo(TQ_C_Matrix4& out) const {
    out = *this;
}

void TQ_C_Matrix4::Multiply(const TQ_C_Matrix4& b) {
    // The product is collected in a local array, so b may be this same matrix.
    double r[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += m[row * 4 + k] * b.m[k * 4 + col];
            r[row * 4 + col] = s;
        }
    for (int i = 0; i < 16; ++i)
        m[i] = r[i];
}

void TQ_C_Matrix4::Translate(double tx, double ty, double tz) {
    TQ_C_Matrix4 t;
    t.m[12] = tx;
    t.m[13] = ty;
    t.m[14] = tz;
    Multiply(t);
}

void TQ_C_Matrix4::Rotate(double angle, const TQ_C_Vec3& axis) {
    TQ_C_Vec3 u = axis;
    u.Normalize();
    double x = u.x, y = u.y, z = u.z;
    // The negated angle fits the row-vector layout: a positive turn about z takes (1, 0, 0) to
    // (cos, sin, 0).
    double s = std::sin(-angle), c = std::cos(-angle), t = 1.0 - c;
    TQ_C_Matrix4 r;
    r.m[0] = x * x + (1.0 - x * x) * c;
    r.m[1] = t * x * y - z * s;
    r.m[2] = t * x * z + y * s;
    r.m[4] = t * x * y + z * s;
    r.m[5] = y * y + (1.0 - y * y) * c;
    r.m[6] = t * y * z - x * s;
    r.m[8] = t * x * z - y * s;
    r.m[9] = t * y * z + x * s;
    r.m[10] = z * z + (1.0 - z * z) * c;
    Multiply(r);
}

void TQ_C_Matrix4::SetAt(short row, short column, double value) {
    // An index outside 0 to 3 is ignored and leaves the matrix unchanged.
    if (row < 0 || row > 3 || column < 0 || column > 3)
        return;
    m[row * 4 + column] = value;
}
