/*
 * Serves class-level new and delete from malloc and free, turning a failed malloc into
 * std::bad_alloc.
 */
#include "KERN/Base/TQ_HeapMan.h"

#include <cstdlib>
#include <new>

namespace {

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure, so one byte is requested.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

} // namespace

void* TQ_C_HeapMan::operator new(std::size_t size) {
    return Allocate(size);
}

void* TQ_C_HeapMan::operator new[](std::size_t size) {
    return Allocate(size);
}

void TQ_C_HeapMan::operator delete(void* p) noexcept {
    std::free(p);
}

void TQ_C_HeapMan::operator delete[](void* p) noexcept {
    std::free(p);
}
