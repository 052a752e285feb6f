// The animated currency indicators: flights of particles into the icon and out of it with their
// timings and sounds, the particle counts, undo, the one-shot listeners and the number's text; and
// the multi-flight kind, whose flights and counts run side by side until cancelled.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/GemsBar.h"
#include "Scripts/UI/TopBar/MultiAnimatedCurrencyIndicator.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"
#include "TopBarTestSupport.h"
#include "support/TypeRegistration.h"

namespace TopBarTests {

// A reward counter of the bucks, as a reward popup's bar would be.
class RewardCounter final : public Geartide::MultiAnimatedCurrencyIndicator {
    ENGINE_COMPONENT(RewardCounter)

public:
    // Reads the player's bucks afresh at each call, so a balance raised by Give is the target of
    // the next flight without telling the counter. With no data service registered it answers 0.
    int32_t CurrencyValue() override {
        auto* data = Geartide::Tools::Services::Get<Geartide::DataService>();
        return data ? data->Player()->Bucks() : 0;
    }
    std::string FxName() const override { return "FlightBucks"; }
    bool UseUniversalTrail() const override { return true; }
    Brannock::SoundsNames Sound() const override { return Brannock::UI_Money_Add_Multi; }
    Brannock::SoundsNames MovedOnSound() const override { return Brannock::UI_Money_Add; }
};

namespace {

using Geartide::AnimatedCurrencyIndicator;
using Geartide::Currency;
using Geartide::Vfx::CurrencyFlyFx;
using nlohmann::json;

// Handed to each flight as its far end: income leaves from here for the icon, spending leaves the
// icon.
const glm::vec3 Start(0, -300, 0);

TEST(CurrencyIndicatorText, TheNumberIsRoundedHalvesToEvenAndClampedToTheIntRange) {
    struct Case {
        float value;
        int32_t expected;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Casting 3e9, infinity or
    // NaN straight to int32_t is undefined in C++, so the last rows need ToInt to settle them
    // before it converts: the large ones to the nearest limit, NaN to 0.
    for (const Case& c : std::vector<Case>{{2.5f, 2},
                                           {3.5f, 4},
                                           {-2.5f, -2},
                                           {7.49f, 7},
                                           {3e9f, std::numeric_limits<int32_t>::max()},
                                           {-3e9f, std::numeric_limits<int32_t>::min()},
                                           {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
                                           {std::nanf(""), 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AnimatedCurrencyIndicator::ToInt(c.value), c.expected);
    }
}

// Five digits are still written out, and six are shortened to thousands. 3e9 is first clamped to
// 2147483647, and its thousands are then cut, not rounded: 2147483.647 reads 2147483k.
TEST_F(TopBarTest, TheNumberShowsTheDisplayTextOfItsValueAndAValueTooLargeShowsTheLargestInt) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    EXPECT_EQ(bucks.UpdateText(99999.0f), "99999");
    EXPECT_EQ(bucks.UpdateText(123456.0f), "123k");
    EXPECT_EQ(bucks.UpdateText(3e9f), "2147483k");
}

TEST_F(TopBarTest, AFlightIntoTheIconTakesItsTimeThenTheNumberCountsWithTheSoundsOnTheWay) {
    struct Case {
        const char* name;
        bool income;
        float duration, sound;
    };
    // The rows depend on their order: income leaves 30 gems in the wallet and on the bar, and
    // spending then takes 10 of them. In both rows the sound comes 0.65 s before the flight's end:
    // 0.96 - 0.31 and 0.76 - 0.11.
    for (const Case& c : std::vector<Case>{{"income", true, 0.96f, 0.31f}, {"spending", false, 0.76f, 0.11f}}) {
        SCOPED_TRACE(c.name);
        Geartide::GemsBar& gems = bar->GemsBar();
        if (c.income) {
            Give(Currency::Gems, 30);
        } else {
            wallet->Spend(10, Currency::Gems, Geartide::Analytics::GamePlacement::Setup,
                          Geartide::CurrencyBarUpdateType::None, false);
        }
        // The wallet was changed with update kind None, so the bar still shows the old number: 0
        // against 30 for income, 30 against 20 for spending.
        const int32_t before = gems.Value();
        const int32_t after = wallet->Gems();
        auto flight = c.income ? gems.ApplyWithEffects(Start, 9, 7) : gems.SpendWithEffects(Start, 9);
        ASSERT_NE(gems.CurrencyFx(), nullptr);
        EXPECT_FLOAT_EQ(gems.FxDuration(), c.duration);
        // The square root of 7 is 2.65, rounded up to 3. The spending call passes no count and is
        // expected to fly three as well.
        EXPECT_EQ(gems.CurrencyFx()->Particles().size(), 3u) << "7 flies 3";
        EXPECT_EQ(CurrencyFlyFx::UsedFxs(9).size(), 1u);
        // Sound: 0.65 s before the particles arrive.
        host.RunSeconds(c.sound - 0.03f, Step);
        EXPECT_EQ(Voices(gems.Sound()), 0u);
        host.RunSeconds(0.05f, Step);
        EXPECT_EQ(Voices(gems.Sound()), 1u);
        // The count waits for the particles, then takes 0.4 s.
        host.RunSeconds(c.duration - c.sound - 0.05f, Step);
        // The steps so far add up to the duration less 0.03 s, 0.93 s for income, so the count is
        // just about to start.
        EXPECT_EQ(gems.Value(), before);
        host.RunSeconds(0.2f, Step);
        // Now 0.17 s into the count. Being unequal to both ends proves it is under way whether it
        // runs up, as for income, or down, as for spending.
        EXPECT_NE(gems.Value(), before);
        EXPECT_NE(gems.Value(), after);
        host.RunSeconds(0.35f, Step);
        // The returned task follows the count, not the particles: it is complete here, 0.52 s
        // after the count was due to start, while the pool is checked later.
        EXPECT_TRUE(flight.IsCompleted());
        EXPECT_EQ(gems.Value(), after);
        EXPECT_EQ(TextOf(gems), std::to_string(after));
        // The particles finish their own flight and go back to their pool.
        Run(2.0f);
        EXPECT_TRUE(CurrencyFlyFx::UsedFxs(9).empty());
        EXPECT_EQ(FxManager::UsedCount(), 0);
    }
}

TEST_F(TopBarTest, TheSquareRootOfTheCountFliesRoundedUpFromOneToTen) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    struct Case {
        int32_t count, particles;
    };
    // Each row covers an edge: 0 is raised to one particle, 81 has the exact root 9, 82 has 9.06
    // and so rounds up to 10, and 1000 would give 32 but stops at the limit of 10.
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {4, 2}, {5, 3}, {81, 9}, {82, 10}, {1000, 10}}) {
        SCOPED_TRACE(c.count);
        // Each row needs a fresh difference between wallet and bar, or the flight would complete
        // at once without particles, as the end of this test shows.
        Give(Currency::Bucks, 1);
        auto flight = bucks.ApplyWithEffects(Start, 9, c.count);
        ASSERT_NE(bucks.CurrencyFx(), nullptr);
        EXPECT_EQ(bucks.CurrencyFx()->Particles().size(), static_cast<std::size_t>(c.particles));
        // Shown at once: the count is stopped with its particles.
        bucks.ApplyInstantly();
        // No frame runs between the stop and these checks, so both the task and the pool must be
        // settled inside ApplyInstantly. The next row then starts with no particles left over.
        EXPECT_TRUE(flight.IsCompleted());
        EXPECT_EQ(FxManager::UsedCount(), 0);
    }
    // With the balance shown, nothing flies either way.
    EXPECT_TRUE(bucks.ApplyWithEffects(Start, 9, 7).IsCompleted());
    EXPECT_TRUE(bucks.SpendWithEffects(Start, 9).IsCompleted());
    EXPECT_EQ(bucks.CurrencyFx(), nullptr);
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(9).empty());
}

