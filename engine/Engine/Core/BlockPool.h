#pragma once

#include <cstddef>
#include <new>

namespace Engine {

// Kept blocks for the small objects made and freed at a high rate (the frames and states of
// routines, the scheduler's waits): a freed block goes to a list of its size and the next object
// of that size takes it, so that steady work allocates nothing. Blocks over MaxSize come from the
// heap. Each thread has its lists; a block freed on another thread joins that thread's.
namespace BlockPool {
constexpr std::size_t MaxSize = 1024;
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
}  // namespace BlockPool

// An allocator over the pool, for allocate_shared and containers.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine
