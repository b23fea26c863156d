#pragma once

#include "KERN/Base/TQ_Vec3.h"
#include "KERN/GEOM2/TQ_GeomBase.h"

#include <cstdint>

class TQ_C_Extent;
class TQ_C_IntersectRecordArray;
class TQ_C_Matrix4;
class TQ_C_PointArray;

namespace VTools {
class VStream;
}

// Abstract base of every curve: parameters run from the start parameter to the end
// parameter, sides are taken in the xy plane seen from +z. Curves returned by Clone, Offset,
// Merge, Split and the factory belong to the caller, who deletes them.
class TQ_C_Curve : public TQ_C_GeomBase {
public:
    // Type codes of GetType and of the saved records.
    enum { TYPE_LINE = 0, TYPE_ARC = 3, TYPE_POLYCURVE = 4 };
    // Results of ClassifyPoint.
    enum {
        CLASS_LEFT = 0,
        CLASS_ON = 1,
        CLASS_RIGHT = 2,
        CLASS_INSIDE = 3,
        CLASS_OUTSIDE = 4,
        CLASS_UNDETERMINED = 5
    };

    TQ_C_Curve();
    TQ_C_Curve(const TQ_C_Curve& other) = default;
    TQ_C_Curve& operator=(const TQ_C_Curve& other) = default;
    virtual ~TQ_C_Curve();

    virtual void Reverse() = 0;
    virtual void Rotate(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis) = 0;
    virtual void Move(const TQ_C_Vec3& v) = 0;
    virtual void Scale(const TQ_C_Vec3& centre, double f) = 0;
    virtual bool Offset(const double& d, TQ_C_Curve*& out, const TQ_C_Vec3& normal) const = 0;
    virtual void Transform(const TQ_C_Matrix4& m) = 0;
    virtual bool SetPoint(int which, const TQ_C_Vec3& p) = 0;
    virtual TQ_C_Curve* Merge(const TQ_C_Curve& other, const double& tol) const = 0;
    virtual bool TrimStart(const double& t) = 0;
    virtual bool TrimEnd(const double& t) = 0;
    // Reads the record that follows the type byte.
    virtual void Load(VTools::VStream& s) = 0;
    // Writes the type byte and the record.
    virtual void Save(VTools::VStream& s) const = 0;
    virtual bool IsEqual(const TQ_C_Curve& other, bool eitherDirection,
                         const double& tol) const = 0;
    virtual std::uint32_t GetElementCount() const;
    virtual const TQ_C_Curve* GetElement(unsigned i) const;
    virtual TQ_C_Curve* Clone() const = 0;
    virtual void Intersect(const TQ_C_Curve& other, TQ_C_IntersectRecordArray& records,
                           const double& tol) const;
    // n is the number of segments a full circle gets.
    virtual void AppendVertices(short n, TQ_C_PointArray& points) const = 0;
    virtual bool IsValid(int arg) const = 0;
    virtual bool IsClosed(const double& tol) const;
    virtual bool IsDegenerate() const;
    virtual bool IsBounded() const;
    virtual bool GetOrientation(int& orientation, const double& tol) const;
    virtual int GetType() const = 0;
    virtual void AddToExtent(TQ_C_Extent& e) const = 0;
    virtual TQ_C_Vec3 GetStartPoint() const;
    virtual TQ_C_Vec3 GetEndPoint() const;
    virtual double GetStartParam() const;
    virtual double GetEndParam() const;
    virtual bool PointAtParam(const double& t, TQ_C_Vec3& out) const = 0;
    virtual TQ_C_Vec3 PointAt(const double& t) const;
    virtual bool ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                              const double& tol) const = 0;
    virtual bool SnapParam(double& t, const double& tol) const;
    virtual bool GetTangent(const double& t, TQ_C_Vec3& out) const = 0;
    virtual int ClassifyPoint(const TQ_C_Vec3& p, const double& tol, const TQ_C_Vec3& normal) const;
    virtual bool IsPointOnCurve(const TQ_C_Vec3& p, const double& tol) const;
    virtual double LengthAtParam(const double& t0, const double& t1) const = 0;
    virtual double GetLength() const;
    virtual bool Split(const double& t, TQ_C_Curve*& first, TQ_C_Curve*& second) const;
    virtual double GetArea() const;

    // Projection that falls back to the nearer end when the curve's own projection fails.
    bool Project(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist) const;

    // Carried along by copies and records; the kernel gives it no meaning.
    std::uint32_t attribute;
};
