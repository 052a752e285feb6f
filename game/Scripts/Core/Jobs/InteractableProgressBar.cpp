/*
 * Ties a progress bar to one place through two subscriptions, the second replacing the first: the
 * place's start, then its progress changes. Every value goes on to the bar, and leaving 0 or
 * reaching either end also starts an animation. Each animation has its own cancellation source,
 * kept in _cts until the next one takes over.
 */
#include "Scripts/Core/Jobs/InteractableProgressBar.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Jobs/InteractableObject.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"

namespace Geartide {

InteractableProgressBar::~InteractableProgressBar() {
    if (_cts) _cts->Cancel();
}

void InteractableProgressBar::Awake() {
    if (InteractableObject* place = _interactableObject.Get()) SetInteractable(place);
}

void InteractableProgressBar::SetInteractable(InteractableObject* place) {
    if (!place) return;
    // Both go before the new place is set, so that the former one can no longer move the bar.
    _inited.Reset();
    _progressChanged.Reset();
    _interactableObject = place;
    // The place has to be bound before it raises OnInited, since its progress is followed only
    // from that event on.
    _inited = place->OnInited.Subscribe([this] { OnInited(); });
}

void InteractableProgressBar::Unbind() {
    _inited.Reset();
    _progressChanged.Reset();
    _interactableObject.Reset();
}

void InteractableProgressBar::OnInited() {
    if (ProgressbarElement* bar = _progressbar.Get()) {
        bar->SetProgress(0, false, 0.5f);
        HideProgress();
    }
    _inited.Reset();
    if (InteractableObject* place = _interactableObject.Get())
        _progressChanged = place->ProgressChanged.Subscribe([this](float progress) { SetProgress(progress); });
}

void InteractableProgressBar::SetProgress(float progress) {
    if (ProgressbarElement* bar = _progressbar.Get()) bar->SetProgress(progress, false, 0.5f);
    // _progress still holds the former value here, so it must be stored last. From 0 to 0.2 shows
    // the bar, 0.2 to 0.4 does neither, 0.9 to 1 hides it; a jump from 0 to 1 starts the show and
    // at once replaces it with the hide.
    if (_progress <= 0) ShowProgress();
    if (progress <= 0 || progress >= 1) HideProgress();
    _progress = progress;
}

void InteractableProgressBar::ShowProgress() {
    if (_cts) _cts->Cancel();
    // A cancelled source stays cancelled, so reusing it would mark the new animation as replaced
    // too.
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    Animate(true, _cts->Token()).Forget();
}

void InteractableProgressBar::HideProgress() {
    if (_cts) _cts->Cancel();
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    Animate(false, _cts->Token()).Forget();
}

Engine::Task<void> InteractableProgressBar::Animate(bool show, Engine::CancellationToken token) {
    ProgressbarElement* bar = _progressbar.Get();
    if (!bar) co_return;
    try {
        if (show)
            co_await bar->Show(true);
        else
            co_await bar->Hide(true, false);
    } catch (const Engine::OperationCanceledException&) {
        // The token is looked at only here: it tells a replaced animation, which ends normally,
        // from a cancellation that came from elsewhere and is passed on.
        if (!token.IsCancellationRequested()) throw;
    }
}

void InteractableProgressBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_interactableObject", _interactableObject);
    reader.ReadRef(fields, "_progressbar", _progressbar);
}

void InteractableProgressBar::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_interactableObject, _progressbar);
}

}  // namespace Geartide
