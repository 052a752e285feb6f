#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace Brannock::UI {

// Anchors its panel to the device's safe area (notches, rounded corners, system bars), per axis,
// optionally keeping the top or the bottom edge at the screen's edge.
class SafeArea : public Engine::Behaviour, public Engine::IRectTransformListener {
    ENGINE_COMPONENT(SafeArea)

public:
    SafeArea() = default;
    SafeArea(const SafeArea& other)
        : Behaviour(other),
          _conformX(other._conformX),
          _conformY(other._conformY),
          _ignoreTop(other._ignoreTop),
          _ignoreBottom(other._ignoreBottom) {}
    ~SafeArea() override;

    void SetConformX(bool value) { _conformX = value; }
    void SetConformY(bool value) { _conformY = value; }
    void SetIgnoreTop(bool value) { _ignoreTop = value; }
    void SetIgnoreBottom(bool value) { _ignoreBottom = value; }
    // Anchors the panel now.
    void Apply();

    // Fields: _conformX, _conformY, _ignoreTop, _ignoreBottom.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override;

private:
    void OnRectTransformDimensionsChange() override { Apply(); }

    bool _conformX = true;
    bool _conformY = true;
    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    Engine::Ref<Engine::RectTransform> _panel;
};

}  // namespace Brannock::UI
