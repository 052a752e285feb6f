/*
 * Keeps one shared loading overlay up for as long as scopes are open, by counting them. The first
 * Show takes an overlay from the recycler and fades it in, later ones join it, and disposing the
 * last scope hides it. Report tweens from the value on screen to the new one, and each step writes
 * the bar, the text and the threshold that the next report must pass. Hide detaches the overlay
 * from the shared state before fading it out, then releases it and runs the callbacks its scopes
 * left on it.
 */
#include "Scripts/UI/Elements/LoadingTransition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "UIFramework/Recycler/Recycler.h"

namespace Geartide {

namespace {
constexpr float FadeDuration = 0.5f;

// The overlay that is up now, emptied as soon as Hide begins, and the number of open scopes, which
// also counts scopes that hold no overlay.
struct RunState {
    Engine::Ref<LoadingTransition> instance;
    int globalCount = 0;
};
Engine::HostLocal<RunState> s_state;

// "{0:f0}%" of the value clamped to 0..1, in whole percent.
std::string PercentText(float value) {
    // 0.256 gives "26%" and 1.3 gives "100%". The clamp keeps the longest number at "100%", five
    // bytes with the terminator, so it fits the buffer.
    const double percent = std::clamp(value, 0.0f, 1.0f) * 100.0;
    char text[8];
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}
}  // namespace

// Progress, tweens and hide callbacks belong to one showing, so a copy starts without them.
LoadingTransition::LoadingTransition(const LoadingTransition& other)
    : Element(other),
      _fadeGroup(other._fadeGroup),
      _progressBar(other._progressBar),
      _progressText(other._progressText),
      _animationDuration(other._animationDuration),
      _container(other._container) {}

LoadingTransition::~LoadingTransition() = default;

LoadingTransition* LoadingTransition::Instance() { return s_state.Get().instance.Get(); }

LoadingTransition::Scope LoadingTransition::Show(int layer) {
    auto& state = s_state.Get();
    // The count goes up in the Scope constructor below, so it is still 0 here for the first scope.
    // A nested Show reuses the overlay and leaves its layer as it is.
    if (state.globalCount < 1) {
        auto* overlay = Brannock::UI::Recycler::Get<LoadingTransition>();
        state.instance = overlay;
        if (overlay) {
            Brannock::SceneObjectExtensions::SetLayerRecursive(*overlay->GetSceneObject(), layer);
            overlay->StartShow();
        }
    }
    return Scope(state.instance.Get());
}

void LoadingTransition::StartShow() {
    // A recycled overlay still holds the progress of its last use. Had that ended at 0.8, Report
    // would refuse everything up to 0.8, so the value goes back to 0 here.
    Engine::Tweens::Kill(*this, true);
    _previousProgress = 0;
    if (auto* bar = _progressBar.Get()) bar->SetValue(0);
    if (auto* text = _progressText.Get()) text->SetValue("0%");
    GetTransform()->SetPosition({0, 0, -26});
    if (auto* group = _fadeGroup.Get()) {
        group->SetAlpha(0);
        _showTween = group->FadeTo(1, FadeDuration, Brannock::UI::FadeGroup::FadeElements::All);
        _showTween.SetEase(Engine::Ease::Linear).SetTarget(this);
    }
}

void LoadingTransition::Hide() {
    auto& state = s_state.Get();
    Engine::Ref<LoadingTransition> overlay = state.instance;
    if (!overlay) {
        Engine::Debug::LogWarning("LoadingTransition is not up, attempt to hide non-existing");
        return;
    }
    // Cleared before the fade, so a Show during the fade asks the recycler for an overlay, and a
    // second Hide only warns.
    state.instance = Engine::Ref<LoadingTransition>();
    Engine::Tweens::Kill(*overlay, true);
    // The progress tween is given no target, so it is killed through its own handle.
    if (overlay->_updateTween.IsValid()) overlay->_updateTween.Kill();
    auto finish = [overlay] {
        if (!overlay) return;
        // The callbacks are moved out and run after the release, so one that shows the overlay
        // again can add new callbacks without changing the list being run.
        auto callbacks = std::move(overlay->_onHideComplete);
        overlay->_onHideComplete.clear();
        Brannock::UI::Recycler::Release(overlay.Get());
        for (auto& callback : callbacks) callback();
    };
    auto* group = overlay->_fadeGroup.Get();
    // With nothing to fade, the release and the callbacks happen inside this call.
    if (!group) {
        finish();
        return;
    }
    group->FadeTo(0, FadeDuration, Brannock::UI::FadeGroup::FadeElements::All)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(finish);
}

void LoadingTransition::Report(float progress) {
    // Written as a negation so that NaN is refused too. The threshold is the value shown so far,
    // not the last target: with a tween towards 0.8 now at 0.5, a report of 0.6 is taken and
    // becomes the new target.
    if (!(progress > _previousProgress)) return;
    if (_updateTween.IsValid()) _updateTween.Kill();
    // The tween can outlive the overlay, so its lambdas hold a checked reference instead of this.
    Engine::Ref<LoadingTransition> self = this;
    _updateTween = Engine::Tweens::To([self] { return self ? self->_previousProgress : 0.0f; },
                                      [self](float value) {
                                          if (self) self->ShowProgress(value);
                                      },
                                      progress, _animationDuration);
    _updateTween.SetEase(Engine::Ease::Linear);
}

void LoadingTransition::ShowProgress(float value) {
    _previousProgress = value;
    if (auto* bar = _progressBar.Get()) bar->SetValue(value);
    if (auto* text = _progressText.Get()) text->SetValue(PercentText(value));
}

void LoadingTransition::KillTextChangingSequence() { Engine::Tweens::Kill(*this); }

void LoadingTransition::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    reader.ReadRef(fields, "_progressBar", _progressBar);
    reader.ReadRef(fields, "_progressText", _progressText);
    reader.Read(fields, "_animationDuration", _animationDuration);
    reader.ReadRef(fields, "_container", _container);
}

void LoadingTransition::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_fadeGroup, _progressBar, _progressText, _container);
}

LoadingTransition::Scope::Scope(LoadingTransition* transition) : _transition(transition), _open(true) {
    ++s_state.Get().globalCount;
}

// The source is left closed, so its destructor does not count the same Show down a second time.
LoadingTransition::Scope::Scope(Scope&& other) noexcept
    : _transition(std::move(other._transition)), _open(std::exchange(other._open, false)) {}

void LoadingTransition::Scope::Dispose() {
    if (!_open) return;
    // Closed first, so the destructor after an explicit Dispose does nothing. With two scopes
    // open, the first dispose takes the count from 2 to 1 and returns; the second reaches 0 and
    // hides.
    _open = false;
    auto& state = s_state.Get();
    if (--state.globalCount > 0) return;
    if (auto* transition = _transition.Get()) transition->Report(1);
    LoadingTransition::Hide();
}

void LoadingTransition::Scope::AddOnHideCallback(std::function<void()> action) {
    // Without a live overlay the action is dropped and does not run.
    if (auto* transition = _transition.Get()) transition->_onHideComplete.push_back(std::move(action));
}

bool LoadingTransition::Scope::HasCurrentTransition() { return s_state.Get().globalCount > 0; }

}  // namespace Geartide
