#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IRecyclable.h"

namespace Engine {
class RectTransform;
}

namespace Geartide {

class MultiText;

// A text that scales in, drifts upwards and scales out, then goes back to the element recycler:
// one shared message that a new show cuts off and reuses, or independent copies. Fields: _text,
// _content (the rect laid out around the text).
class FloatingMessage : public Brannock::UI::Element, public Brannock::UI::IRecyclable {
    ENGINE_COMPONENT(FloatingMessage)

public:
    static constexpr float ScaleDuration = 0.2f;

    FloatingMessage() = default;
    FloatingMessage(const FloatingMessage& other) : Element(other), _text(other._text), _content(other._content) {}
    ~FloatingMessage() override;

    // In front of the layer's UI camera (at the origin when the layer has none).
    static void Show(const std::string& message, int layer);
    static void Show(const std::string& message, const glm::vec3& position, int layer, bool newInstance = false,
                     float moveY = 2, float duration = 2);
    // The shared message while one is shown; null otherwise.
    static FloatingMessage* SharedInstance();

    MultiText* Text() const { return _text.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Play(const std::string& message, const glm::vec3& position, int layer, bool newInstance, float moveY,
              float duration);

    Engine::Ref<MultiText> _text;
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Geartide
