// The advertisement facades: the answer without a provider or with one not ready, the registry's
// one-per-class rule and order, and how each provider callback becomes the show's state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Advertisements/Advertisements.h"
#include "Advertisements/AdTypes.h"
#include "support/EngineTest.h"

namespace {

using namespace Brannock::Services;

// Answers a show through the callback the test names, at once or when the test says.
class ScriptedRewarded : public IRewardedVideoProvider {
public:
    // Later keeps only the completed callback, so a postponed show in these tests can end as
    // Complete and in no other way.
    enum class Answer { Completed, Skipped, Failed, Later };
    bool IsAvailable() const override { return available; }
    // The answer is read when the call comes, so a test can register one provider and change its
    // answer between shows. The values exclude each other, so at most one callback runs per show,
    // and it runs before Show returns.
    void Show(std::function<void()> completed, std::function<void()> skipped, std::function<void()> failed) override {
        ++shows;
        if (answer == Answer::Completed) completed();
        if (answer == Answer::Skipped) skipped();
        if (answer == Answer::Failed) failed();
        // The copy outlives this call. It is empty until a Later show has been made, and calling
        // an empty std::function throws.
        if (answer == Answer::Later) later = completed;
    }
    bool available = true;
    Answer answer = Answer::Completed;
    int shows = 0;
    std::function<void()> later;
};
// Adds nothing but a second class. The registry tells providers apart by class, so this one can
// stand beside a ScriptedRewarded, and being derived from it shows whether a lookup matches the
// exact class.
class OtherRewarded : public ScriptedRewarded {};

class ReadyInterstitial : public IInterstitialProvider {
public:
    bool IsAvailable() const override { return available; }
    void Show(std::function<void()> completed) override { completed(); }
    bool available = true;
};

class ReadyBanner : public IBannerProvider {
public:
    bool Displayed() const override { return displayed; }
    bool IsAvailable() const override { return true; }
    void Show(std::function<void()> shown) override {
        // Set before the callback, so whoever asks Displayed() from inside shown already gets
        // true.
        displayed = true;
        shown();
    }
    void Hide() override { displayed = false; }
    bool displayed = false;
};

class AdvertisementsTest : public TestSupport::EngineTest {
protected:
    // The facades are reached through static calls, and the tests rely on finding them without
    // providers: the first expects MissingProvider, and the registry test expects its own
    // ScriptedRewarded to be the one shown.
    void SetUp() override { host.BootEmpty(); }

    template <class T>
    T Await(Engine::Task<T> task, int frames = 5) {
        // Runs frames until the task is done, five at most by default. The check below is an
        // EXPECT because a gtest ASSERT can't be used in a function that returns a value.
        host.RunUntil([&] { return task.IsCompleted(); }, frames);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(AdvertisementsTest, WithoutAProviderEveryKindAnswersMissingProviderAndANotReadyOneNotAvailable) {
    EXPECT_EQ(Await(Advertisements::RewardedVideo().Show()), RewardedVideo::State::MissingProvider);
    // Pins the number as well as the name, so a state inserted before this one or a new order of
    // the enum fails here.
    EXPECT_EQ(static_cast<int>(RewardedVideo::State::MissingProvider), 5);
    EXPECT_EQ(Await(Advertisements::Interstitial().Show()), Interstitial::State::MissingProvider);
    EXPECT_EQ(Await(Advertisements::Banner().Show()), Banner::State::MissingProvider);
    EXPECT_EQ(Await(Advertisements::NonSkippableVideo().Show()), NonSkippableVideo::State::MissingProvider);
    EXPECT_FALSE(Advertisements::Interstitial().IsAvailable());
    Advertisements::Banner().Hide();  // nothing to hide, nothing happens

    auto rewarded = std::make_shared<ScriptedRewarded>();
    rewarded->available = false;
    // With a provider registered the answer moves from MissingProvider to NotAvailable, which lets
    // a caller tell a missing set-up from an ad that has not loaded.
    Advertisements::RewardedVideo().providers.Add(rewarded);
    EXPECT_EQ(Await(Advertisements::RewardedVideo().Show()), RewardedVideo::State::NotAvailable);
    EXPECT_EQ(rewarded->shows, 0) << "a provider that is not ready is not asked to show";
    auto interstitial = std::make_shared<ReadyInterstitial>();
    interstitial->available = false;
    Advertisements::Interstitial().providers.Add(interstitial);
    EXPECT_EQ(Await(Advertisements::Interstitial().Show()), Interstitial::State::NotAvailable);
    // The generic form asks the provider of the named class, here the one just made unavailable.
    EXPECT_FALSE(Advertisements::Interstitial().GetIsAvailable<ReadyInterstitial>());
}

TEST_F(AdvertisementsTest, EachCallbackGivesItsStateAndASynchronousOneAnswersOnTheFirstFrameCheck) {
    using Answer = ScriptedRewarded::Answer;
    const std::pair<Answer, RewardedVideo::State> cases[] = {
        {Answer::Completed, RewardedVideo::State::Complete},
        {Answer::Skipped, RewardedVideo::State::Skipped},
        {Answer::Failed, RewardedVideo::State::Failed},
    };
    auto provider = std::make_shared<ScriptedRewarded>();
    Advertisements::RewardedVideo().providers.Add(provider);
    // The provider was added once, before the loop. Only its answer changes, so a state left over
    // from the previous show would fail the next turn.
    for (const auto& [answer, state] : cases) {
        provider->answer = answer;
        auto show = Advertisements::RewardedVideo().Show();
        // The provider has already called back inside Show at this point, yet the task stays open
        // until a frame runs.
        EXPECT_FALSE(show.IsCompleted()) << "the outcome is looked at by the frame loop";
        host.RunFrames(1);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), state);
    }

