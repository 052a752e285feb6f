#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/LevelUpTooltip.h"
#include "Scripts/Core/Tooltips/TooltipSlot.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Triggers/LevelUpTrigger.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/SceneActor.h"

namespace Geartide {
class MultiText;
}

namespace Geartide::Core::Markers {

// A sign in the station that shows a player level while the player is below it, with a tooltip
// about it when the player stands near; once the level is reached it hides for good. Without a
// level-up node for its level in the progression graph it never shows.
class LevelUpMarker : public Brannock::SceneActor {
    ENGINE_COMPONENT(LevelUpMarker)

public:
    LevelUpMarker() = default;
    // A copy keeps the template's settings, with no trigger, tooltip or listeners.
    LevelUpMarker(const LevelUpMarker& other);
    ~LevelUpMarker() override;

    int32_t Id() const { return _id; }
    Triggers::LevelUpTrigger* LevelUpTrigger() const { return _levelUpTrigger.get(); }
    // The tooltip view in use; none while no tooltip is up.
    Tooltips::LevelUpTooltip* Tooltip() const;

    // Starts hidden, then waits for its level through the world's trigger system.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // Takes its level trigger out of the world too.
    void Dispose() override;

    // Fields: _id, _animation (BaseUIAnimation), _level (MultiText), _tooltipTrigger
    // (TooltipTrigger), _tooltipContainer (transform).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Subscribe();
    void DropTrigger();
    Engine::Task<void> OnLevelReached();
    void OnTooltipStateChanged(bool active);
    Engine::Task<void> ShowTooltip();
    Engine::Task<void> HideTooltip();

    int32_t _id = 0;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<MultiText> _level;
    Engine::Ref<Tooltips::TooltipTrigger> _tooltipTrigger;
    Engine::Ref<Engine::Transform> _tooltipContainer;
    std::unique_ptr<Triggers::LevelUpTrigger> _levelUpTrigger;
    Engine::ScopedSubscription _triggered;
    Engine::ScopedSubscription _tooltipState;
    Tooltips::TooltipSlot _tooltip;
};

}  // namespace Geartide::Core::Markers
