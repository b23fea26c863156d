#pragma once

#include "KERN/GEOM2/TQ_Line.h"

// The ray from a base point (start) through a second point (end); its parameters run from 0
// to 1e25, and a parameter of magnitude 1e25 or more has no point.
class TQ_C_RLine : public TQ_C_Line {
public:
    // Second point at unit distance along the direction; the length does not change the ray.
    TQ_C_RLine(const TQ_C_Vec3& base, const TQ_C_Vec3& direction, const double& length);
    TQ_C_RLine(const TQ_C_Vec3& from, const TQ_C_Vec3& through);
    explicit TQ_C_RLine(const TQ_C_Line& line);
    TQ_C_RLine(const TQ_C_RLine& other);
    ~TQ_C_RLine() override;

    void Assign(const TQ_C_RLine& other);

    void Reverse() override;
    TQ_C_Curve* Clone() const override;
    void AppendVertices(short n, TQ_C_PointArray& points) const override;
    bool IsBounded() const override;
    void AddToExtent(TQ_C_Extent& e) const override;
    TQ_C_Vec3 GetEndPoint() const override;
    double GetStartParam() const override;
    double GetEndParam() const override;
    bool PointAtParam(const double& t, TQ_C_Vec3& out) const override;

    double startParam;
    double endParam;

protected:
    // start + t x (end - start) without the test for infinity.
    TQ_C_Vec3 PointOnCarrier(double t) const;
};
