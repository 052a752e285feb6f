#include "Scripts/Core/Offers/BaseDynamicOfferGenerator.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide::Core::Offers {

BaseDynamicOfferGenerator::BaseDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                                                     const Configs::DynamicOffers::DynamicOfferConfig& config,
                                                     Engine::Transform* viewContainer)
    : LoadService(Tools::Services::FindService<Geartide::LoadService>()),
      ConfigsService(Tools::Services::FindService<Geartide::ConfigsService>()),
      ViewContainer(viewContainer),
      World(world),
      Config(config),
      _scaleAnimation(scaleAnimation) {}

BaseDynamicOfferGenerator::~BaseDynamicOfferGenerator() = default;

}  // namespace Geartide::Core::Offers
