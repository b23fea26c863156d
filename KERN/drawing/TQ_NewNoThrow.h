#pragma once

#include <new>
#include <utility>

// A new kernel object, or null when memory runs out.
template <class T, class... Args> T* TQ_NewNoThrow(Args&&... args) {
    try {
        return new T(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