    // A later answer waits for as long as it takes.
    provider->answer = Answer::Later;
    auto show = Advertisements::RewardedVideo().Show();
    host.RunFrames(30);
    EXPECT_FALSE(show.IsCompleted());
    // Called from outside any show, as an ad that closes later would do. One frame is then enough
    // for the task to see it.
    provider->later();
    host.RunFrames(1);
    EXPECT_EQ(show.Result(), RewardedVideo::State::Complete);

    auto interstitial = std::make_shared<ReadyInterstitial>();
    Advertisements::Interstitial().providers.Add(interstitial);
    EXPECT_EQ(Await(Advertisements::Interstitial().Show()), Interstitial::State::Complete);
    auto banner = std::make_shared<ReadyBanner>();
    Advertisements::Banner().providers.Add(banner);
    EXPECT_EQ(Await(Advertisements::Banner().Show()), Banner::State::Shown);
    Advertisements::Banner().Hide();
    EXPECT_FALSE(banner->displayed);
}

TEST_F(AdvertisementsTest, TheRegistryKeepsTheFirstProviderOfAClassAndShowsThroughTheFirstAdded) {
    // A registry of its own, apart from those of the facades, so the counts below depend on
    // nothing registered elsewhere.
    Providers<IRewardedVideoProvider> providers;
    EXPECT_EQ(providers.First(), nullptr);
    auto first = std::make_shared<ScriptedRewarded>();
    auto second = std::make_shared<ScriptedRewarded>();
    auto other = std::make_shared<OtherRewarded>();
    providers.Add(first);
    providers.Add(second);
    providers.Add(other);
    // Three were added, but second has the class of first and is dropped: first and other remain.
    EXPECT_EQ(providers.Count(), 2u);
    EXPECT_EQ(providers.First(), first.get());
    EXPECT_EQ(providers.Get<ScriptedRewarded>(), first.get());
    EXPECT_EQ(providers.Get<OtherRewarded>(), other.get());
    providers.Remove(*first);
    EXPECT_EQ(providers.First(), other.get());
    // OtherRewarded derives from ScriptedRewarded and is still registered, yet it isn't returned:
    // a lookup takes the exact class, not a derived one.
    EXPECT_EQ(providers.Get<ScriptedRewarded>(), nullptr);

    // The generic form shows through the provider of exactly that class.
    auto scripted = std::make_shared<ScriptedRewarded>();
    auto skipping = std::make_shared<OtherRewarded>();
    // The two providers answer differently, so the state alone tells which of them was shown.
    skipping->answer = ScriptedRewarded::Answer::Skipped;
    Advertisements::RewardedVideo().providers.Add(scripted);
    Advertisements::RewardedVideo().providers.Add(skipping);
    EXPECT_EQ(Await(Advertisements::RewardedVideo().Show<OtherRewarded>()), RewardedVideo::State::Skipped);
    // Without a class the show goes to scripted, which was added first and answers Completed by
    // default. The counts below confirm one show for each.
    EXPECT_EQ(Await(Advertisements::RewardedVideo().Show()), RewardedVideo::State::Complete);
    EXPECT_EQ(scripted->shows, 1);
    EXPECT_EQ(skipping->shows, 1);
}

TEST(AdTypes, ContainsIsTrueWhenTheFlagsShareABit) {
    EXPECT_TRUE(AdTypesExtensions::Contains(AdTypes::Interstitial | AdTypes::RewardedVideo, AdTypes::RewardedVideo));
    EXPECT_FALSE(AdTypesExtensions::Contains(AdTypes::Banner, AdTypes::Interstitial));
    // None has no bit to share, so it isn't contained even in itself.
    EXPECT_FALSE(AdTypesExtensions::Contains(AdTypes::None, AdTypes::None));
}

}  // namespace
