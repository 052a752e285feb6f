#include "Engine/Core/BlockPool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GEARTIDE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define GEARTIDE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define GEARTIDE_POISON(p, n) ((void)(p), (void)(n))
#define GEARTIDE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine::BlockPool {
namespace {

constexpr std::size_t Step = 16;
constexpr std::size_t Classes = MaxSize / Step;
// Past this many kept blocks of one size, freed ones go back to the heap: a burst does not stay.
constexpr std::size_t MaxKept = 512;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

// A kept block is poisoned but for its link, so that a use after its free still shows under the
// address sanitizer.
struct Lists {
    std::array<FreeBlock*, Classes> heads{};
    std::array<std::size_t, Classes> counts{};

    ~Lists() {
        for (std::size_t c = 0; c < Classes; ++c) {
            while (FreeBlock* block = heads[c]) {
                GEARTIDE_UNPOISON(block, (c + 1) * Step);
                heads[c] = block->next;
                ::operator delete(block);
            }
        }
        gone = true;
    }
    // Set once this thread's lists are destroyed: blocks freed after that (by objects of static
    // life) go to the heap.
    static thread_local inline bool gone = false;
};

Lists& ThreadLists() {
    static thread_local Lists lists;
    return lists;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size > MaxSize || Lists::gone) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& lists = ThreadLists();
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        GEARTIDE_UNPOISON(block, (c + 1) * Step);
        return block;
    }
    return ::operator new((c + 1) * Step);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > MaxSize || Lists::gone) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    Lists& lists = ThreadLists();
    if (lists.counts[c] >= MaxKept) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[c];
    lists.heads[c] = free;
    ++lists.counts[c];
    GEARTIDE_POISON(static_cast<char*>(block) + sizeof(FreeBlock), (c + 1) * Step - sizeof(FreeBlock));
}

}  // namespace Engine::BlockPool
