#pragma once

#include "KERN/Base/TQ_HeapMan.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

// Which heap an array's block comes from.
enum class TQ_ArrayHeap { General, Kernel };

// The kernel's growable array of fixed-size elements. Its capacity grows by the grow step
// whenever an insertion finds the block full; elements are moved by plain copy, so only
// trivially copyable types are allowed. New elements are zeroed. A grow step of 0 makes a full
// block refuse every insertion.
template <class T, TQ_ArrayHeap Heap = TQ_ArrayHeap::General> class TQ_C_Array {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved by plain copy");

public:
    TQ_C_Array() : data(nullptr), count(0), capacity(0), grow(128) {}
    TQ_C_Array(std::uint32_t n, std::uint16_t growStep) : TQ_C_Array() { Init(n, growStep); }
    TQ_C_Array(const TQ_C_Array& other) : TQ_C_Array() { AssignFrom(other); }
    TQ_C_Array& operator=(const TQ_C_Array& other) {
        Copy(other);
        return *this;
    }
    ~TQ_C_Array() { Release(data); }

    // Empties the array, stores the grow step and, for n above 0, makes n zeroed elements.
    void Init(std::uint32_t n, std::uint16_t growStep) {
        Release(data);
        data = nullptr;
        count = capacity = 0;
        grow = growStep;
        if (n > 0) {
            data = Allocate(n);
            if (data)
                count = capacity = n;
        }
    }

    // Becomes a copy of the other: its count, capacity, grow step and elements.
    void Copy(const TQ_C_Array& other) {
        if (this == &other)
            return;
        Release(data);
        AssignFrom(other);
    }

    bool InsertAt(std::uint32_t i, const T& e) {
        if (i > count || count == UINT32_MAX)
            return false;
        T value = e; // e may live in the block that is about to move
        if (capacity > count) {
            std::memmove(static_cast<void*>(data + i + 1), data + i, sizeof(T) * (count - i));
        } else {
            if (grow == 0 || static_cast<std::uint64_t>(capacity) + grow > UINT32_MAX)
                return false;
            std::uint32_t newCapacity = capacity + grow;
            T* block = Allocate(newCapacity);
            if (!block)
                return false;
            if (count > 0) {
                std::memcpy(static_cast<void*>(block), data, sizeof(T) * i);
                std::memcpy(static_cast<void*>(block + i + 1), data + i, sizeof(T) * (count - i));
            }
            Release(data);
            data = block;
            capacity = newCapacity;
        }
        std::memcpy(static_cast<void*>(data + i), &value, sizeof(T));
        ++count;
        return true;
    }

    bool Append(const T& e) { return InsertAt(count, e); }

    bool RemoveAt(std::uint32_t i) {
        if (i >= count)
            return false;
        RemoveRange(i, 1);
        return true;
    }

    // Removes n elements from first on; the capacity stays unless the last elements go.
    void RemoveRange(std::uint32_t first, std::uint32_t n) {
        if (count == 0 || first >= count || n == 0 || n > count - first || !data)
            return;
        if (n == count) {
            Free();
            return;
        }
        std::memmove(static_cast<void*>(data + first), data + first + n,
                     sizeof(T) * (count - first - n));
        count -= n;
    }

    // Both release the block through the heap that made it; the grow step stays.
    void Free() {
        Release(data);
        data = nullptr;
        count = capacity = 0;
    }
    void FreeMalloc() { Free(); }

    T* data;
    std::uint32_t count;
    std::uint32_t capacity;
    std::uint16_t grow;

private:
    // Copy construction; the own block is already released.
    void AssignFrom(const TQ_C_Array& other) {
        data = nullptr;
        count = capacity = 0;
        grow = other.grow;
        if (other.count == 0 || other.capacity == 0)
            return;
        data = Allocate(other.capacity);
        if (!data)
            return;
        std::memcpy(static_cast<void*>(data), other.data, sizeof(T) * other.count);
        count = other.count;
        capacity = other.capacity;
    }

    static T* Allocate(std::uint32_t n) {
        if (n > SIZE_MAX / sizeof(T))
            return nullptr;
        std::size_t bytes = sizeof(T) * static_cast<std::size_t>(n);
        void* p = nullptr;
        if constexpr (Heap == TQ_ArrayHeap::Kernel) {
            try {
                p = TQ_C_HeapMan::operator new(bytes);
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
        } else {
            p = ::operator new(bytes, std::nothrow);
        }
        if (p)
            std::memset(p, 0, bytes);
        return static_cast<T*>(p);
    }

    static void Release(T* p) {
        if (!p)
            return;
        if constexpr (Heap == TQ_ArrayHeap::Kernel)
            TQ_C_HeapMan::operator delete(p);
        else
            ::operator delete(p);
    }
};
