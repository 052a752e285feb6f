#pragma once

#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide::UI::Buttons {

// A button of the in-game page with an icon that can be punched to draw the eye. Field: Icon.
class BaseFeatureButton : public Brannock::UI::Element {
public:
    static constexpr float ChangeScale = 1.25f;
    static constexpr float ChangeDuration = 0.8f;

    ~BaseFeatureButton() override;

    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    // The icon's world position and its element's size; zeros without an icon.
    std::pair<glm::vec3, glm::vec2> GetIconData() const;
    // The punch-scale change of the icon.
    virtual void ChangeState();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseFeatureButton() = default;
    BaseFeatureButton(const BaseFeatureButton& other) : Element(other), _icon(other._icon) {}

private:
    Engine::Ref<Brannock::UI::Image> _icon;
};

}  // namespace Geartide::UI::Buttons
