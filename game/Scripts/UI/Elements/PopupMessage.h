#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweening/Sequence.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IReleasable.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class MultiText;

// A short text taken from the element recycler that pops up, flies from a start to an end world
// position, fades out after its duration and goes back to the recycler. Set it up through the
// chained setters, then Show. Field: _text.
class PopupMessage : public Brannock::UI::Element, public Brannock::UI::IReleasable {
    ENGINE_COMPONENT(PopupMessage)

public:
    static constexpr float GrowScale = 1.2f;
    static constexpr float GrowDuration = 0.25f;
    static constexpr float FadeInDuration = 0.4f;
    static constexpr float SettleDuration = 0.2f;
    static constexpr float FadeOutDuration = 0.15f;

    PopupMessage() = default;
    // A copy keeps the text and nothing of a show.
    PopupMessage(const PopupMessage& other) : Element(other), _text(other._text) {}
    ~PopupMessage() override;

    PopupMessage& SetParent(Engine::Transform* parent);
    PopupMessage& SetLocalScale(const glm::vec3& scale);
    PopupMessage& SetMessage(std::string message);
    PopupMessage& SetColor(const Engine::Color& color);
    // The message and everything under it at once.
    PopupMessage& SetLayer(int layer);
    // Seconds from the show to the fade-out.
    PopupMessage& SetDuration(float seconds);
    PopupMessage& SetStartPosition(const glm::vec3& position);
    PopupMessage& SetEndPosition(const glm::vec3& position);
    // The text's local scale on all three axes.
    PopupMessage& SetFontSize(float size);
    // Fire and forget; the message returns itself to the recycler when it has faded out.
    void Show();

    MultiText* Text() const { return _text.Get(); }
    // The running show; invalid before it.
    const Engine::Sequence& ShowSequence() const { return _sequence; }

    void OnReleased() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _text;
    glm::vec3 _startPosition{0};
    glm::vec3 _endPosition{0};
    std::string _message;
    Engine::Color _color = Engine::Color::White();
    float _duration = 0;
    Engine::Sequence _sequence;
};

}  // namespace Geartide
