#pragma once

#include "KERN/Base/TQ_Matrix4.h"
#include "KERN/Base/TQ_Vec3.h"

// The object-coordinate matrix of an extrusion direction (the arbitrary-axis rule): rows Ax,
// Ay and N, so object point (x, y, z) lies at x Ax + y Ay + z N.
TQ_C_Matrix4 TQ_OcsMatrix(const TQ_C_Vec3& extrusion);
