/*
 * Adds up child counters and recounts them all whenever one reports a change.
 */
#include "Scripts/Notifications/NotificationsSet.h"

#include <stdexcept>

namespace Geartide::Notifications {

NotificationsSet::NotificationsSet(std::vector<BaseItemNotification*> notifications)
    : _notifications(std::move(notifications)) {
    // Rejected here because Subscribe and Recalculate use the pointers unchecked.
    for (const auto* child : _notifications)
        if (!child) throw std::invalid_argument("A set of notifications cannot hold a missing one.");
}

void NotificationsSet::Subscribe() {
    // Subscribing again replaces the old subscriptions rather than doubling them.
    _subscriptions.clear();
    for (auto* child : _notifications) _subscriptions.emplace_back(child->ValueChanged.Subscribe([this] { Recalculate(); }));
}

void NotificationsSet::Recalculate() {
    int32_t sum = 0;
    for (const auto* child : _notifications) sum += child->Amount();
    SetAmount(sum);
}

}  // namespace Geartide::Notifications
