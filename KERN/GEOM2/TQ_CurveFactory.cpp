/*
 * Reads the leading type byte, makes an empty curve of that class and has its Load read the rest.
 */
#include "KERN/GEOM2/TQ_CurveFactory.h"

#include "KERN/Base/VStream.h"
#include "KERN/GEOM2/TQ_Arc.h"
#include "KERN/GEOM2/TQ_Line.h"
#include "KERN/GEOM2/TQ_PolyCurve.h"

void TQ_CreateCurve(VTools::VStream& s, TQ_C_Curve*& out) {
    // Null until a curve is made, so the caller can delete it after a throw at any point.
    out = nullptr;
    unsigned char type;
    s.ReadExact(&type, 1);
    switch (type) {
    case TQ_C_Curve::TYPE_LINE:
        out = new TQ_C_Line(TQ_C_Vec3(), TQ_C_Vec3());
        break;
    case TQ_C_Curve::TYPE_ARC:
        out = new TQ_C_Arc;
        break;
    case TQ_C_Curve::TYPE_POLYCURVE:
        out = new TQ_C_PolyCurve;
        break;
    default:
        throw VTools::EStreamExcept(VTools::EStreamExcept::eBadFormat);
    }
    out->Load(s);
}
