#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweening/Tween.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

// Tints a button's icon with one colour while what it leads to is there and another while it is
// not, keeping the icon's own alpha. Fields: Icon (the Image), _enableColor, _disableColor.
class ChangeIconColor : public Engine::Component {
    ENGINE_COMPONENT(ChangeIconColor)

public:
    static constexpr float Duration = 0.3f;

    ChangeIconColor() = default;
    ChangeIconColor(const ChangeIconColor& other) = default;

    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    const Engine::Color& EnableColor() const { return _enableColor; }
    const Engine::Color& DisableColor() const { return _disableColor; }

    // Over 0.3 s with ease out sine, after the delay in seconds; an empty tween without an icon.
    Engine::Tween DoChangeColor(bool status, float delay);
    // At once.
    void ChangeColor(bool status);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    // The status's red, green and blue with the icon's current alpha.
    Engine::Color Target(bool status) const;

    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Color _enableColor{1, 1, 1, 1};
    Engine::Color _disableColor{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace Geartide