TEST_F(TopBarTest, AnUndoDuringAFlightTakesItsParticlesAwayAndCountsFromTheNumberShown) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    Give(Currency::Bucks, 50);
    // A count of 16 flies 4 particles. After 0.3 s they are still on their way, as the income
    // flight lasts 0.96 s, so the number has not moved from 0.
    auto flight = bucks.ApplyWithEffects(Start, 9, 16);
    Run(0.3f);
    ASSERT_EQ(FxManager::UsedCount(), 4);
    // The undo replaces the flight with a plain count of 0.8 s. The two runs below look at it
    // halfway and then 0.2 s past its end.
    auto undo = bucks.Apply(0.8f, 0, true);
    EXPECT_EQ(bucks.CurrencyFx(), nullptr);
    EXPECT_EQ(FxManager::UsedCount(), 0) << "the particles are gone at once";
    EXPECT_TRUE(flight.IsCompleted()) << "its count was stopped";
    EXPECT_EQ(bucks.Value(), 0);
    Run(0.4f);
    EXPECT_GT(bucks.Value(), 0);
    EXPECT_LT(bucks.Value(), 50);
    Run(0.6f);
    EXPECT_TRUE(undo.IsCompleted());
    EXPECT_EQ(bucks.Value(), 50);
}

TEST_F(TopBarTest, OneShotListenersHearTheNextChangeOnlyAndWaitWhileThereIsNone) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    int told = 0;
    // The two listeners add different amounts, so the total tells who was called: 1 after the
    // first change, 11 after the second. Had the first listener stayed subscribed, it would be 12.
    bucks.AnimationCompleteOnce().Subscribe([&] { ++told; });
    bucks.ApplyInstantly();
    EXPECT_EQ(told, 0) << "nothing to update: still waiting";
    Give(Currency::Bucks, 10);
    bucks.ApplyInstantly();
    EXPECT_EQ(told, 1);
    bucks.AnimationCompleteOnce().Subscribe([&] { told += 10; });
    Give(Currency::Bucks, 10);
    auto count = bucks.Apply();
    Run(1.0f);
    EXPECT_TRUE(count.IsCompleted());
    EXPECT_EQ(told, 11) << "the first listener was dropped; the second heard the count complete";
    Give(Currency::Bucks, 10);
    bucks.ApplyInstantly();
    EXPECT_EQ(told, 11);
}

