/*
 * Keeps the text twice: wide for display, and as UTF-8 so that what() can return a pointer into
 * the object.
 */
#include "project/ProjectError.h"

#include "platform/Encoding.h"

CProjectError::CProjectError(const CString& text) : m_text(text), m_what(WideToUtf8(text.str())) {}
