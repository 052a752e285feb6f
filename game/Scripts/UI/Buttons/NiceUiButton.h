#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Ease.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"

namespace Engine {
class Transform;
}

namespace Geartide::UI::Buttons {

// A haptic button whose content squashes to 0.9 while pressed and springs back on release; the z
// scale is never touched. Switching the button off jumps the squash to its end, destroying it
// stops the squash where it is. Fields: _container (the transform that squashes), _hasCustomSound
// (the button plays its own sound, so the common tap sound is left out).
class NiceUiButton : public BaseUiButton {
    ENGINE_COMPONENT(NiceUiButton)

public:
    static constexpr float PressedScale = 0.9f;

    NiceUiButton() = default;
    NiceUiButton(const NiceUiButton& other) = default;
    ~NiceUiButton() override;

    bool HasCustomSound() const { return _hasCustomSound; }
    Engine::Transform* Container() const { return _container.Get(); }

    void OnDown(const Brannock::UI::InputPoint& input) override;
    void OnUp(const Brannock::UI::InputPoint& input) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Stops the container's tweens where they are, then scales x and y from there.
    void Squash(float x, float y, float durationX, float durationY, Engine::Ease easeX, Engine::Ease easeY);
    void StopTweens(bool complete);

    Engine::Ref<Engine::Transform> _container;
    bool _hasCustomSound = false;
};

}  // namespace Geartide::UI::Buttons
