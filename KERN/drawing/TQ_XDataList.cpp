/*
 * Searches and validates a list of extended-data items in their stored order.
 */
#include "KERN/drawing/TQ_XDataList.h"

#include <set>

const TQ_C_XData* TQ_C_XDataList::Find(std::int32_t code) const {
    for (const TQ_C_XData& x : m_items)
        if (x.Code() == code)
            return &x;
    // A found item is returned as a pointer into the list, so it must not be used after items are
    // added or removed.
    return nullptr;
}

bool TQ_C_XDataList::Validate() const {
    std::set<TQ_C_Handle> apps;
    long depth = 0;
    for (const TQ_C_XData& x : m_items) {
        if (x.Code() == TQ_C_XData::XD_APPID) {
            if (x.GetHandle().IsZero())
                return false;
            // The insert reports false for a handle already in the set, meaning the application
            // was named before.
            if (!apps.insert(x.GetHandle()).second)
                return false;
        } else if (x.Code() == TQ_C_XData::XD_CONTROL) {
            if (x.GetChar() == '{')
                ++depth;
            else if (x.GetChar() == '}')
                --depth;
        }
    }
    return depth == 0;
}
