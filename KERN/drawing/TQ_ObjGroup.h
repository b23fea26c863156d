#pragma once

#include "KERN/drawing/TQ_NewNoThrow.h"
#include "KERN/drawing/TQ_TOType.h"

#include <vector>

// A group of objects by handle; an anonymous group is named "*A...".
class TQ_C_ObjGroup : public TQ_C_TOType {
public:
    bool IsValid(const TQ_C_Drawing& d) const override;
    int GetType() const override { return TYPE_GROUP; }
    TQ_C_TOType* Copy() const override { return TQ_NewNoThrow<TQ_C_ObjGroup>(*this); }

    TQ_C_String description;
    unsigned char anonymous = 0;
    unsigned char secondFlag = 0;
    std::vector<TQ_C_Handle> members;
};
