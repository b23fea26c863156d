#pragma once

#include "KERN/GEOM2/TQ_Curve.h"

// The bounded straight line from a start to an end point; the point of parameter t is
// start + t x (end - start), for every t.
class TQ_C_Line : public TQ_C_Curve {
public:
    TQ_C_Line(const TQ_C_Vec3& start, const TQ_C_Vec3& end);
    TQ_C_Line(const TQ_C_Vec3& start, const TQ_C_Vec3& direction, const double& length);
    TQ_C_Line(const TQ_C_Line& other);
    TQ_C_Line& operator=(const TQ_C_Line& other);
    ~TQ_C_Line() override;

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

    virtual TQ_C_Vec3 GetOrigin() const;
    // Unit vector from start to end; (0, 0, 0) for a degenerate line.
    virtual TQ_C_Vec3 GetDirection() const;
    // end - start.
    virtual TQ_C_Vec3 GetVector() const;

    // Angle of the line's vector counter-clockwise from the reference direction, in one turn.
    double GetAngleFrom(const TQ_C_Vec3& reference) const;

    TQ_C_Vec3 start;
    TQ_C_Vec3 end;
};
