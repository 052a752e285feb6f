/*
 * Plays the tapping hand as one endless sequence on its own transform and its icon's alpha, while
 * showing and hiding are left to a separate appear animation. Play builds the sequence, Interrupt
 * ends it, and OnDisable interrupts it too. Without an appear animation the show and hide calls do
 * nothing.
 */
#include "Scripts/Tutorials/Views/TutorialHandView.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/GraphicsObjectExtensions.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Geartide::Tutorials {

// The running sequence is left out, so a copy is idle until its own Play.
TutorialHandView::TutorialHandView(const TutorialHandView& other)
    : Brannock::UI::Element(other), _appearAnimation(other._appearAnimation), _icon(other._icon) {}

void TutorialHandView::Play() {
    Engine::Transform* transform = GetTransform();
    // Read once, before the hand moves to its rest place, so the caller has to put the hand on the
    // target first; a target that moves later is not followed. A tap point of (10, 10, 0) gives a
    // rest place of (13, 5, 0).
    const glm::vec3 tapPoint = transform->Position();
    const glm::vec3 rest = tapPoint + RestOffset;
    transform->SetPosition(rest);
    Interrupt();
    Brannock::UI::Image* icon = _icon.Get();
    Engine::Sequence loop = Engine::Tweens::NewSequence();
    // One round is approach, press, release and return: 0.7 + 0.5 + 0.5 + 0.7 = 2.4 s. It ends at
    // the rest place with scale 1 and, if there is an icon, alpha 0, so the jump back to the start
    // is not seen.
    loop.Append(Engine::TransformTweens::Move(*transform, tapPoint, 0.7f).SetEase(Engine::Ease::OutQuad));
    if (icon) loop.Join(Brannock::UI::GraphicTweens::FadeTo(*icon, 1.0f, 0.7f));
    loop.Append(Engine::TransformTweens::Scale(*transform, 0.9f, 0.5f).SetEase(Engine::Ease::OutBack));
    loop.Append(Engine::TransformTweens::Scale(*transform, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack));
    loop.Append(Engine::TransformTweens::Move(*transform, rest, 0.7f).SetEase(Engine::Ease::InQuad));
    if (icon) loop.Join(Brannock::UI::GraphicTweens::FadeTo(*icon, 0.0f, 0.7f));
    loop.SetLoops(-1, Engine::LoopType::Restart).SetTarget(this);
    _handSequence = loop;
}

void TutorialHandView::Interrupt() {
    if (_handSequence.IsActive()) _handSequence.Kill();
    // Dropping the handle as well leaves IsPlaying() false.
    _handSequence = Engine::Tween();
}

Engine::Task<void> TutorialHandView::ShowAnimated() {
    if (auto* appear = _appearAnimation.Get()) co_await appear->DoShow(0);
}

Engine::Task<void> TutorialHandView::HideAnimated() {
    if (auto* appear = _appearAnimation.Get()) co_await appear->DoHide(0);
}

void TutorialHandView::Show() {
    if (auto* appear = _appearAnimation.Get()) appear->Show();
}

void TutorialHandView::Hide() {
    if (auto* appear = _appearAnimation.Get()) appear->Hide();
}

void TutorialHandView::OnEnable() {
    Element::OnEnable();
    // The icon starts out transparent; the first approach in Play fades it in.
    if (auto* icon = _icon.Get()) Brannock::UI::GraphicsObjectExtensions::SetAlpha(*icon, 0.0f);
}

void TutorialHandView::OnDisable() {
    Interrupt();
    Element::OnDisable();
}

void TutorialHandView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_appearAnimation", _appearAnimation);
    reader.ReadRef(fields, "_icon", _icon);
}

void TutorialHandView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_appearAnimation);
    map.Remap(_icon);
}

}  // namespace Geartide::Tutorials
