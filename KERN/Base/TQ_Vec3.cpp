/*
 * Implements vector arithmetic, rotation and angle measurement on three doubles. Lengths up to the
 * kernel tolerance count as zero, so Normalize and MoveAlong never divide by them. RotateAbout
 * composes a matrix and applies it through Transform; SignedAngle combines the triple and dot
 * products and reduces the result to one turn.
 */
#include "KERN/Base/TQ_Vec3.h"

#include "KERN/Base/TQ_Angle.h"
#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/TQ_Matrix4.h"

#include <cmath>

TQ_C_Vec3::TQ_C_Vec3() : x(0.0), y(0.0), z(0.0) {}

TQ_C_Vec3::TQ_C_Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

void TQ_C_Vec3::Set(double x_, double y_, double z_) {
    x = x_;
    y = y_;
    z = z_;
}

TQ_C_Vec3& TQ_C_Vec3::Add(TQ_C_Vec3& out, const TQ_C_Vec3& b) const {
    // The sums are computed before Set stores them, so out may be this vector or b; Sub and Cross
    // work the same way.
    out.Set(x + b.x, y + b.y, z + b.z);
    return out;
}

void TQ_C_Vec3::AddTo(const TQ_C_Vec3& b) {
    x += b.x;
    y += b.y;
    z += b.z;
}

TQ_C_Vec3& TQ_C_Vec3::Sub(TQ_C_Vec3& out, const TQ_C_Vec3& b) const {
    out.Set(x - b.x, y - b.y, z - b.z);
    return out;
}

TQ_C_Vec3& TQ_C_Vec3::Scale(double f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
}

void TQ_C_Vec3::Negate() {
    x = -x;
    y = -y;
    z = -z;
}

double TQ_C_Vec3::Dot(const TQ_C_Vec3& b) const {
    return x * b.x + y * b.y + z * b.z;
}

TQ_C_Vec3& TQ_C_Vec3::Cross(TQ_C_Vec3& out, const TQ_C_Vec3& b) const {
    out.Set(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
    return out;
}

double TQ_C_Vec3::Triple(const TQ_C_Vec3& b, const TQ_C_Vec3& c) const {
    TQ_C_Vec3 n;
    Cross(n, b);
    return n.Dot(c);
}

double TQ_C_Vec3::Distance(const TQ_C_Vec3& b) const {
    double dx = x - b.x, dy = y - b.y, dz = z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TQ_C_Vec3& TQ_C_Vec3::Normalize() {
    double len = std::sqrt(x * x + y * y + z * z);
    // A vector too short to have a direction becomes the zero vector.
    if (len <= TQ_TOLERANCE)
        Set(0.0, 0.0, 0.0);
    else
        Scale(1.0 / len);
    return *this;
}

void TQ_C_Vec3::MoveAlong(const TQ_C_Vec3& direction, const double& length) {
    // The distance from the origin is the direction's length; when it is negligible the point
    // stays put.
    if (direction.Distance(TQ_C_Vec3()) <= TQ_TOLERANCE)
        return;
    TQ_C_Vec3 u = direction;
    u.Normalize().Scale(length);
    AddTo(u);
}

void TQ_C_Vec3::Interpolate(const TQ_C_Vec3& q, double tx, double ty, double tz) {
    // A factor is the weight of this point: 1 keeps it, and 0.25 takes x = 8 and q.x = 4 to 5. One
    // factor at or below 0 leaves all three coordinates unchanged.
    if (tx <= 0.0 || ty <= 0.0 || tz <= 0.0)
        return;
    x = (1.0 - tx) * q.x + tx * x;
    y = (1.0 - ty) * q.y + ty * y;
    z = (1.0 - tz) * q.z + tz * z;
}

void TQ_C_Vec3::RotateAbout(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis) {
    if (angle == 0.0)
        return;
    TQ_C_Matrix4 m;
    // The centre moves to the origin, the turn happens there, and the last step moves it back; the
    // order matters.
    m.Translate(-centre.x, -centre.y, -centre.z);
    m.Rotate(angle, axis);
    m.Translate(centre.x, centre.y, centre.z);
    Transform(m);
}

void TQ_C_Vec3::Transform(const TQ_C_Matrix4& m) {
    const double* a = m.m;
    // All three results use the old coordinates, so they are stored together afterwards. Elements
    // 12 to 14 are the translation.
    double nx = x * a[0] + y * a[4] + z * a[8] + a[12];
    double ny = x * a[1] + y * a[5] + z * a[9] + a[13];
    double nz = x * a[2] + y * a[6] + z * a[10] + a[14];
    Set(nx, ny, nz);
}

double TQ_C_Vec3::SignedAngle(const TQ_C_Vec3& b, const TQ_C_Vec3& n) const {
    // With n of unit length, sine and cosine carry the same length factor, which atan2 cancels.
    // From x to y about +z gives pi/2, about -z 3*pi/2.
    double sine = Triple(b, n);
    double cosine = Dot(b);
    if (std::fabs(sine) <= TQ_TOLERANCE && std::fabs(cosine) <= TQ_TOLERANCE)
        return 0.0;
    return TQ_NormalizeAngle(std::atan2(sine, cosine));
}
