/*
 * Makes the library known to the engine's registries: the engine's own types go first, then the
 * consent steps that the settings create by name, then this library's three components.
 */
#include "UserConsentManager/UserConsentTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/EngineTypes.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UserConsentSettings.h"

namespace Vantor::UserConsent {

void RegisterTypes() {
    Engine::RegisterTypes();
    RegisterStepTypes();
    ENGINE_REGISTER_COMPONENT(Vantor::UserConsent::GDPRWindowController);
    ENGINE_REGISTER_COMPONENT(Vantor::UserConsent::HindiBlockController);
    ENGINE_REGISTER_COMPONENT(Vantor::UserConsent::hindiGlyph);
}

}  // namespace Vantor::UserConsent
