#pragma once
// Errors of the project model that carry a text for the user.
#include "platform/String.h"

#include <exception>
#include <string>

// A failure of the project model with its text ("Versional Error", "<name>:position not found").
class CProjectError : public std::exception {
public:
    explicit CProjectError(const CString& text);
    const CString& GetText() const { return m_text; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    CString m_text;
    std::string m_what;
};
