#pragma once

#include "KERN/Base/TQ_ParamArray.h"

class TQ_C_Arc;
class TQ_C_Curve;
class TQ_C_Line;
class TQ_C_PolyCurve;
class TQ_C_Vec3;

// The intersections of two curves: entry k of both arrays belongs to the same point.
struct TQ_IntersectResult {
    TQ_IntersectResult();

    TQ_C_ParamArray params1; // on the first curve
    TQ_C_ParamArray params2; // on the second curve
};

// The intersections of a and b within the distance tol.
TQ_IntersectResult TQ_IntersectCurves(const TQ_C_Curve& a, const TQ_C_Curve& b, const double& tol);

// The cases of the dispatch; each appends the first curve's parameters to the first array.
void TQ_IntersectLineLine(const TQ_C_Line& l1, const TQ_C_Line& l2, TQ_C_ParamArray& params1,
                          TQ_C_ParamArray& params2, const double& tol);
void TQ_IntersectArcLine(const TQ_C_Arc& arc, const TQ_C_Line& line, TQ_C_ParamArray& paramsArc,
                         TQ_C_ParamArray& paramsLine, const double& tol);
void TQ_AddArcLineCandidates(const TQ_C_Vec3& p1, const TQ_C_Vec3& p2, const TQ_C_Arc& arc,
                             const TQ_C_Line& line, TQ_C_ParamArray& paramsArc,
                             TQ_C_ParamArray& paramsLine, const double& tol);
void TQ_IntersectArcArc(const TQ_C_Arc& arc1, const TQ_C_Arc& arc2, TQ_C_ParamArray& params1,
                        TQ_C_ParamArray& params2, const double& tol);
// c is a line-family curve.
void TQ_IntersectCurvePoly(const TQ_C_Curve& c, const TQ_C_PolyCurve& poly,
                           TQ_C_ParamArray& paramsC, TQ_C_ParamArray& paramsPoly,
                           const double& tol);
void TQ_IntersectPolyPoly(const TQ_C_PolyCurve& p1, const TQ_C_PolyCurve& p2,
                          TQ_C_ParamArray& params1, TQ_C_ParamArray& params2, const double& tol);
