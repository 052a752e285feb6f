#pragma once

namespace Geartide::Notifications {

// The badge views and the notifications service, by their short names. Idempotent.
void RegisterNotificationTypes();

}  // namespace Geartide::Notifications
