#pragma once

#include "KERN/Base/TQ_HeapMan.h"

// Root of the kernel's geometry objects, created on the kernel heap.
class TQ_C_GeomBase : public TQ_C_GeomHeap {};
