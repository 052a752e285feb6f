/*
 * Moves a hand along two curves in an endless loop and shows or hides the hint around it. Awake
 * hides the hint and starts the loop, which runs on whether or not the hint is seen, so DoShow may
 * reveal the hand at any point of its path. OnDestroy ends the loop.
 */
#include "Scripts/Tutorials/Views/TutorialMovingView.h"

#include <memory>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide::Tutorials {

// _tween is not copied: each view starts its own in Awake, and a shared handle would let one
// view's destruction stop the other's hand.
TutorialMovingView::TutorialMovingView(const TutorialMovingView& other)
    : Engine::Behaviour(other),
      _handContainer(other._handContainer),
      _xMovementCurve(other._xMovementCurve),
      _yMovementCurve(other._yMovementCurve),
      _appearAnimation(other._appearAnimation) {}

void TutorialMovingView::Awake() {
    if (auto* appear = _appearAnimation.Get()) appear->Hide();
    // The tween's lambdas share ownership of this number, so it lives as long as they do. At 0.25
    // the hand stands at the values of both curves for 0.25.
    auto progress = std::make_shared<float>(0.0f);
    Engine::Ref<TutorialMovingView> self(this);
    _tween = Engine::Tweens::To([progress] { return *progress; }, [progress](float value) { *progress = value; }, 1.0f,
                                LoopDuration)
                 .OnUpdate([self, progress] {
                     auto* view = self.Get();
                     auto* hand = view ? view->_handContainer.Get() : nullptr;
                     if (!hand) return;
                     hand->SetAnchoredPosition(
                         {view->_xMovementCurve.Evaluate(*progress), view->_yMovementCurve.Evaluate(*progress)});
                 })
                 .SetLoops(-1, Engine::LoopType::Restart)
                 .SetTarget(this);
}

// An endless loop does not complete by itself, so it is stopped here. The check covers a view
// whose Awake never made a tween.
void TutorialMovingView::OnDestroy() {
    if (_tween.IsActive()) _tween.Kill();
}

// Without an appear animation the task completes at once.
Engine::Task<void> TutorialMovingView::DoShow() {
    if (auto* appear = _appearAnimation.Get()) co_await appear->DoShow(0);
}

Engine::Task<void> TutorialMovingView::DoHide() {
    if (auto* appear = _appearAnimation.Get()) co_await appear->DoHide(0);
}

void TutorialMovingView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_handContainer", _handContainer);
    reader.Read(fields, "_xMovementCurve", _xMovementCurve);
    reader.Read(fields, "_yMovementCurve", _yMovementCurve);
    reader.ReadRef(fields, "_appearAnimation", _appearAnimation);
}

void TutorialMovingView::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_handContainer);
    map.Remap(_appearAnimation);
}

}  // namespace Geartide::Tutorials
