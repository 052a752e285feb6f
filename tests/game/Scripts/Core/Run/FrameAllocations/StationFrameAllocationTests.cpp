#include <gtest/gtest.h>

#include "support/FullStation.h"
#include "support/AllocationCounter.h"

namespace {

// The station in full work, frame after frame, counting the heap allocations of its frames. Only
// frames that start in full work are counted; those that bring the station back to it (cars
// leaving and coming, clients walking in) run between, uncounted. About 8 s (address sanitizer).
TEST(StationFrameAllocations, FullWorkFramesAllocateNoMoreThanTheyDid) {
    TestSupport::FullStation station;
    // Steady work first: two minutes of the station's own time, over several cars in each bay, so
    // that the pools (cars, effects, sounds) and the lists have grown to what the work needs and
    // the count does not depend on how long the start-up took.
    constexpr int WarmUpFrames = 2 * 60 * 60;
    for (int frames = 0; frames < WarmUpFrames; ++frames) {
        const int restoring = station.Restore(TestSupport::FullStation::MaxRestoreFrames);
        ASSERT_GE(restoring, 0) << "missing:" << station.Missing();
        frames += restoring;
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
    }
    long allocations = 0;
    int counted = 0;
    for (; counted < 100; ++counted) {
        ASSERT_GE(station.Restore(TestSupport::FullStation::MaxRestoreFrames), 0) << "missing:" << station.Missing();
        TestSupport::g_allocations = 0;
        TestSupport::g_countAllocations = true;
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
        TestSupport::g_countAllocations = false;
        allocations += TestSupport::g_allocations;
    }
    EXPECT_EQ(counted, 100);
    // The aim is none. What is left (133 in these 100) comes with the cars' repairs finishing:
    // the tweens and task coroutines of the car parts closing and of the bay's sign, the particle
    // lists of the effects they play, the lines of clients and staff let go, the repair effects'
    // release calls; and the online check's wait every few seconds. Until they are gone the count
    // may not grow past it.
    EXPECT_LE(allocations, 135) << "in " << counted << " frames of full work";
}

}  // namespace
