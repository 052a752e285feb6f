#pragma once

#include <memory>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Core/Jobs/InteractableObject.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"

namespace Geartide {

// The bar over a workplace: it follows the place's progress once the place has started, filling at
// once, showing when the progress rises from 0 and hiding at 0 and when full. A newer show or hide
// cuts the running one short. Fields: _interactableObject (bound when the object wakes), _progressbar.
class InteractableProgressBar : public Engine::Behaviour {
    ENGINE_COMPONENT(InteractableProgressBar)

public:
    InteractableProgressBar() = default;
    // A copy is bound to the copy's place, once it wakes.
    InteractableProgressBar(const InteractableProgressBar& other)
        : Behaviour(other), _interactableObject(other._interactableObject), _progressbar(other._progressbar) {}
    ~InteractableProgressBar() override;

    InteractableObject* Interactable() const { return _interactableObject.Get(); }
    ProgressbarElement* Progressbar() const { return _progressbar.Get(); }
    void SetProgressbar(ProgressbarElement* bar) { _progressbar = bar; }
    // The last value shown.
    float Progress() const { return _progress; }

    // Nothing for no place; otherwise follows this one from its start on.
    void SetInteractable(InteractableObject* place);
    // Stops following the place: a pooled place goes on to other owners.
    void Unbind();
    void SetProgress(float progress);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    void OnInited();
    void ShowProgress();
    void HideProgress();
    // Runs the show or hide; one cut short by a newer one ends quietly.
    Engine::Task<void> Animate(bool show, Engine::CancellationToken token);

    Engine::Ref<InteractableObject> _interactableObject;
    Engine::Ref<ProgressbarElement> _progressbar;
    float _progress = 0;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    Engine::ScopedSubscription _inited;
    Engine::ScopedSubscription _progressChanged;
};

}  // namespace Geartide
