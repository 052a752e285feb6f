/*
 * Registers the badge views as components and the notifications service under both a short and a
 * qualified name.
 */
#include "Scripts/Notifications/NotificationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Notifications/ItemNotificationCounterView.h"
#include "Scripts/Notifications/ItemNotificationView.h"
#include "Scripts/Notifications/NotificationsService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/UI/Animations/UIAnimationTypes.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide::Notifications {

void RegisterNotificationTypes() {
    // The views derive from a UIFramework element and refer to a UI animation, and the service is
    // registered as a Tools::Service, so those groups of types come first.
    Tools::RegisterServiceTypes();
    Brannock::UI::RegisterTypes();
    RegisterUIAnimationTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::Notifications::ItemNotificationView);
    ENGINE_REGISTER_COMPONENT(Geartide::Notifications::ItemNotificationCounterView);
    Engine::TypeRegistry::Register<Tools::Service, NotificationsService>("NotificationsService",
                                                                         "Geartide.NotificationsService");
}

}  // namespace Geartide::Notifications
