/*
 * Registers the game's button components together with the framework, animation and notification
 * types, so one call covers them all.
 */
#include "Scripts/UI/Buttons/ButtonTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Notifications/NotificationTypes.h"
#include "Scripts/UI/Animations/UIAnimationTypes.h"
#include "Scripts/UI/Buttons/AnimatedToggle.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "Scripts/UI/Buttons/Button.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "Scripts/UI/Buttons/NiceUiButton.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide::UI::Buttons {

// There is no guard here against a second call, so being idempotent rests on the registry and on
// the three functions called first. Keep any function added here repeatable too.
void RegisterButtonTypes() {
    Brannock::UI::RegisterTypes();
    RegisterUIAnimationTypes();
    Notifications::RegisterNotificationTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::BaseUiButton);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::NiceUiButton);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::Button);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::FeatureButton);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::GetOrNoButtonView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Buttons::AnimatedToggle);
}

}  // namespace Geartide::UI::Buttons
