/*
 * Keeps a block's entities as clones of its own, so copying a block clones them again and the
 * destructor can delete them.
 */
#include "KERN/drawing/TQ_TabBlockDef.h"

#include "KERN/drawing/TQ_Entity.h"

TQ_C_TabBlockDef::TQ_C_TabBlockDef(const TQ_C_TabBlockDef& other)
    : TQ_C_Table(other), value1(other.value1), value2(other.value2), refCount(other.refCount) {
    for (const TQ_C_Entity* e : other.m_entities)
        AddEntity(*e);
}

TQ_C_TabBlockDef::~TQ_C_TabBlockDef() {
    for (TQ_C_Entity* e : m_entities)
        delete e;
}

bool TQ_C_TabBlockDef::AddEntity(const TQ_C_Entity& e) {
    TQ_C_Entity* clone = e.Clone();
    if (!clone)
        return false;
    // The list now owns the clone.
    m_entities.push_back(clone);
    return true;
}
