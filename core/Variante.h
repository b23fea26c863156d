#pragma once
// The edition flag, read once from "variante.cfg" beside the program.
#include "platform/String.h"

class CVariante {
public:
    static CVariante& Instance();
    // Reads the edition from the given file (section "system", key "variante").
    explicit CVariante(const CString& cfgPath);
    bool IsBrevan() const { return m_brevan; }

private:
    bool m_brevan = false;
};
