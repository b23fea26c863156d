#pragma once

#include "KERN/Base/TQ_String.h"
#include "KERN/drawing/TQ_DB.h"

#include <cstdint>

// Base of the named objects of a drawing: an upper-case name, an owner and an index.
class TQ_C_TOType : public TQ_C_DB {
public:
    // Type codes of the record kinds.
    enum {
        TYPE_APPID = 1,
        TYPE_DIMSTYLE = 2,
        TYPE_TEXTSTYLE = 3,
        TYPE_LINETYPE = 4,
        TYPE_LAYER = 5,
        TYPE_VIEW = 6,
        TYPE_UCS = 7,
        TYPE_VPORT = 8,
        TYPE_BLOCKDEF = 9,
        TYPE_GROUP = 10
    };

    virtual bool IsValid(const TQ_C_Drawing& drawing) const = 0;
    virtual int GetType() const = 0;
    // A deep copy owned by the caller, or null.
    virtual TQ_C_TOType* Copy() const = 0;

    const TQ_C_String& Name() const { return name; }
    // Stores the name upper-cased.
    void SetName(const TQ_C_String& n);
    // Name, handle, owner, then the extended data, whose validation is the answer.
    bool SetIdentity(const TQ_C_String& n, const TQ_C_Handle& h, const TQ_C_Handle& ownerHandle,
                     const TQ_C_XDataList& list);
    // The name rule in the drawing's mode; block definitions, viewports and groups may begin
    // with an asterisk.
    bool IsValidName(const TQ_C_Drawing& drawing) const;

    TQ_C_Handle owner;
    std::int16_t index = -1;

protected:
    TQ_C_String name;
};
