#pragma once

#include "KERN/Base/TQ_String.h"

// The kernel's exception: a message only (source file and line are taken but not kept).
class TQ_CE_Error {
public:
    TQ_CE_Error(TQ_C_String message, TQ_C_String file, int line);

    const TQ_C_String& GetMessage() const;

private:
    TQ_C_String m_Message;
};

// Misuse of geometry: an operation that needs a bounded curve applied to an unbounded one.
class TQ_CE_GeomError : public TQ_CE_Error {
public:
    TQ_CE_GeomError(TQ_C_String message, TQ_C_String file, int line);
};
