#pragma once

#include "KERN/GEOM2/TQ_Curve.h"

// A circular arc or full circle. The stored angles always run counter-clockwise from the start
// angle to the end angle; the direction flag says which way the curve travels along them.
class TQ_C_Arc : public TQ_C_Curve {
public:
    // Full circle of radius 0 about the origin.
    TQ_C_Arc();
    TQ_C_Arc(const TQ_C_Vec3& centre, double start, double end, double radius);
    TQ_C_Arc(const TQ_C_Arc& other);
    TQ_C_Arc& operator=(const TQ_C_Arc& other);
    ~TQ_C_Arc() override;

    // Rebuilds this arc to run from p1 through p2 to p3; on failure ok is false and the arc
    // must not be used.
    void FromThreePoints(const TQ_C_Vec3& p1, const TQ_C_Vec3& p2, const TQ_C_Vec3& p3, bool& ok);
    // Rebuilds this arc from p to q with the given bulge (positive: counter-clockwise).
    void FromBulge(double bulge, const TQ_C_Vec3& p, const TQ_C_Vec3& q, bool& ok);

    double GetStartAngle() const;
    double GetEndAngle() const;
    double GetSweep() const;
    bool AngleAtParam(const double& t, double& angle) const;
    void ParamAtAngle(const double& angle, double& t) const;
    bool ContainsAngle(double angle, const double& tol) const;

    void Reverse() override;
    void Rotate(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis) override;
    void Move(const TQ_C_Vec3& v) override;
    void Scale(const TQ_C_Vec3& centre, double f) override;
    bool Offset(const double& d, TQ_C_Curve*& out, const TQ_C_Vec3& normal) const override;
    void Transform(const TQ_C_Matrix4& m) override;
    bool SetPoint(int which, const TQ_C_Vec3& p) override;
    TQ_C_Curve* Merge(const TQ_C_Curve& other, const double& tol) const override;
    bool TrimStart(const double& t) override;
    bool TrimEnd(const double& t) override;
    void Load(VTools::VStream& s) override;
    void Save(VTools::VStream& s) const override;
    bool IsEqual(const TQ_C_Curve& other, bool eitherDirection, const double& tol) const override;
    TQ_C_Curve* Clone() const override;
    void AppendVertices(short n, TQ_C_PointArray& points) const override;
    bool IsValid(int arg) const override;
    bool IsDegenerate() const override;
    int GetType() const override;
    void AddToExtent(TQ_C_Extent& e) const override;
    bool PointAtParam(const double& t, TQ_C_Vec3& out) const override;
    bool ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                      const double& tol) const override;
    bool GetTangent(const double& t, TQ_C_Vec3& out) const override;
    int ClassifyPoint(const TQ_C_Vec3& p, const double& tol,
                      const TQ_C_Vec3& normal) const override;
    double LengthAtParam(const double& t0, const double& t1) const override;
    double GetArea() const override;

    TQ_C_Vec3 centre;
    double startAngle; // radians, as stored (not reduced)
    double endAngle;
    double radius;
    unsigned char clockwise; // 0: the curve starts at the start angle; 1: at the end angle

private:
    // The arc through the same centre and radius from angle s to angle e, this arc's flag.
    TQ_C_Arc* NewPiece(double s, double e) const;
};
