#pragma once

#include <cstdint>

#include "Advertisements/IBannerProvider.h"
#include "Advertisements/Providers.h"
#include "Engine/Async/Task.h"

namespace Brannock::Services {

// Banners through the registered providers.
class Banner {
public:
    enum class State : int32_t { Unknown = 0, NotAvailable = 1, Shown = 2, MissingProvider = 3 };
    enum class Position : int32_t { Top = 0, Bottom = 1 };

    static constexpr bool ShowBannerDialog = false;
    static constexpr State DefaultState = State::Unknown;

    Providers<IBannerProvider> providers;

    // Through the first provider, the one of class T, or the one given.
    Engine::Task<State> Show() { return Show(providers.First()); }
    template <class T>
    Engine::Task<State> Show() {
        return Show(providers.template Get<T>());
    }
    Engine::Task<State> Show(IBannerProvider* provider);

    void Hide() { Hide(providers.First()); }
    template <class T>
    void Hide() {
        Hide(providers.template Get<T>());
    }
    // Nothing without a provider.
    void Hide(IBannerProvider* provider);
};

}  // namespace Brannock::Services
