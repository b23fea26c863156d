/*
 * Converts lengths to the display unit, which is loaded from the settings at construction and
 * stored at destruction.
 */
#include "core/MassManager.h"

#include "core/RegistryManager.h"

CMassManager& CMassManager::Instance() {
    static CMassManager inst;
    return inst;
}

CMassManager::CMassManager() { mode = CRegistryManager::Instance().GetUseCm() ? 0 : 1; }

// The constructor has already built the settings singleton, so that one is destroyed later and can
// still be written here.
CMassManager::~CMassManager() { CRegistryManager::Instance().SetUseCm(mode == 0); }

CString CMassManager::GetUnitText() const { return mode == 1 ? L"mm" : L"cm"; }

double CMassManager::FromMetres(double v) const { return mode == 1 ? v * 1000.0 : v * 100.0; }

double CMassManager::FromMillimetres(double v) const { return mode == 1 ? v : v * 0.1; }

double CMassManager::FromCentimetres(double v) const { return mode == 1 ? v * 10.0 : v; }
