#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"

namespace Geartide::Notifications {

// A counter of something waiting for the player, recomputed from game state whenever an event it
// follows fires. ValueChanged is raised only when the amount actually changes.
class BaseItemNotification {
public:
    BaseItemNotification() = default;
    BaseItemNotification(const BaseItemNotification&) = delete;
    BaseItemNotification& operator=(const BaseItemNotification&) = delete;
    virtual ~BaseItemNotification() = default;

    Engine::Event<> ValueChanged;

    int32_t Amount() const { return _amount; }

    // Recalculate, then Subscribe.
    BaseItemNotification& Init();

protected:
    // Stores a different amount and raises ValueChanged; the same amount does nothing.
    void SetAmount(int32_t amount);

    virtual void Subscribe() = 0;
    virtual void Recalculate() = 0;

private:
    int32_t _amount = 0;
};

}  // namespace Geartide::Notifications
