/*
 * Announces the steps of a message box's life as class-wide events and runs a scale tween for the
 * opening and another for the closing. Steps without an animation return an empty task and so
 * finish at once, while the two animation steps return a task that waits for their tween. The
 * camera request is added before OpenStarted is raised and removed after CloseCompleted, so
 * listeners to both events run while it stands.
 */
#include "Scripts/UI/UIFlow/MessageBox.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Geartide {

MessageBox::~MessageBox() = default;

Engine::Task<void> MessageBox::OnPrepare() {
    Raise(Prepared);
    return {};
}

Engine::Task<void> MessageBox::OnShowStart() {
    Brannock::UI::CameraManager::AddCameraRequest(*GetSceneObject());
    Raise(OpenStarted);
    return {};
}

Engine::Task<void> MessageBox::PlayOpenAnimation() {
    // The tween runs from the current scale, so a container already at 1 would show no growth
    // without this reset. _container is used unchecked here and must be set.
    Brannock::TransformExtensions::SetLocalScaleXY(*_container, 0);
    auto tween = TweenShortcuts::ScaleXYTo(*_container, 1, ScaleDuration);
    // OutBack overshoots 1 a little and then settles on it.
    tween.SetEase(Engine::Ease::OutBack);
    return BaseUIAnimation::Await(tween);
}

Engine::Task<void> MessageBox::OnShowComplete() {
    Raise(OpenCompleted);
    return {};
}

Engine::Task<void> MessageBox::OnHideStart() {
    Raise(CloseStarted);
    return {};
}

Engine::Task<void> MessageBox::PlayCloseAnimation() {
    auto tween = TweenShortcuts::ScaleXYTo(*_container, 0, ScaleDuration);
    // InBack mirrors the opening: the box swells slightly before it shrinks to 0.
    tween.SetEase(Engine::Ease::InBack);
    return BaseUIAnimation::Await(tween);
}

Engine::Task<void> MessageBox::OnHideComplete() {
    Raise(CloseCompleted);
    Brannock::UI::CameraManager::RemoveCameraRequest(*GetSceneObject());
    return {};
}

void MessageBox::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Window::ReadFields(fields, reader);
    reader.ReadRef(fields, "_container", _container);
}

void MessageBox::RemapReferences(const Engine::ReferenceMap& map) {
    Window::RemapReferences(map);
    map.Remap(_container);
}

}  // namespace Geartide
