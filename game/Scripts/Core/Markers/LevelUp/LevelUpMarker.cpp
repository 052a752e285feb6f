/*
 * Keeps a sign with its level number up while a trigger for that level is pending, and a pooled
 * tooltip up while the tooltip trigger reports active. OnInit hides the sign, and Subscribe brings
 * it back only if the trigger system returns a trigger for _id. When that trigger fires,
 * OnLevelReached animates the sign away and hides the tooltip. The sign owns the trigger although
 * the world also runs it as an actor, so DropTrigger disposes it before freeing it.
 */
#include "Scripts/Core/Markers/LevelUp/LevelUpMarker.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "World/IWorld.h"

namespace Geartide::Core::Markers {

LevelUpMarker::LevelUpMarker(const LevelUpMarker& other)
    : IActor(other),
      SceneActor(other),
      _id(other._id),
      _animation(other._animation),
      _level(other._level),
      _tooltipTrigger(other._tooltipTrigger),
      _tooltipContainer(other._tooltipContainer) {}

LevelUpMarker::~LevelUpMarker() = default;

Tooltips::LevelUpTooltip* LevelUpMarker::Tooltip() const { return _tooltip.ViewAs<Tooltips::LevelUpTooltip>(); }

Engine::Task<void> LevelUpMarker::OnInit(Brannock::IWorld&) {
    if (auto* animation = _animation.Get()) animation->Hide();
    GetSceneObject()->SetActive(false);
    Subscribe();
    if (auto* trigger = _tooltipTrigger.Get())
        _tooltipState = trigger->StateChanged.Subscribe([this](bool active) { OnTooltipStateChanged(active); });
    return Engine::Task<void>::CompletedTask();
}

void LevelUpMarker::Subscribe() {
    // Dropping the previous trigger first means a repeated call leaves no second one behind in the
    // world.
    DropTrigger();
    auto* triggers = World ? World->GetSystem<Triggers::TriggerSystem>() : nullptr;
    if (!triggers) return;
    _levelUpTrigger = triggers->FindTriggerForLevelUp(_id, true);
    if (!_levelUpTrigger) return;
    // Listening starts before the trigger joins the world, so that a raise while it joins is not
    // missed.
    _triggered = _levelUpTrigger->Triggered.Subscribe([this] { OnLevelReached().Forget(); });
    World->AddActor(_levelUpTrigger.get()).Forget();
    if (auto* label = _level.Get()) label->SetValue(std::to_string(_id));
    GetSceneObject()->SetActive(true);
    if (auto* animation = _animation.Get()) animation->DoShow(0).Forget();
}

void LevelUpMarker::DropTrigger() {
    _triggered.Reset();
    if (_levelUpTrigger) _levelUpTrigger->Dispose();
    _levelUpTrigger.reset();
}

Engine::Task<void> LevelUpMarker::OnLevelReached() {
    // Just the listener goes here; the trigger object itself stays until DropTrigger runs.
    _triggered.Reset();
    Engine::Ref<LevelUpMarker> self(this);
    if (auto* animation = _animation.Get()) co_await animation->DoHide(0);
    // The sign may be destroyed during the awaited animation. The reference then tests false, and
    // no member may be touched.
    if (!self) co_return;
    GetSceneObject()->SetActive(false);
    HideTooltip().Forget();
}

void LevelUpMarker::OnTooltipStateChanged(bool active) {
    if (active) {
        ShowTooltip().Forget();
    } else {
        HideTooltip().Forget();
    }
}

Engine::Task<void> LevelUpMarker::ShowTooltip() {
    // When a running hide can be cancelled, the view already up is kept and no second one is taken
    // from the pool.
    if (_tooltip.CancelHide()) return Engine::Task<void>::CompletedTask();
    auto* view = _tooltip.Take<Tooltips::LevelUpTooltip>(PoolKeys::LevelUpTooltip);
    if (!view || !World) return Engine::Task<void>::CompletedTask();
    // The level is set before Show, so the tooltip appears with its number already in place.
    view->SetLevel(_id);
    return _tooltip.Show(*World, _tooltipContainer.Get());
}

Engine::Task<void> LevelUpMarker::HideTooltip() { return _tooltip.Hide(); }

void LevelUpMarker::Dispose() {
    DropTrigger();
    SceneActor::Dispose();
}

void LevelUpMarker::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_id", _id);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_level", _level);
    reader.ReadRef(fields, "_tooltipTrigger", _tooltipTrigger);
    reader.ReadRef(fields, "_tooltipContainer", _tooltipContainer);
}

void LevelUpMarker::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    // These are the references that the copy constructor takes over. A new one has to join both
    // places, or a copy would end up with an empty or an unremapped reference.
    map.Remap(_animation, _level, _tooltipTrigger, _tooltipContainer);
}

}  // namespace Geartide::Core::Markers
