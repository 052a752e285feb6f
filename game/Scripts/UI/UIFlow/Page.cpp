/*
 * Takes a page through its show and hide, raising a class-wide event at the steps around the two
 * animations and switching IsInteractable along the way. The flag changes before the matching
 * event is raised, so a listener already sees the new value. A page without an animation still
 * goes through the same steps.
 */
#include "Scripts/UI/UIFlow/Page.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/Fade.h"

namespace Geartide {

Page::~Page() = default;

Engine::Task<void> Page::OnPrepare() {
    // A page always shows from hidden, also when it comes back on top.
    if (auto* animation = _animation.Get()) animation->Hide();
    Raise(Prepared);
    return {};
}

Engine::Task<void> Page::OnShowStart() {
    IsInteractable = false;
    Raise(OpenStarted);
    return {};
}

Engine::Task<void> Page::PlayOpenAnimation() {
    // The fade starts before the animation is looked at, so a page without one still uncovers the
    // screen.
    auto fade = Fade::Hide(FadeHideDuration);
    auto* animation = _animation.Get();
    if (!animation) return fade;
    auto show = animation->DoShow(0);
    // Both run side by side and the longer one decides the end: with the 0.5 s fade and a 0.8 s
    // animation, the opening takes 0.8 s.
    return Engine::Tasks::WhenAll(fade, show);
}

Engine::Task<void> Page::OnShowComplete() {
    IsInteractable = true;
    Raise(OpenCompleted);
    return {};
}

Engine::Task<void> Page::OnHideStart() {
    IsInteractable = false;
    Raise(CloseStarted);
    return {};
}

Engine::Task<void> Page::PlayCloseAnimation() {
    if (auto* animation = _animation.Get()) return animation->DoHide(0);
    // Without an animation the empty task lets the hide go on at once.
    return {};
}

Engine::Task<void> Page::OnHideComplete() {
    Raise(CloseCompleted);
    return {};
}

void Page::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Window::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
}

void Page::RemapReferences(const Engine::ReferenceMap& map) {
    Window::RemapReferences(map);
    map.Remap(_animation);
}

}  // namespace Geartide