TEST_F(TopBarTest, ALockedValueIsTheTargetUntilReleased) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    Give(Currency::Bucks, 10);
    // The lock takes the balance of this moment, 10, and not the 0 still on the bar. The next
    // catch-up therefore moves to 10 although the wallet holds 100.
    bucks.LockValue();
    Give(Currency::Bucks, 90);
    bucks.ApplyInstantly();
    EXPECT_EQ(bucks.Value(), 10);
    bucks.UnlockValue();
    bucks.ApplyInstantly();
    EXPECT_EQ(bucks.Value(), 100);
}

class MultiFlightTest : public TopBarTest {
protected:
    void SetUp() override {
        TopBarTest::SetUp();
        // SetUp runs for each test, but the type is registered once per process through this
        // static. It has to happen before the template below is instantiated, as that names the
        // component by its type string.
        static const bool once = [] {
            ENGINE_REGISTER_COMPONENT(TopBarTests::RewardCounter);
            return true;
        }();
        (void)once;
        const json face = {{"name", "Face"}, {"components", {{{"type", "TextLabel"}, {"fields", {{"fontSize", 32}}}}}}};
        // References are paths from the root of this tree, also inside Amount's own component,
        // hence "Amount/Face". Renaming a child means changing each path that leads to it.
        const json tree = {
            {"name", "RewardCounter"},
            {"components",
             {{{"type", "RewardCounter"},
               {"fields",
                {{"_text", {{"ref", "Amount"}, {"component", "MultiText"}}}, {"_icon", {{"ref", "Icon"}}}}}}}},
            {"children",
             {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Amount"},
               {"components",
                {{{"type", "MultiText"},
                  {"fields", {{"_foregroundTexts", {{{"ref", "Amount/Face"}, {"component", "TextLabel"}}}}}}}}},
               {"children", {face}}}}}};
        counter = Engine::Template::FromJson(tree).Instantiate()->GetComponent<RewardCounter>();
        ASSERT_NE(counter, nullptr);
        // Settles the counter on the empty balance, so the tests can take 0 as the number from
        // which their flights start.
        counter->ApplyInstantly();
        ASSERT_EQ(TextOf(*counter), "0");
    }

    // Three rewards of 150000 a tenth of a second apart.
    std::vector<Engine::Task<void>> FlyThree() {
        std::vector<Engine::Task<void>> flights;
        for (int i = 0; i < 3; ++i) {
            // The pause comes before the second and third flights only, so they start at 0, 0.1
            // and 0.2 s and the caller gets control back at 0.2 s. Each reward is in the wallet
            // before its flight starts.
            if (i > 0) Run(0.1f);
            Give(Currency::Bucks, 150000);
            flights.push_back(counter->ApplyWithEffects(Start, 9, 7));
        }
        return flights;
    }

    RewardCounter* counter = nullptr;
};

