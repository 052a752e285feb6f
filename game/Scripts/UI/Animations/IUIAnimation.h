#pragma once

#include "Engine/Async/Task.h"

namespace Geartide {

// How a UI object shows and hides: at once, or played after a delay in seconds and awaitable.
class IUIAnimation {
public:
    virtual ~IUIAnimation() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Engine::Task<void> DoShow(float delay) = 0;
    virtual Engine::Task<void> DoHide(float delay) = 0;
};

}  // namespace Geartide
