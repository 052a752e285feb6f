#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"

namespace Brannock {
class IWorld;
}
namespace Engine {
class Transform;
}

namespace Geartide {
class BaseUIAnimation;
class ConfigsService;
class LoadService;
}  // namespace Geartide

namespace Geartide::Core::Offers {

// What an in-world offer pickup shows and sells. The pickup (the dynamic offers) makes one per
// offer kind, with its view container, its scale animation, the world and the offer's config.
class BaseDynamicOfferGenerator {
public:
    BaseDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                              const Configs::DynamicOffers::DynamicOfferConfig& config, Engine::Transform* viewContainer);
    virtual ~BaseDynamicOfferGenerator();

    // The view changes between showings.
    virtual bool NeedViewUpdate() = 0;
    // What it sold is still running: the pickup rests.
    virtual bool IsActive() = 0;
    virtual Engine::Task<void> GenerateView() = 0;
    // Offers it to the player; true when taken.
    virtual Engine::Task<bool> TryApply() = 0;
    virtual void DestroyView() = 0;

protected:
    Geartide::LoadService* LoadService = nullptr;
    Geartide::ConfigsService* ConfigsService = nullptr;
    Engine::Ref<Engine::Transform> ViewContainer;
    Brannock::IWorld& World;
    Configs::DynamicOffers::DynamicOfferConfig Config;
    Engine::Ref<BaseUIAnimation> _scaleAnimation;
};

}  // namespace Geartide::Core::Offers
