#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Brannock::UI {
class BaseButton;
class FadeGroup;
}  // namespace Brannock::UI
namespace Engine {
class SceneObject;
}
namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::UI::Buttons {

// An on/off switch: its animation shown means on. A click flips it with its animation and a
// switch sound and raises ValueChanged. Fields: _button, _animation, _fadeGroup,
// _activationDictionary ({"_dictionary": [{"Key": object reference, "Value": the value it shows}]}).
class AnimatedToggle : public Engine::Behaviour {
    ENGINE_COMPONENT(AnimatedToggle)

public:
    AnimatedToggle() = default;
    // A copy is off, without listeners.
    AnimatedToggle(const AnimatedToggle& other);
    ~AnimatedToggle() override;

    Engine::Event<bool> ValueChanged;

    bool Value() const { return _value; }
    // A different value is animated and raises ValueChanged; the same value does nothing.
    void SetValue(bool value);
    // Stored and shown at once; no event.
    void ForceSetValue(bool value);
    // Stored and animated; no event.
    void DoForceSetValue(bool value);
    // Showing: only the objects of the current value active and the fade group transparent;
    // otherwise every mapped object active.
    void PrepareForShowing(bool isShowing);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    void Animate(bool value);
    void OnClick();

    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, bool>> _activationDictionary;
    bool _value = false;
    Engine::ScopedSubscription _click;
};

}  // namespace Geartide::UI::Buttons
