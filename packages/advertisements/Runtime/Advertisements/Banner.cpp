/*
 * Shows a banner through a given provider and turns its callback into an awaited state; a null or
 * unavailable provider ends the task early with a state of its own.
 */
#include "Advertisements/Banner.h"

#include "Advertisements/AdvertOutcome.h"

namespace Brannock::Services {

Engine::Task<Banner::State> Banner::Show(IBannerProvider* provider) {
    if (!provider) co_return State::MissingProvider;
    if (!provider->IsAvailable()) co_return State::NotAvailable;
    AdvertOutcome<State> outcome;
    provider->Show(outcome.Recorder(State::Shown));
    co_return co_await outcome.Wait();
}

void Banner::Hide(IBannerProvider* provider) {
    if (provider) provider->Hide();
}

}  // namespace Brannock::Services
