/*
 * Runs one interstitial show as a task, which ends early for a null or unavailable provider and
 * otherwise waits for the completion callback.
 */
#include "Advertisements/Interstitial.h"

#include "Advertisements/AdvertOutcome.h"

namespace Brannock::Services {

Engine::Task<Interstitial::State> Interstitial::Show(IInterstitialProvider* provider) {
    if (!provider) co_return State::MissingProvider;
    if (!provider->IsAvailable()) co_return State::NotAvailable;
    AdvertOutcome<State> outcome;
    provider->Show(outcome.Recorder(State::Complete));
    co_return co_await outcome.Wait();
}

}  // namespace Brannock::Services
