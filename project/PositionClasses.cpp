/*
 * Registers the position classes under their names, so that the archive can turn a class name in a
 * project file into an object. CPositionen::Serialize calls this before it reads the first object,
 * because the lookup by name has to work by then.
 */
#include "project/PositionClasses.h"

#include "project/ArdolitPosition.h"
#include "project/EinfeldtraegerPosition.h"
#include "project/LamellePosition.h"
#include "project/RiegelGlaslastPosition.h"
#include "project/SchraegdachPosition.h"
#include "project/StatischeWertePosition.h"
#include "project/WaermedehnungPosition.h"
#include "project/ZweifeldtraegerLFPosition.h"
#include "project/ZweifeldtraegerPosition.h"

// A new position class that is to be stored needs an entry here as well as its IMPLEMENT_SERIAL.
// Base classes such as CPosition are listed too, since they can be created and stored themselves.
void RegisterPositionClasses() {
    // Naming the classes here also keeps their files in the program when it is linked.
    static const CRuntimeClass* const classes[] = {
        RUNTIME_CLASS(CPosition),
        RUNTIME_CLASS(CEinfeldtraegerPosition),
        RUNTIME_CLASS(CEinfeldtraegerWindsogAnprallPosition),
        RUNTIME_CLASS(CPfostenFTWindsoganprallPosition),
        RUNTIME_CLASS(CRiegelFTWindsoganprallPosition),
        RUNTIME_CLASS(CPfostenLFWindsoganprallPosition),
        RUNTIME_CLASS(CRiegelLFWindsoganprallPosition),
        RUNTIME_CLASS(CPfostenWinddruckPosition),
        RUNTIME_CLASS(CRiegelWinddruckPosition),
        RUNTIME_CLASS(CZweifeldtraegerPosition),
        RUNTIME_CLASS(CZweifeldtraegerWinddruckPosition),
        RUNTIME_CLASS(CZweifeldtraegerWinsogAnprallPosition),
        RUNTIME_CLASS(CSchraegdachPosition),
        RUNTIME_CLASS(CZweifeldtraegerLFPosition),
        RUNTIME_CLASS(CRiegelGlaslastPosition),
        RUNTIME_CLASS(CArdolitPosition),
        RUNTIME_CLASS(CLamellePosition),
        RUNTIME_CLASS(CWaermedehnungPosition),
        RUNTIME_CLASS(CStatischeWertePosition),
    };
    // The array is set up on the first call only, but the loop runs on each call and passes the
    // same pointers again.
    for (const CRuntimeClass* c : classes)
        AfxRegisterClass(c);
}
