#include <gtest/gtest.h>

#include "support/FullStation.h"
#include "support/AllocationCounter.h"

namespace {

// The station in full work, frame after frame, counting the heap allocations of its frames. Only
// frames that start in full work are counted; those that bring the station back to it (cars
// leaving and coming, clients walking in) run between, uncounted.
TEST(StationFrameAllocations, FullWorkFramesAllocateNoMoreThanTheyDid) {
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
        TestSupport::g_allocations = 0;
        TestSupport::g_countAllocations = true;
        station.host.RunFrame(Engine::TestHost::DefaultDelta);
        TestSupport::g_countAllocations = false;
        allocations += TestSupport::g_allocations;
    }
    EXPECT_EQ(counted, 100);
    // The aim is none. About 6 a frame are left (562 in these 100): the delayed calls behind
    // sounds' ends and the voice-overs' pauses (a routine each), pooled effects made while their
    // pools fill, particle lists that grow, timers. Until they are gone the count may not grow
    // past what it is.
    EXPECT_LE(allocations, 570) << "in " << counted << " frames of full work";
}

}  // namespace
