#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"

namespace Brannock::Services {

// How one show ended, recorded by the provider's callbacks: the first one counts.
template <class State>
class AdvertOutcome {
public:
    AdvertOutcome() : _state(std::make_shared<std::optional<State>>()) {}

    // A callback that records the state.
    std::function<void()> Recorder(State state) const {
        return [record = _state, state] {
            if (!record->has_value()) *record = state;
        };
    }
    // Checks once per frame until a state is recorded.
    Engine::Task<State> Wait() const {
        auto record = _state;
        std::function<bool()> recorded = [record] { return record->has_value(); };
        co_await Engine::Tasks::WaitUntil(recorded);
        co_return **record;
    }

private:
    std::shared_ptr<std::optional<State>> _state;
};

}  // namespace Brannock::Services