TEST_F(MultiFlightTest, RewardsFlownInQuickSuccessionCountSideBySide) {
    auto flights = FlyThree();
    EXPECT_EQ(counter->Sequences().size(), 3u);
    EXPECT_EQ(CurrencyFlyFx::UsedFxs(9).size(), 3u);
    // At 1.25 s from the first: its count runs from 0.96 s, the third's from 1.16 s.
    Run(1.05f);
    EXPECT_EQ(counter->Sequences().size(), 3u);
    for (const auto& s : counter->Sequences()) EXPECT_TRUE(s.IsPlaying());
    const std::string counting = TextOf(*counter);
    // Checked before the conversion below, because std::stoi stops at the first non-digit and
    // would quietly read "150k" as 150.
    EXPECT_EQ(counting.find('k'), std::string::npos) << "raw digits while counting: " << counting;
    EXPECT_GT(std::stoi(counting), 0);
    // Differs from the single-flight indicators, whose Value moves along with the count: here the
    // text runs ahead while Value waits.
    EXPECT_EQ(counter->Value(), 0) << "the number is taken when a count completes";
    Run(0.2f);
    // At 1.45 s the first count, begun at 0.96 s, has ended and left the list. The second began
    // 0.1 s later and is close to its own end, so no exact number is asked for.
    EXPECT_LT(counter->Sequences().size(), 3u);
    EXPECT_TRUE(flights[0].IsCompleted());
    Run(0.4f);
    EXPECT_TRUE(counter->Sequences().empty());
    for (const auto& flight : flights) EXPECT_TRUE(flight.IsCompleted());
    EXPECT_EQ(counter->Value(), 450000);
    EXPECT_EQ(TextOf(*counter), "450k") << "the display text when a count completes";
}

TEST_F(MultiFlightTest, CancelDuringTheFlightsRemovesEveryParticleAndNoPendingSoundPlays) {
    auto flights = FlyThree();
    // 0.25 s after the first: every particle in the air, every sound still to come (0.31, 0.41
    // and 0.51 s).
    Run(0.05f);
    // Three flights of 7, each flying 3 particles.
    ASSERT_EQ(FxManager::UsedCount(), 9);
    ASSERT_EQ(counter->SoundTweens().size(), 3u);
    ASSERT_EQ(Voices(counter->Sound()), 0u);
    counter->Cancel();
    EXPECT_EQ(FxManager::UsedCount(), 0);
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(9).empty());
    EXPECT_TRUE(counter->Sequences().empty());
    EXPECT_TRUE(counter->SoundTweens().empty());
    EXPECT_TRUE(counter->ActiveCurrencyFxs().empty());
    // Cancelling completes the tasks too, so code awaiting a flight goes on instead of hanging.
    for (const auto& flight : flights) EXPECT_TRUE(flight.IsCompleted());
    // Nothing more plays: neither the pending sounds nor an arrival's.
    for (int i = 0; i < 150; ++i) {
        // One frame at a time, so that even a short sound cannot start and end between two checks.
        // The 150 frames reach 1.75 s, past the sounds due by 0.51 s and the arrivals due by 1.16
        // s.
        host.RunFrames(1, Step);
        ASSERT_EQ(Voices(counter->Sound()), 0u) << "at frame " << i;
        ASSERT_EQ(Voices(counter->MovedOnSound()), 0u) << "at frame " << i;
    }
    // The wallet holds 450000 by now: Cancel does not catch the number up with the balance.
    EXPECT_EQ(counter->Value(), 0) << "left where the counts stopped";
    EXPECT_EQ(TextOf(*counter), "0");
    EXPECT_EQ(FxManager::UsedCount(), 0);
}

}  // namespace
}  // namespace TopBarTests
