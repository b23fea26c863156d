#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_Table.h"

#include <vector>

class TQ_C_Entity;

// A block definition: its own entities (owned clones) and a reference count.
class TQ_C_TabBlockDef : public TQ_C_Table {
public:
    TQ_C_TabBlockDef() = default;
    // Clones the entities; clones that fail are dropped.
    TQ_C_TabBlockDef(const TQ_C_TabBlockDef& other);
    TQ_C_TabBlockDef& operator=(const TQ_C_TabBlockDef&) = delete;
    ~TQ_C_TabBlockDef() override;

    bool IsValid(const TQ_C_Drawing& d) const override { return IsNamedAndHandled(d); }
    int GetType() const override { return TYPE_BLOCKDEF; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_TabBlockDef>(*this); }

    // Stores a clone of the entity; false when it cannot be cloned.
    bool AddEntity(const TQ_C_Entity& e);
    const std::vector<TQ_C_Entity*>& Entities() const { return m_entities; }
    void AddRef() { ++refCount; }

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t refCount = 0;

private:
    std::vector<TQ_C_Entity*> m_entities;
};
