/*
 * Runs the navigation button's tutorial as a queue of four steps, built once the core and then the
 * feature are ready. The steps share the runner's hand view reference: the first preloads it, the
 * click step points with it and the last unloads it. Steps that wait do so in a coroutine that
 * Prepare starts and forgets, and they report their end through OnCompleted.
 */
#include "Scripts/Tutorials/Navigation/NavigationTutorialRunner.h"

#include <functional>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"

namespace Geartide::Tutorials {

void NavigationTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) {
        // Stored before the feature wait begins, because the steps dereference CoreController()
        // without a check.
        _coreController = &core;
        _feature.Then(Feature, [this] { StartQueue(); });
    });
}

void NavigationTutorialRunner::StartQueue() {
    _queue.Add(std::make_unique<Navigation::PrepareStep>(*this));
    _queue.Add(std::make_unique<Navigation::ClickStepStep>(*this));
    _queue.Add(std::make_unique<Navigation::ShowMarkersStep>(*this));
    _queue.Add(std::make_unique<Navigation::UnloadStep>(*this));
    Start();
}

namespace Navigation {

void PrepareStep::Prepare() {
    Procedures::PreloadPointer(*this, Procedures::Pointer::Hand, _runner.HandViewReference()).Forget();
}

void ClickStepStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> ClickStepStep::Run() {
    auto* shots = _runner.CoreController()->GetSystem<Core::Systems::CameraSystem::CameraWorkSystem>();
    // Named first: a lambda made into a std::function inside co_await is destroyed twice by GCC 12.
    std::function<bool()> filming = [shots] { return shots && shots->IsWorking(); };
    // Without a camera work system the condition is false at once and nothing is waited for.
    co_await Engine::Tasks::WaitWhile(filming);
    if (auto* triggers = Procedures::Triggers()) triggers->UnlockFeature(NavigationTutorialRunner::UnlockedFeature);
    CorePage* page = Procedures::InGamePage();
    UI::Buttons::FeatureButton* button = page ? page->NavigationButton() : nullptr;
    if (!button) {
        Engine::Debug::LogError("[NavigationTutorialRunner] the in-game page has no navigation button");
        co_return;
    }
    co_await _pointer.Point(*button, _runner.HandViewReference(), [this, button] {
        _click = button->Click.Subscribe([this] { OnClick().Forget(); });
    });
}

Engine::Task<void> ClickStepStep::OnClick() {
    // Dropped before the hand is released, so that a second press during that wait does not
    // complete the step twice.
    _click.Reset();
    co_await _pointer.Release();
    OnCompleted();
}

void ShowMarkersStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> ShowMarkersStep::Run() {
    auto* navigation = _runner.CoreController()->GetSystem<NavigationSystem>();
    const int markers = navigation ? navigation->ShowAllVisibleMarkers() : 0;
    // The wait grows with the number of markers: 3 of them take 3 * 2000 = 6000 ms. With no marker
    // or no navigation system the step completes without a wait.
    if (markers > 0) co_await Engine::Tasks::Delay(markers * MillisecondsPerMarker);
    OnCompleted();
}

void UnloadStep::Prepare() { Procedures::Unload(*this, _runner.HandViewReference()); }

}  // namespace Navigation
}  // namespace Geartide::Tutorials
