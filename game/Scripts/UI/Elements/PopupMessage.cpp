/*
 * Shows a short text that grows in while moving, settles, stays and fades out, then returns itself
 * to the recycler. The setters chain; message, colour, duration and positions are only stored
 * until Show reads them, so they must be set before it, while parent, scale, layer and font size
 * act at once. OnReleased undoes the scales so that the next user starts from plain ones.
 */
#include "Scripts/UI/Elements/PopupMessage.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Recycler/Recycler.h"

namespace Geartide {

PopupMessage::~PopupMessage() = default;

PopupMessage& PopupMessage::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
    return *this;
}

PopupMessage& PopupMessage::SetLocalScale(const glm::vec3& scale) {
    GetTransform()->SetLocalScale(scale);
    return *this;
}

PopupMessage& PopupMessage::SetMessage(std::string message) {
    _message = std::move(message);
    return *this;
}

PopupMessage& PopupMessage::SetColor(const Engine::Color& color) {
    _color = color;
    return *this;
}

PopupMessage& PopupMessage::SetLayer(int layer) {
    Brannock::SceneObjectExtensions::SetLayerRecursive(*GetSceneObject(), layer);
    return *this;
}

PopupMessage& PopupMessage::SetDuration(float seconds) {
    _duration = seconds;
    return *this;
}

PopupMessage& PopupMessage::SetStartPosition(const glm::vec3& position) {
    _startPosition = position;
    return *this;
}

PopupMessage& PopupMessage::SetEndPosition(const glm::vec3& position) {
    _endPosition = position;
    return *this;
}

PopupMessage& PopupMessage::SetFontSize(float size) {
    // Scales the text's transform and leaves the label's own font size alone: 2 draws it twice as
    // large. The value replaces the earlier scale and does not multiply it.
    if (MultiText* text = _text.Get()) text->GetTransform()->SetLocalScale(glm::vec3(size));
    return *this;
}

void PopupMessage::Show() {
    MultiText* text = _text.Get();
    if (text) {
        // Starts at alpha 0 for the fade in below, which goes to 1, so the alpha of the stored
        // colour has no effect.
        text->SetColor(Engine::Color(_color.r, _color.g, _color.b, 0));
        text->SetValue(_message);
    }
    Engine::Transform& transform = *GetTransform();
    transform.SetLocalScale(glm::vec3(0, 0, 1));
    transform.SetPosition(_startPosition);

    // Two running sequences would pull the same transform in different directions.
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Insert(0, Engine::TransformTweens::Scale(transform, glm::vec3(GrowScale, GrowScale, 1), GrowDuration)
                            .SetEase(Engine::Ease::Linear));
    _sequence.Insert(0, Engine::TransformTweens::Move(transform, _endPosition, GrowDuration).SetEase(Engine::Ease::OutSine));
    if (text) _sequence.Insert(0, text->FadeTo(1, FadeInDuration));
    // Starts exactly where the growing ends, so the two scale tweens do not overlap.
    _sequence.Insert(GrowDuration,
                     Engine::TransformTweens::Scale(transform, glm::vec3(1), SettleDuration).SetEase(Engine::Ease::OutCubic));
    // Counted from the start of the sequence, not from the end of the growing: with a duration of
    // 2 the fade out begins at second 2. Without a text there are no fades, and the message is
    // released once the growing and settling are over.
    if (text) _sequence.Insert(_duration, text->FadeTo(0, FadeOutDuration));
    _sequence.SetTarget(this);
    // The message may be destroyed before the sequence ends, so the callback checks a reference
    // instead of using this.
    Engine::Ref<PopupMessage> self(this);
    _sequence.OnComplete([self] {
        if (PopupMessage* message = self.Get()) Brannock::UI::Recycler::Release(message);
    });
}

void PopupMessage::OnReleased() {
    // Forgets the finished sequence, so the next Show finds none to kill.
    _sequence = Engine::Sequence();
    GetTransform()->SetLocalScale(glm::vec3(1));
    // Undoes SetFontSize, whose scale would otherwise carry over to the next message that reuses
    // this object.
    if (MultiText* text = _text.Get()) text->GetTransform()->SetLocalScale(glm::vec3(1));
}

void PopupMessage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_text", _text);
}

void PopupMessage::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_text);
}

}  // namespace Geartide
