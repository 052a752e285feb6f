#pragma once

// Replaces the global operator new and delete of the executable that includes it, to count the
// allocations made while counting is on. Include it in exactly one source of an executable of
// its own: a replacement holds for the whole program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport {
inline std::atomic<bool> g_countAllocations{false};
inline std::atomic<long> g_allocations{0};

inline void* CountedAllocate(std::size_t size, std::size_t alignment = 0) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace TestSupport

void* operator new(std::size_t size) { return TestSupport::CountedAllocate(size); }
void* operator new[](std::size_t size) { return TestSupport::CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    return TestSupport::CountedAllocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return TestSupport::CountedAllocate(size, static_cast<std::size_t>(a));
}
// The nothrow forms too (the standard library's temporary buffers use them): left to the default,
// their blocks would come from another allocator than the one that frees them here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return TestSupport::CountedAllocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return TestSupport::CountedAllocate(size, static_cast<std::size_t>(a));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
    return operator new(size, a, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
