#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide::Core::Tooltips {

// A pooled part of a tooltip (a line or a button): hidden whenever it is taken from the pool, then
// shown with the tooltip's animation set.
class TooltipPartView : public Engine::Behaviour, public Brannock::ObjectPool::IReceivable {
public:
    BaseUIAnimation* Animation() const { return _animation.Get(); }

    // Hides the animation at once.
    void OnReceived() override;

    // Fields: _animation (BaseUIAnimation).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    TooltipPartView() = default;
    TooltipPartView(const TooltipPartView& other) : Engine::Behaviour(other), _animation(other._animation) {}

private:
    Engine::Ref<BaseUIAnimation> _animation;
};

}  // namespace Geartide::Core::Tooltips
