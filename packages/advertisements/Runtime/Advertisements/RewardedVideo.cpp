/*
 * Runs one rewarded show and reports which provider callback came first.
 */
#include "Advertisements/RewardedVideo.h"

#include "Advertisements/AdvertOutcome.h"

namespace Brannock::Services {

Engine::Task<RewardedVideo::State> RewardedVideo::Show(IRewardedVideoProvider* provider) {
    if (!provider) co_return State::MissingProvider;
    if (!provider->IsAvailable()) co_return State::NotAvailable;
    AdvertOutcome<State> outcome;
    // The order must follow the provider's parameters: the three callbacks share one type, so a
    // swap would compile and report the wrong state.
    provider->Show(outcome.Recorder(State::Complete), outcome.Recorder(State::Skipped), outcome.Recorder(State::Failed));
    co_return co_await outcome.Wait();
}

}  // namespace Brannock::Services
