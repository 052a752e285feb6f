/*
 * Makes the social service and its config known to the type registry, each under its base type,
 * with a short name and a full dotted one.
 */
#include "Scripts/Social/SocialTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Social/SocialManager.h"
#include "Scripts/Social/SocialService.h"
#include "Scripts/Social/SocialsConfig.h"

namespace Geartide::Social {

void RegisterSocialTypes() {
    Engine::TypeRegistry::Register<Tools::Service, SocialService>("SocialService", "Geartide.Social.SocialService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, SocialsConfig>("SocialsConfig", "Geartide.Social.SocialsConfig");
}

}  // namespace Geartide::Social
