#pragma once

#include <cstdint>

#include "Advertisements/IRewardedVideoProvider.h"
#include "Advertisements/Providers.h"
#include "Engine/Async/Task.h"

namespace Brannock::Services {

// Rewarded adverts through the registered providers. Only Complete earns the reward.
class RewardedVideo {
public:
    enum class State : int32_t { Unknown = 0, NotAvailable = 1, Failed = 2, Skipped = 3, Complete = 4, MissingProvider = 5 };

    static constexpr bool ShowRewardedVideoDialog = false;
    static constexpr State DefaultState = State::Unknown;

    Providers<IRewardedVideoProvider> providers;

    // Through the first provider, the one of class T, or the one given.
    Engine::Task<State> Show() { return Show(providers.First()); }
    template <class T>
    Engine::Task<State> Show() {
        return Show(providers.template Get<T>());
    }
    Engine::Task<State> Show(IRewardedVideoProvider* provider);
};

}  // namespace Brannock::Services
