/*
 * Sets the edition flag by comparing one configuration text exactly with "BREVAN", at the first
 * Instance call.
 */
#include "core/Variante.h"

#include "core/PathManager.h"
#include "platform/Profile.h"

CVariante& CVariante::Instance() {
    static CVariante inst(GetModuleDirectory() + L"variante.cfg");
    return inst;
}

CVariante::CVariante(const CString& cfgPath) {
    CString v = GetPrivateProfileString(L"system", L"variante", L"", cfgPath, 256);
    m_brevan = v == L"BREVAN";
}
