/*
 * Answers type questions by walking the chain of base classes and finds registered classes by
 * name.
 */
#include "platform/Object.h"

#include <cstring>
#include <vector>

namespace {
// A local static exists from the first call on, so static objects in other source files can
// register whatever the order of initialization.
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}
} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // Starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
    if (!name)
        return nullptr;
    for (const CRuntimeClass* c : Registry())
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return c;
    return nullptr;
}

void AfxRegisterClass(const CRuntimeClass* cls) {
    if (!cls)
        return;
    // Compares pointers, not names: of two classes with the same name, FromName returns the one
    // registered first.
    for (const CRuntimeClass* c : Registry())
        if (c == cls)
            return;
    Registry().push_back(cls);
}
