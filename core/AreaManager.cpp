/*
 * Passes the load standard's country id straight to and from CRegistryManager, keeping no copy
 * itself.
 */
#include "core/AreaManager.h"

#include "core/RegistryManager.h"

CAreaManager& CAreaManager::Instance() {
    static CAreaManager inst;
    return inst;
}

int CAreaManager::GetArea() const { return CRegistryManager::Instance().GetArea(); }

void CAreaManager::SetArea(int area) { CRegistryManager::Instance().SetArea(area); }
