/*
 * Builds the kernel's errors; the geometry error hands its arguments to the base, which stores the
 * message.
 */
#include "KERN/Base/TQ_Error.h"

TQ_CE_Error::TQ_CE_Error(TQ_C_String message, TQ_C_String, int) : m_Message(message) {}

const TQ_C_String& TQ_CE_Error::GetMessage() const {
    return m_Message;
}

TQ_CE_GeomError::TQ_CE_GeomError(TQ_C_String message, TQ_C_String file, int line)
    : TQ_CE_Error(message, file, line) {}
