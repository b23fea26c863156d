#pragma once

#include <cstddef>

// Root of the kernel classes created on the heap: their memory comes from malloc and goes back
// to free, never through the application's allocator.
class TQ_C_HeapMan {
public:
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* p) noexcept;
    static void operator delete[](void* p) noexcept;
};

// Heap base of the geometry classes (the curve family).
class TQ_C_GeomHeap : public TQ_C_HeapMan {};

// Heap base of the drawing kernel's database objects and hatch paths.
class TQ_C_DbHeap : public TQ_C_HeapMan {};
