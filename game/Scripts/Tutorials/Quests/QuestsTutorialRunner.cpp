/*
 * Leads the player to the daily challenges with a hand on their button. Subscribe nests two waits,
 * the feature inside the core, and the queue is filled and started when both have come through.
 * The hand's asset reference lives on the runner because the steps share it: the first loads it,
 * the second points with it, the third unloads it, so their order matters.
 */
#include "Scripts/Tutorials/Quests/QuestsTutorialRunner.h"

#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"

namespace Geartide::Tutorials {

void QuestsTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) {
        _coreController = &core;
        _feature.Then(Feature, [this] { StartQueue(); });
    });
}

void QuestsTutorialRunner::StartQueue() {
    _queue.Add(std::make_unique<Quests::PrepareStep>(*this));
    _queue.Add(std::make_unique<Quests::OpenStep>(*this));
    _queue.Add(std::make_unique<Quests::UnloadStep>(*this));
    Start();
}

void QuestsTutorialRunner::OnCompleted() {
    // Keeps a feature wait that is still pending from filling the queue after the tutorial has
    // ended.
    _feature.Cancel();
    TutorialRunner::OnCompleted();
}

namespace Quests {

void PrepareStep::Prepare() {
    Procedures::PreloadPointer(*this, Procedures::Pointer::Hand, _runner.HandViewReference()).Forget();
}

void OpenStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> OpenStep::Run() {
    CorePage* page = Procedures::InGamePage();
    UI::Buttons::FeatureButton* button = page ? page->QuestsButton() : nullptr;
    if (!button) {
        Engine::Debug::LogError("[QuestsTutorialRunner] the in-game page has no challenges button");
        co_return;
    }
    co_await _pointer.Point(*button, _runner.HandViewReference());
    _openStarted = Popup::OpenStarted.Subscribe([this](Popup* popup) {
        // The null test comes first because typeid on a dereferenced null pointer throws. The
        // comparison is for the exact class, so a popup derived from DailyChallengesPopup would
        // not count.
        if (!popup || typeid(*popup) != typeid(DailyChallengesPopup)) return;
        // Called directly, since Release runs as a task that is not awaited and the highlight
        // should be gone before completion.
        _pointer.Unhighlight();
        // The unload step runs and the tutorial completes here; the hand fades out after.
        OnCompleted();
        _openStarted.Reset();
        _pointer.Release().Forget();
    });
}

void UnloadStep::Prepare() { Procedures::Unload(*this, _runner.HandViewReference()); }

}  // namespace Quests
}  // namespace Geartide::Tutorials
