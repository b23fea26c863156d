#pragma once

#include "KERN/Base/TQ_Array.h"

class TQ_C_Curve;

// Growable array of curve pointers: the element array of a polycurve.
using TQ_C_CurvePtrArray = TQ_C_Array<TQ_C_Curve*>;
