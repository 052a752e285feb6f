#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Notifications/BaseItemNotification.h"

namespace Geartide::Notifications {

// The sum of its child counters, which must outlive it. Call Init once made.
class NotificationsSet final : public BaseItemNotification {
public:
    explicit NotificationsSet(std::vector<BaseItemNotification*> notifications);

protected:
    void Subscribe() override;
    void Recalculate() override;

private:
    std::vector<BaseItemNotification*> _notifications;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide::Notifications
