/*
 * Keeps one entry's shown flag, collider, layer and animation in step. DoShow, DoHide and Hide set
 * the flag before they start an animation, so taps, repeated calls and a layer change still in
 * progress see the new state at once. Player() lends subclasses the wallet their balances come
 * from.
 */
#include "Scripts/UI/TopBar/BaseTopBar.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

void BaseTopBar::SetIsShowed(bool showed) {
    _isShowed = showed;
    if (Engine::Collider2D* collider = Collider()) collider->SetEnabled(showed);
}

bool BaseTopBar::CanBeClicked() const { return _isShowed && !PopupManager::TopContext(); }

Engine::Task<void> BaseTopBar::DoShow(int layer, float delay) {
    // The layer is set ahead of the early return, so an entry that is already shown still moves,
    // without replaying its animation.
    Brannock::SceneObjectExtensions::SetLayerRecursive(*GetSceneObject(), layer);
    if (_isShowed) co_return;
    SetIsShowed(true);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoShow(delay);
}

Engine::Task<void> BaseTopBar::DoHide(float delay) {
    if (!_isShowed) co_return;
    SetIsShowed(false);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoHide(delay);
}

void BaseTopBar::Hide() {
    if (!_isShowed) return;
    SetIsShowed(false);
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

Engine::Task<void> BaseTopBar::ChangeLayer(int layer, float delay) {
    if (!_isShowed || GetSceneObject()->Layer() == layer) co_return;
    // The entry may be destroyed during the await, so it is checked again through this reference.
    // _isShowed stays true throughout, which lets a DoHide or Hide made meanwhile be noticed
    // below.
    Engine::Ref<BaseTopBar> self(this);
    Engine::Ref<BaseUIAnimation> animation = _animation;
    if (animation) co_await animation->DoHide(delay);
    if (!self) co_return;
    Brannock::SceneObjectExtensions::SetLayerRecursive(*GetSceneObject(), layer);
    // Shown again only when nobody hid it meanwhile.
    if (_isShowed && animation) co_await animation->DoShow(0);
}

void BaseTopBar::OnClick() {
    if (CanBeClicked()) Clicked.Raise();
}

Data::PlayerDataManager* BaseTopBar::Player() {
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (!_dataService) _dataService = Tools::Services::Get<DataService>();
    return _dataService ? _dataService->Player() : nullptr;
}

void BaseTopBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AnimatedCurrencyIndicator::ReadFields(fields, reader);
    reader.Read(fields, "_currency", _currency);
    reader.ReadRef(fields, "_animation", _animation);
    reader.Read(fields, "_sound", _sound);
    reader.Read(fields, "_movedOnSound", _movedOnSound);
}

void BaseTopBar::RemapReferences(const Engine::ReferenceMap& map) {
    AnimatedCurrencyIndicator::RemapReferences(map);
    map.Remap(_animation);
}

}  // namespace Geartide
