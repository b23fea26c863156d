#pragma once
// Root of the class library's objects, with run-time class information and a registry of
// the serializable classes by name.
#include "platform/Types.h"

class CArchive;
class CObject;

// Set in a class's schema when objects of other schemas may be read into it.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

// What the program knows of a class at run time: name, schema, creator and base.
struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;                  // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)(); // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return m_pfnCreateObject != nullptr; }
    // The schema without the versionable flag, as written into archives.
    WORD GetSchemaNumber() const { return static_cast<WORD>(m_wSchema & 0xFFFF); }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // A registered class of exactly this name (case-sensitive); null when unknown.
    static const CRuntimeClass* FromName(const char* name);
};

// Adds a class to the registry of classes that can be created by name (idempotent).
void AfxRegisterClass(const CRuntimeClass* cls);

// Registers a class while the program's static objects are made.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* cls) { AfxRegisterClass(cls); }
};

// Root of the class library's objects.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

    static const CRuntimeClass classCObject;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_SERIAL(class_name)                                                                 \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                   \
    const CRuntimeClass class_name::class##class_name = {#class_name, 0xFFFF, nullptr,             \
                                                         RUNTIME_CLASS(base_name)};                \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                            \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<UINT>(schema),   \
                                                         &class_name::CreateObject,                \
                                                         RUNTIME_CLASS(base_name)};                \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }                                                                                              \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));
