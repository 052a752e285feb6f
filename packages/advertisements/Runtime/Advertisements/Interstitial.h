#pragma once

#include <cstdint>

#include "Advertisements/IInterstitialProvider.h"
#include "Advertisements/Providers.h"
#include "Engine/Async/Task.h"

namespace Brannock::Services {

// Interstitial adverts through the registered providers.
class Interstitial {
public:
    enum class State : int32_t { Unknown = 0, NotAvailable = 1, Complete = 2, MissingProvider = 3 };

    static constexpr bool ShowInterstitialDialog = false;
    static constexpr State DefaultState = State::Unknown;

    Providers<IInterstitialProvider> providers;

    // The first provider's answer; false without one.
    bool IsAvailable() const { return Available(providers.First()); }
    template <class T>
    bool GetIsAvailable() const {
        return Available(providers.template Get<T>());
    }

    // Through the first provider, the one of class T, or the one given.
    Engine::Task<State> Show() { return Show(providers.First()); }
    template <class T>
    Engine::Task<State> Show() {
        return Show(providers.template Get<T>());
    }
    Engine::Task<State> Show(IInterstitialProvider* provider);

private:
    static bool Available(const IInterstitialProvider* provider) { return provider && provider->IsAvailable(); }
};

}  // namespace Brannock::Services
