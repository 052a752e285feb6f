#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFramework/Rect/Axes.h"

namespace Engine {
class BoxCollider2D;
class FitCamera;
}  // namespace Engine

namespace Brannock::UI {

// Sizes its 2D box collider to the camera's visible world area on the chosen axes, limited by
// SettingsConfig::MaxScreenSize; follows screen size changes.
class [[deprecated("Use TouchableElement instead")]] TouchAreaScaler : public Engine::Behaviour {
    ENGINE_COMPONENT(TouchAreaScaler)

public:
    TouchAreaScaler() = default;
    TouchAreaScaler(const TouchAreaScaler& other) : Behaviour(other), _axes(other._axes) {}
    ~TouchAreaScaler() override;

    // Flags of Axes; both by default.
    int32_t GetAxes() const { return _axes; }
    void SetAxes(int32_t axes) { _axes = axes; }

    // Fields: Axes (flag mask).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override { UpdateArea(); }
    void OnEnable() override { UpdateArea(); }
    void Update() override;

private:
    void UpdateArea();

    int32_t _axes = 3;
    Engine::Ref<Engine::BoxCollider2D> _collider;
    int32_t _screenWidth = 0;
    int32_t _screenHeight = 0;
    Engine::Ref<Engine::FitCamera> _fitCamera;
};

}  // namespace Brannock::UI
