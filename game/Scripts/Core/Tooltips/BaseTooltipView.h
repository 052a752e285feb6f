#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide::Core::Tooltips {

// A world-space tooltip panel: shown and hidden by its animation, turned to the camera by its
// billboard actor, which the owner adds to the world while the panel is in use. Starts hidden.
class BaseTooltipView : public Engine::Behaviour {
public:
    using BillboardActor = Systems::BillboardSystem::BillboardActor;

    static constexpr float HideDelay = 0.3f;

    BillboardActor* Billboard() const { return _billboardActor.Get(); }
    BaseUIAnimation* Animation() const { return _animation.Get(); }

    // The show animation at once; completes within the call without an animation.
    Engine::Task<void> DoShow();
    // The hide animation after a short delay.
    Engine::Task<void> DoHide();

    // Makes the transform a child of the parent with zero local position, no local rotation and
    // unit scale.
    static void PlaceUnder(Engine::Transform& transform, Engine::Transform* parent);

    // Fields: _animation (BaseUIAnimation), _billboardActor (BillboardActor).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseTooltipView() = default;
    BaseTooltipView(const BaseTooltipView& other) = default;

    void Awake() final { OnAwake(); }
    // Hides the animation at once; kinds that override it call it first.
    virtual void OnAwake();

private:
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<BillboardActor> _billboardActor;
};

}  // namespace Geartide::Core::Tooltips
