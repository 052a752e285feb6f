#pragma once

#include "Engine/Async/Cancellation.h"

namespace Engine {
class Component;
}

namespace Vantor::Common {

class Extensions {
public:
    Extensions() = delete;

    // A token cancelled as soon as either token is.
    static Engine::CancellationToken LinkTo(const Engine::CancellationToken& token, const Engine::CancellationToken& target);
    // The same with the component's destruction token.
    static Engine::CancellationToken LinkTo(Engine::Component& component, const Engine::CancellationToken& target);
};

}  // namespace Vantor::Common
