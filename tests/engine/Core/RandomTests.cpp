/*
 * Pins down the random generator's sequence, ranges and seeding, then the naming of layers and
 * their masks. The generator is one state behind static calls, so each draw moves it on and the
 * order of draws matters; tests that compare sequences first set the seed or state. Hosts seed it
 * from their options, and layer names last as long as their host.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Testing/TestHost.h"

using Engine::LayerMask;
using Engine::Random;

namespace {

TEST(Random, ASeedGivesTheDocumentedXorshiftSequence) {
    // Worked out by hand from the algorithm in Random.h, so a change to it shows here.
    Random::InitState(42);
    EXPECT_EQ(Random::NextUInt(), 4076870683u);
    EXPECT_EQ(Random::NextUInt(), 2922739962u);
    EXPECT_EQ(Random::NextUInt(), 1700172395u);
    Random::InitState(-7);
    EXPECT_EQ(Random::NextUInt(), 2253860592u);
    Random::InitState(42);
    std::vector<int> digits;
    for (int i = 0; i < 8; ++i) digits.push_back(Random::Range(0, 10));
    // Seeding again replays the draws above, and each digit is a draw modulo 10: 4076870683 gives
    // 3, 2922739962 gives 2, 1700172395 gives 5.
    EXPECT_EQ(digits, (std::vector<int>{3, 2, 5, 7, 4, 2, 5, 6}));
}

TEST(Random, AStateCanBeSavedAndRestored) {
    Random::InitState(7);
    Random::Value();
    auto saved = Random::State();
    std::vector<float> first{Random::Value(), Random::Range(-5.0f, 5.0f), Random::InsideUnitSphere().x};
    Random::SetState(saved);
    // Braced lists evaluate from left to right, so both vectors draw in the same order and must
    // match exactly.
    std::vector<float> again{Random::Value(), Random::Range(-5.0f, 5.0f), Random::InsideUnitSphere().x};
    EXPECT_EQ(first, again);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random::InitState(1234);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // The integer range leaves out its upper bound, so 3 is the highest draw; the float range
        // below may reach its own.
        int n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        sawLow = sawLow || n == -3;
        sawHigh = sawHigh || n == 3;
        float f = Random::Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-5f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-5f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width, 2^32 - 1, does not fit a signed int, so Range must not compute it as one.
    int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, EachHostStartsFromTheSeedOfItsOptions) {
    auto draws = [] {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(Random::NextUInt());
        return out;
    };
    Random::InitState(42);
    // Drawn before a host exists, as the sequence that a host with seed 42 must repeat.
    const auto fromSeed42 = draws();
    Engine::HostOptions options = Engine::TestHost::DefaultOptions();
    options.randomSeed = 42;
    std::vector<std::uint32_t> first, second;
    {
        Engine::TestHost host(options);
        first = draws();
        draws();  // left behind for the next host to continue from, if it did
    }
    {
        Engine::TestHost host(options);
        second = draws();
    }
    EXPECT_EQ(first, fromSeed42);
    EXPECT_EQ(second, first) << "a second host does not draw on where the first left off";

    options.randomSeed = 43;
    Engine::TestHost other(options);
    EXPECT_NE(draws(), first);
}

TEST(LayerMask, NamesAndMasks) {
    auto host = std::make_unique<Engine::TestHost>();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Cars"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    LayerMask::SetLayerName(9, "Cars");
    EXPECT_EQ(LayerMask::NameToLayer("Cars"), 9);
    LayerMask mask = LayerMask::GetMask({"UI", "Cars", "Unknown"});
    // The unknown name adds no bit: 32 + 512 = 544.
    EXPECT_EQ(mask.value, (1 << 5) | (1 << 9));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(0));
    // Layer 40 lies beyond the mask's 32 bits and must give false, not wrap round to a lower bit.
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_EQ((mask | LayerMask::FromLayer(0)).value, mask.value | 1);
    EXPECT_THROW(LayerMask::SetLayerName(32, "Nope"), std::out_of_range);
    // Ends the old host first; assigning alone would build the new one while the old still lived.
    host.reset();
    host = std::make_unique<Engine::TestHost>();
    EXPECT_EQ(LayerMask::NameToLayer("Cars"), -1);  // a name lasts for its run
}

}  // namespace
