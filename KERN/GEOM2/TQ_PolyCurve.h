#pragma once

#include "KERN/GEOM2/TQ_Curve.h"
#include "KERN/GEOM2/TQ_CurvePtrArray.h"

// A chain of owned bounded lines and arcs that behaves as one curve; its parameter is the
// fraction of the total length travelled along the chain.
class TQ_C_PolyCurve : public TQ_C_Curve {
public:
    TQ_C_PolyCurve();
    TQ_C_PolyCurve(const TQ_C_PolyCurve& other);
    TQ_C_PolyCurve& operator=(const TQ_C_PolyCurve& other);
    ~TQ_C_PolyCurve() override;

    void RemoveAll();
    // Appends a clone of each element of c (a polycurve gives its elements); throws
    // TQ_CE_GeomError for an unbounded curve.
    void Add(const TQ_C_Curve& c);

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
    std::uint32_t GetElementCount() const override;
    // Element i, or null when i is not below the element count.
    const TQ_C_Curve* GetElement(unsigned i) const override;
    TQ_C_Curve* Clone() const override;
    void Intersect(const TQ_C_Curve& other, TQ_C_IntersectRecordArray& records,
                   const double& tol) const override;
    void AppendVertices(short n, TQ_C_PointArray& points) const override;
    bool IsValid(int arg) const override;
    bool IsClosed(const double& tol) const override;
    bool GetOrientation(int& orientation, const double& tol) const override;
    int GetType() const override;
    void AddToExtent(TQ_C_Extent& e) const override;
    bool PointAtParam(const double& t, TQ_C_Vec3& out) const override;
    bool ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                      const double& tol) const override;
    bool GetTangent(const double& t, TQ_C_Vec3& out) const override;
    // 1 on the chain, 3 inside the closed chain, 4 outside.
    int ClassifyPoint(const TQ_C_Vec3& p, const double& tol,
                      const TQ_C_Vec3& normal) const override;
    // Length along the chain between the two parameters.
    double LengthAtParam(const double& t0, const double& t1) const override;
    double GetLength() const override;
    bool Split(const double& t, TQ_C_Curve*& first, TQ_C_Curve*& second) const override;
    double GetArea() const override;

    // Every joint closes within tol; a single element must be closed itself.
    virtual bool IsConnected(const double& tol) const;

    // The element of a polycurve parameter and the element's own parameter, or null.
    const TQ_C_Curve* FromGlobalParam(const double& t, double& local) const;
    // The polycurve parameter of parameter local on element index.
    bool ToGlobalParam(const unsigned& index, const double& local, double& t) const;
    // Same elements within tol, in any order but each in its own direction.
    bool MatchElements(const TQ_C_Curve& other, const double& tol) const;

private:
    // The tessellation with n segments per circle, optionally without its last point.
    void Tessellate(short n, bool dropLast, TQ_C_PointArray& out) const;

    TQ_C_CurvePtrArray m_Elements;
};
