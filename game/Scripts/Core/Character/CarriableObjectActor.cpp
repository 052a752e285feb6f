/*
 * Gives a pooled item its look by loading the model for its type and forwarding carry, load and
 * drop events to it. Init has to finish before the item has a size or sounds; until then those
 * calls do nothing. OnReleased removes the model's copy, so an item reused from the pool needs
 * Init again.
 */
#include "Scripts/Core/Character/CarriableObjectActor.h"

#include <stdexcept>

#include "AssetManager/Assets.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

glm::vec3 CarriableObjectActor::Size() const {
    // Without a view the item adds no height to a stack.
    const CarriableView* view = _view.Get();
    return view ? view->Size() : glm::vec3(0);
}

Engine::Task<void> CarriableObjectActor::Init(CarriableType type) {
    // Set before the first co_await, so Type() is already right while the model is loading.
    _type = type;
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::runtime_error("CarriableObjectActor: no configs service");
    auto config = co_await configs->GetAsync<Configs::ViewsConfig>();
    const auto reference = config->GetCarriableReference(type);
    if (!reference) co_return;
    auto model = co_await Brannock::AssetManagement::Assets::LoadAsync<Engine::Template>(*reference);
    if (!model) co_return;
    Engine::SceneObject* copy = Engine::Object::Instantiate(*model, Transform());
    _view = copy->GetComponent<CarriableView>();
}

void CarriableObjectActor::OnCarry() {
    if (auto* view = _view.Get()) view->OnCarry();
}
void CarriableObjectActor::OnLoad() {
    if (auto* view = _view.Get()) view->OnLoad();
}
void CarriableObjectActor::OnDropped() {
    if (auto* view = _view.Get()) view->OnDropped();
}

void CarriableObjectActor::OnReleased() {
    CarriableView* view = _view.Get();
    // Cleared before the copy is destroyed, so a repeated release stops at the null check.
    _view = nullptr;
    if (!view) return;
    Engine::SceneObject* copy = view->GetSceneObject();
    // A copy has no location of its own, so this releases nothing; the model stays loaded.
    Brannock::AssetManagement::Assets::Unload(copy);
    Engine::Object::Destroy(copy);
}

}  // namespace Geartide
