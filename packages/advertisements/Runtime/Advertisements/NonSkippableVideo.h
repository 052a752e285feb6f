#pragma once

#include <cstdint>

#include "Advertisements/INonSkippableVideoProvider.h"
#include "Advertisements/Providers.h"
#include "Engine/Async/Task.h"

namespace Brannock::Services {

// Adverts that cannot be skipped, through the registered providers.
class NonSkippableVideo {
public:
    enum class State : int32_t { Unknown = 0, NotAvailable = 1, Skipped = 2, Complete = 3, MissingProvider = 4 };

    Providers<INonSkippableVideoProvider> providers;

    // Through the first provider, the one of class T, or the one given.
    Engine::Task<State> Show() { return Show(providers.First()); }
    template <class T>
    Engine::Task<State> Show() {
        return Show(providers.template Get<T>());
    }
    Engine::Task<State> Show(INonSkippableVideoProvider* provider);
};

}  // namespace Brannock::Services
