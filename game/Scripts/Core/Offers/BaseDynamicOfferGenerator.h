#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Generated/SoundsNames.h"

namespace Brannock {
class IWorld;
}
namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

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
    virtual void DestroyView() { DestroyCreatedView(); }

    // When the view changes between showings: scaled out, made anew, scaled in.
    Engine::Task<void> ChangeView();

    // The view on show; null while there is none.
    Engine::SceneObject* View() const;

protected:
    // The offer view of the key under the view container, unturned at its centre with its own
    // scale, and its spawn sound played on it; nothing when the key has no view.
    Engine::Task<void> CreateView(const std::string& key, Brannock::SoundsNames spawnSound);
    // Destroys the view and unloads its asset.
    void DestroyCreatedView();

    Geartide::LoadService* LoadService = nullptr;
    Geartide::ConfigsService* ConfigsService = nullptr;
    Engine::Ref<Engine::Transform> ViewContainer;
    Brannock::IWorld& World;
    Configs::DynamicOffers::DynamicOfferConfig Config;
    Engine::Ref<BaseUIAnimation> _scaleAnimation;
    std::optional<Engine::RemoteContent::AssetReference> _currentAsset;
    Engine::Ref<Engine::SceneObject> _viewObj;
    // Expires with the generator: a view change in flight stops there.
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Core::Offers
