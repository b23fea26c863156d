/*
 * Clones line and arc hatch paths through the no-throw allocation helper, keeping their concrete
 * type.
 */
#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/hatch/TQ_HArcPath.h"
#include "KERN/hatch/TQ_HLinePath.h"

TQ_C_HHatchPath* TQ_C_HLinePath::Clone() const {
    return TQ_NewNoThrow<TQ_C_HLinePath>(*this);
}

TQ_C_HHatchPath* TQ_C_HArcPath::Clone() const {
    return TQ_NewNoThrow<TQ_C_HArcPath>(*this);
}
