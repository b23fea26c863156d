/*
 * Declares the kernel's vector, with open coordinates and methods that either change it in place
 * or write to an output argument.
 */
#pragma once

// Only references to the matrix are needed, so the two headers need not include each other.
class TQ_C_Matrix4;

// A 3D point or vector of the kernel.
class TQ_C_Vec3 {
public:
    TQ_C_Vec3();
    TQ_C_Vec3(double x, double y, double z);

    void Set(double x, double y, double z);

    // Returns out, so a further call can be chained on the result.
    TQ_C_Vec3& Add(TQ_C_Vec3& out, const TQ_C_Vec3& b) const;
    void AddTo(const TQ_C_Vec3& b);
    TQ_C_Vec3& Sub(TQ_C_Vec3& out, const TQ_C_Vec3& b) const;
    TQ_C_Vec3& Scale(double f);
    void Negate();
    double Dot(const TQ_C_Vec3& b) const;
    TQ_C_Vec3& Cross(TQ_C_Vec3& out, const TQ_C_Vec3& b) const;
    double Triple(const TQ_C_Vec3& b, const TQ_C_Vec3& c) const;
    double Distance(const TQ_C_Vec3& b) const;
    // Returns this vector, which lets Scale follow directly.
    TQ_C_Vec3& Normalize();
    void MoveAlong(const TQ_C_Vec3& direction, const double& length);
    void Interpolate(const TQ_C_Vec3& q, double tx, double ty, double tz);
    void RotateAbout(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis);
    void Transform(const TQ_C_Matrix4& m);
    double SignedAngle(const TQ_C_Vec3& b, const TQ_C_Vec3& n) const;

    double x;
    double y;
    double z;
};
