/*
 * Runs one show of an advert that cannot be skipped and reports which of the provider's two
 * callbacks came first.
 */
#include "Advertisements/NonSkippableVideo.h"

#include "Advertisements/AdvertOutcome.h"

namespace Brannock::Services {

Engine::Task<NonSkippableVideo::State> NonSkippableVideo::Show(INonSkippableVideoProvider* provider) {
    if (!provider) co_return State::MissingProvider;
    if (!provider->IsAvailable()) co_return State::NotAvailable;
    AdvertOutcome<State> outcome;
    provider->Show(outcome.Recorder(State::Complete), outcome.Recorder(State::Skipped));
    // There is no time limit here: the task waits until a callback has recorded a state.
    co_return co_await outcome.Wait();
}

}  // namespace Brannock::Services
