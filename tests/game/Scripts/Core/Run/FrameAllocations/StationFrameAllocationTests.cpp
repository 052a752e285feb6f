#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "game/Scripts/Core/Run/FullStation.h"

// Every allocation of this executable goes through here; only those made while counting are counted.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// The station in full work, frame after frame: what a frame needs is kept from the frames before.
// Only frames that start in full work are counted; those that bring the station back to it (cars
// leaving and coming, clients walking in) run between, uncounted.
TEST(StationFrameAllocations, FullWorkFramesAllocateNothing) {
    TestSupport::FullStation station;
    // Past the first frames of full work and whatever grows in them.
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_GE(station.Restore(TestSupport::FullStation::MaxRestoreFrames), 0) << "missing:" << station.Missing();
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
    }
    long allocations = 0;
    int counted = 0;
    for (; counted < 100; ++counted) {
        ASSERT_GE(station.Restore(TestSupport::FullStation::MaxRestoreFrames), 0) << "missing:" << station.Missing();
        g_allocations = 0;
        g_counting = true;
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
        g_counting = false;
        allocations += g_allocations;
    }
    EXPECT_EQ(counted, 100);
    EXPECT_EQ(allocations, 0) << "in " << counted << " frames of full work";
}

}  // namespace
