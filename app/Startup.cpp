#include "app/Startup.h"

#include "core/PathManager.h"
#include "core/Variante.h"
#include "platform/InstanceLock.h"
#include "platform/Version.h"

bool IsWindows9x() {
    OSVERSIONINFO info;
    if (!GetVersionEx(&info))
        return false;
    return info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && info.dwMajorVersion == 4;
}

CString GetInstanceMutexName() {
    return CVariante::Instance().IsBrevan() ? L"Brevan Kavero" : L"Orvela Kavero";
}

bool CheckSingleInstance() {
    // Testing and taking the marker is one step, so two starts cannot both pass.
    return AcquireInstanceLock(GetInstanceMutexName()) == InstanceLockResult::alreadyHeld;
}

CString GetProgramDirectory() {
    return pm::CPathManager::GetInstance().GetProgramDir();
}
