#pragma once

#include "Engine/Async/Task.h"

namespace Geartide {

class Stick;

// The in-game page as the core's start sees it: the joystick it binds to the player character.
class IInGamePage {
public:
    virtual ~IInGamePage() = default;

    virtual Geartide::Stick* Stick() const = 0;
};

// Opens the in-game page and waits for its show to complete; the page installs it with its types.
using InGamePageOpener = Engine::Task<IInGamePage*> (*)();

}  // namespace Geartide
