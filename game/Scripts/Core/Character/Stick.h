#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Input/InputData.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Interfaces/IHoldable.h"


namespace Geartide {

// The floating joystick of the in-game page: its base jumps to the finger on press, the drag from
// it gives a deflection of at most Radius, divided by Radius; release brings the base back. States
// can be locked; a cancelled touch is always released. The finger is placed in the world of the
// joystick's UI camera and the drag measured in its pixels (without a camera: the screen's).
class Stick : public Brannock::UI::Element, public Brannock::UI::IHoldable, public Brannock::UI::ICancelable {
    ENGINE_COMPONENT(Stick)

public:
    Stick() = default;
    // A copy starts without handlers or locks.
    Stick(const Stick& other) : Element(other), Radius(other.Radius), _joystick(other._joystick) {}

    Engine::Event<const InputData&> InputHandled;
    // In the UI's pixels.
    float Radius = 1;

    Engine::Transform* Joystick() const { return _joystick.Get(); }
    void SetJoystick(Engine::Transform* joystick) { _joystick = joystick; }
    // The states whose records are swallowed; empty unlocks all.
    void Lock(std::vector<InputState> states) { _lockedStates = std::move(states); }

    void OnDown(const Brannock::UI::InputPoint& input) override;
    void OnHold(const Brannock::UI::InputPoint& input) override;
    void OnRelease(const Brannock::UI::InputPoint& input) override;
    void OnCancel() override;

    // Fields: Radius, joystick (the base's object).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    bool IsLocked(InputState state) const;
    // The fit camera's pixels per metre; 1 without a camera.
    float Scale();
    // The screen point in the UI camera's world; the screen point itself without a camera.
    glm::vec2 FingerPoint(const glm::vec2& screen);
    void Release();

    Engine::Ref<Engine::Transform> _joystick;
    glm::vec2 _pressPosition{0, 0};
    Engine::Ref<Engine::FitCamera> _uiCamera;
    std::vector<InputState> _lockedStates;
};

}  // namespace Geartide
