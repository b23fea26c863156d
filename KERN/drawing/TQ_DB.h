#pragma once

#include "KERN/Base/TQ_HeapMan.h"
#include "KERN/drawing/TQ_Handle.h"
#include "KERN/drawing/TQ_XDataList.h"

class TQ_C_Drawing;

// Base of every record, group and entity of a drawing: a handle and extended data.
class TQ_C_DB : public TQ_C_DbHeap {
public:
    TQ_C_DB() = default;
    TQ_C_DB(const TQ_C_DB&) = default;
    TQ_C_DB& operator=(const TQ_C_DB&) = default;
    virtual ~TQ_C_DB() = default;

    // Takes the drawing's next handle.
    virtual void AssignHandle(TQ_C_Drawing& drawing);

    bool HasHandle() const { return !handle.IsZero(); }
    // Replaces the own list by a copy of a valid one; an invalid list changes nothing.
    bool SetXData(const TQ_C_XDataList& list);
    const TQ_C_XDataList& XData() const { return xdata; }

    TQ_C_Handle handle;

protected:
    TQ_C_XDataList xdata;
};
