/*
 * Stores a new amount before raising ValueChanged, so a handler calling Amount() already sees the
 * new value.
 */
#include "Scripts/Notifications/BaseItemNotification.h"

namespace Geartide::Notifications {

BaseItemNotification& BaseItemNotification::Init() {
    Recalculate();
    Subscribe();
    return *this;
}

void BaseItemNotification::SetAmount(int32_t amount) {
    if (amount == _amount) return;
    _amount = amount;
    ValueChanged.Raise();
}

}  // namespace Geartide::Notifications
