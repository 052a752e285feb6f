/*
 * Pops up a text that grows, drifts by moveY and shrinks away, then goes back to the recycler by
 * itself. Show picks the object, either a separate one or the shared one in s_instance, and Play
 * resets it and builds one tween sequence that does the rest. The sequence has the message as its
 * target, which lets a later Show stop it and reuse the shared object.
 */
#include "Scripts/UI/Elements/FloatingMessage.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Recycler/Recycler.h"

namespace Geartide {

namespace {
Engine::HostLocal<Engine::Ref<FloatingMessage>> s_instance;
}

FloatingMessage::~FloatingMessage() = default;

FloatingMessage* FloatingMessage::SharedInstance() { return s_instance.Get().Get(); }

void FloatingMessage::Show(const std::string& message, int layer) {
    // x and y stay 0. With a camera at z -10 and a near plane at 0.3 the message stands at z -8.7,
    // without a camera at 0.
    glm::vec3 position(0);
    if (Engine::Camera* camera = Brannock::UI::CameraManager::GetCamera(layer, false))
        position.z = camera->GetTransform()->Position().z + camera->NearClipPlane() + 1;
    Show(message, position, layer);
}

void FloatingMessage::Show(const std::string& message, const glm::vec3& position, int layer, bool newInstance,
                           float moveY, float duration) {
    FloatingMessage* floating = nullptr;
    if (newInstance) {
        // Not stored in s_instance, so such messages can overlap and a later Show leaves them
        // alone.
        floating = Brannock::UI::Recycler::Get<FloatingMessage>();
    } else if ((floating = SharedInstance())) {
        // Left running, the old sequence would keep moving the object and release it in the middle
        // of the new message.
        Engine::Tweens::Kill(*floating);
    } else {
        floating = Brannock::UI::Recycler::Get<FloatingMessage>();
        s_instance.Get() = floating;
    }
    if (floating) floating->Play(message, position, layer, newInstance, moveY, duration);
}

void FloatingMessage::Play(const std::string& message, const glm::vec3& position, int layer, bool newInstance,
                           float moveY, float duration) {
    Engine::Transform& transform = *GetTransform();
    // Sets the start of the growth and also resets a reused message that was stopped half-way.
    transform.SetLocalScale(glm::vec3(0));
    if (MultiText* text = _text.Get()) text->SetValue(message);
    transform.SetPosition(position);
    Brannock::SceneObjectExtensions::SetLayerRecursive(*GetSceneObject(), layer);

    auto sequence = Engine::Tweens::NewSequence();
    // A new sequence takes its first step a frame from now: the text has its size by then.
    Engine::Ref<Engine::RectTransform> content = _content;
    sequence.AppendCallback([content] {
        if (Engine::RectTransform* rect = content.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    });
    sequence.Append(Engine::TransformTweens::Scale(transform, glm::vec3(1), ScaleDuration).SetEase(Engine::Ease::Linear));
    // The end point is absolute: from y 1 with a moveY of 2 the message arrives at y 3. With a
    // duration of 1 the three tweens together last 1 plus twice ScaleDuration.
    sequence.Append(Engine::TransformTweens::Move(transform, position + glm::vec3(0, moveY, 0), duration)
                        .SetEase(Engine::Ease::Linear));
    sequence.Append(Engine::TransformTweens::Scale(transform, glm::vec3(0), ScaleDuration).SetEase(Engine::Ease::Linear));
    sequence.SetTarget(this);
    Engine::Ref<FloatingMessage> self(this);
    sequence.OnComplete([self, newInstance] {
        FloatingMessage* floating = self.Get();
        if (!floating) return;
        Brannock::UI::Recycler::Release(floating);
        // Emptied so that the next Show asks the recycler again instead of reusing an object
        // already given back.
        if (!newInstance && SharedInstance() == floating) s_instance.Get() = Engine::Ref<FloatingMessage>();
    });
}

// Play checks both references: without _text no message is set, and without _content the layout
// rebuild is skipped.
void FloatingMessage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_text", _text);
    reader.ReadRef(fields, "_content", _content);
}

void FloatingMessage::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_text, _content);
}

}  // namespace Geartide
