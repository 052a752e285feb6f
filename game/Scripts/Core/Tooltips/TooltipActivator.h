#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Tooltips/IMovingCharacter.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "World/SceneActor.h"

namespace Geartide::Core::Tooltips {

// On the player character: the tooltip zone its detector entered last becomes current, and is
// activated on each frame the character stands still in it. Leaving any zone clears the current
// one, even while another still overlaps.
class TooltipActivator : public Brannock::SceneActor {
    ENGINE_COMPONENT(TooltipActivator)

public:
    TooltipActivator() = default;
    // A copy keeps the template's detector and character, with no current zone.
    TooltipActivator(const TooltipActivator& other)
        : IActor(other), SceneActor(other), _detector(other._detector), _character(other._character) {}

    void Setup(TriggerDetector* detector, IMovingCharacter* character);
    TooltipTrigger* Current() const { return _trigger.Get(); }

    // Adds the detector to the world, then follows its enters and exits.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // Run by the tooltip system on each world frame.
    void ManualUpdate();

    // Fields: _detector (TriggerDetector), _character (a component that tells whether it moves).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void OnTriggerEnter(Engine::SceneObject* object);
    void OnTriggerExit(Engine::SceneObject* object);
    void ActivateCurrent();
    void DeactivateCurrent();

    Engine::Ref<TriggerDetector> _detector;
    Engine::Ref<IMovingCharacter> _character;
    Engine::Ref<TooltipTrigger> _trigger;
    Engine::ScopedSubscription _enter;
    Engine::ScopedSubscription _exit;
};

}  // namespace Geartide::Core::Tooltips
