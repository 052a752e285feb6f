/*
 * Loads, places and frees the view of an in-world offer for the generators derived from it.
 * CreateView preloads the asset, instantiates it under the container and records the result in
 * _viewObj and _currentAsset, which DestroyCreatedView uses to undo it. ChangeView runs the two in
 * turn between the hide and show animations. The coroutines hold a weak pointer to _lifetime and
 * check it after a wait before touching any member, since the generator may be gone by then.
 */
#include "Scripts/Core/Offers/BaseDynamicOfferGenerator.h"

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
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

Engine::SceneObject* BaseDynamicOfferGenerator::View() const { return _viewObj.Get(); }

Engine::Task<void> BaseDynamicOfferGenerator::CreateView(const std::string& key, Brannock::SoundsNames spawnSound) {
    if (!ConfigsService || !LoadService) co_return;
    auto offers = ConfigsService->Get<Configs::DynamicOffers::DynamicOffersConfig>();
    const auto* reference = offers ? offers->GetOfferView(key) : nullptr;
    if (!reference) co_return;
    const Engine::RemoteContent::AssetReference asset = *reference;
    std::weak_ptr<const void> alive = _lifetime;
    std::vector<Engine::RemoteContent::AssetReference> preload{asset};
    co_await LoadService->Preload(preload);
    if (alive.expired()) co_return;
    Engine::Transform* container = ViewContainer.Get();
    if (!container) co_return;
    Engine::SceneObject* view = LoadService->Instantiate(asset);
    if (!view) co_return;
    Engine::Transform* transform = view->GetTransform();
    // The asset's own scale is read before the parenting, which may alter local values, and
    // written back after it.
    const glm::vec3 scale = transform->LocalScale();
    transform->SetParent(container);
    transform->SetLocalPosition(glm::vec3(0));
    transform->SetLocalScale(scale);
    transform->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _currentAsset = asset;
    _viewObj = view;
    if (Extensions::AudiClipExtensions::Instance())
        Extensions::AudiClipExtensions::PlaySoundAttached(static_cast<std::int32_t>(spawnSound), transform);
}

// The asset is unloaded only when CreateView got far enough to record it. Both records are
// cleared, so a second call does nothing.
void BaseDynamicOfferGenerator::DestroyCreatedView() {
    if (Engine::SceneObject* view = _viewObj.Get()) Engine::Object::Destroy(view);
    _viewObj = Engine::Ref<Engine::SceneObject>();
    if (_currentAsset && LoadService) LoadService->Unload({*_currentAsset});
    _currentAsset.reset();
}

// The old view has to go before GenerateView runs, because CreateView overwrites _viewObj and
// _currentAsset and would lose the only record of it. Without a scale animation the swap happens
// at once.
Engine::Task<void> BaseDynamicOfferGenerator::ChangeView() {
    if (!NeedViewUpdate()) co_return;
    std::weak_ptr<const void> alive = _lifetime;
    Engine::Ref<BaseUIAnimation> animation = _scaleAnimation;
    if (BaseUIAnimation* a = animation.Get()) co_await a->DoHide(0);
    if (alive.expired()) co_return;
    DestroyView();
    co_await GenerateView();
    if (alive.expired()) co_return;
    if (BaseUIAnimation* a = animation.Get()) co_await a->DoShow(0);
}

}  // namespace Geartide::Core::Offers
