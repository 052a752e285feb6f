/*
 * Drives one header's container, background and texts from a single sequence kept in _sequence.
 * OnCreated measures the container's first height, OnReceived goes back to it at each taking from
 * the pool, and SetData writes the level. ShowAnimated and HideAnimated only choose end values;
 * Play turns them into tweens that start from the current state. OnCreated has to run before
 * OnReceived, or the container is put at height 0.
 */
#include "Scripts/UI/Popup/ChooseItem/LevelUpView.h"

#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide::UI::ChooseItem {

// Copies the references and the tuned values only; the first height and the texts' alpha start at
// 0 and are left to OnCreated and OnReceived.
LevelUpView::LevelUpView(const LevelUpView& other)
    : Element(other),
      _background(other._background),
      _texts(other._texts),
      _levelText(other._levelText),
      _container(other._container),
      _targetContainerYPos(other._targetContainerYPos),
      _showDuration(other._showDuration),
      _hideDuration(other._hideDuration) {}

LevelUpView::~LevelUpView() = default;

void LevelUpView::OnCreated() {
    if (Engine::Transform* container = _container.Get()) _initialPositionY = container->LocalPosition().y;
}

void LevelUpView::OnReceived() {
    // The old tweens are killed before the values are reset, otherwise they would go on writing
    // over the collapsed state.
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = Engine::Sequence();
    SetTextsAlpha(0);
    if (auto* background = _background.Get()) ImageExtension::SetAlpha(*background, 0);
    if (Engine::Transform* container = _container.Get()) {
        glm::vec3 position = container->LocalPosition();
        position.y = _initialPositionY;
        container->SetLocalPosition(position);
        glm::vec3 scale = container->LocalScale();
        scale.y = 0.5f;
        container->SetLocalScale(scale);
    }
}

void LevelUpView::SetData(int32_t level) {
    if (auto* text = _levelText.Get()) text->SetValue("LEVEL " + std::to_string(level));
}

void LevelUpView::SetTextsAlpha(float alpha) {
    _textsAlpha = alpha;
    if (auto* texts = _texts.Get()) texts->SetAlpha(alpha);
}

Engine::Task<void> LevelUpView::ShowAnimated(Engine::CancellationToken cancellation) {
    // The height scale grows to full in its own fixed 0.3 seconds, while the move and both fades
    // follow _showDuration.
    return Play({1.0f, 0.3f, _targetContainerYPos, Engine::Ease::OutBack, true, BackgroundAlpha, 1.0f,
                 Engine::Ease::InCubic, _showDuration},
                cancellation);
}

Engine::Task<void> LevelUpView::HideAnimated(Engine::CancellationToken cancellation) {
    // Leaves by going on past the shown state instead of returning: a target of 40 moves the
    // container to 60 while it stretches to one and a half times its height and everything fades
    // out.
    return Play({1.5f, 0.2f, _targetContainerYPos * 1.5f, Engine::Ease::Linear, false, 0.0f, 0.0f,
                 Engine::Ease::OutCubic, _hideDuration},
                cancellation);
}

Engine::Task<void> LevelUpView::Play(Motion motion, Engine::CancellationToken cancellation) {
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    if (Engine::Transform* container = _container.Get()) {
        _sequence.Join(Engine::TransformTweens::ScaleY(*container, motion.scaleY, motion.scaleDuration)
                           .SetEase(Engine::Ease::OutBack));
        auto move = Engine::TransformTweens::LocalMoveY(*container, motion.positionY, motion.duration);
        // The hide passes false here, so the Linear in its motion is not applied and the move
        // keeps the ease a new tween comes with.
        if (motion.positionEaseSet) move.SetEase(motion.positionEase);
        _sequence.Join(move);
    }
    if (auto* background = _background.Get())
        _sequence.Join(Brannock::UI::GraphicTweens::FadeTo(*background, motion.backgroundAlpha, motion.duration));
    // The texts are faded through _textsAlpha, which holds the last value set, so a hide that cuts
    // a show short at 0.6 fades from 0.6 and not from 1.
    _sequence.Join(Engine::Tweens::To([this] { return _textsAlpha; }, [this](float alpha) { SetTextsAlpha(alpha); },
                                      motion.textsAlpha, motion.duration)
                       .SetEase(motion.textsEase));
    _sequence.SetTarget(this);
    // This call waits on and cancels its own handle, because a later Play puts another sequence
    // into _sequence; cancelling the earlier call must not kill the later one.
    Engine::Sequence sequence = _sequence;
    auto registration = cancellation.Register([sequence]() mutable { sequence.Kill(); });
    co_await sequence.AwaitCompletion();
    registration.Dispose();
}

void LevelUpView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_background", _background);
    reader.ReadRef(fields, "_texts", _texts);
    reader.ReadRef(fields, "_levelText", _levelText);
    reader.ReadRef(fields, "_container", _container);
    reader.Read(fields, "_targetContainerYPos", _targetContainerYPos);
    reader.Read(fields, "_showDuration", _showDuration);
    reader.Read(fields, "_hideDuration", _hideDuration);
}

void LevelUpView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_background, _texts, _levelText, _container);
}

}  // namespace Geartide::UI::ChooseItem
