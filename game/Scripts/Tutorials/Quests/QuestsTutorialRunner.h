#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::Tutorials {

class QuestsTutorialRunner;

namespace Quests {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(QuestsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    QuestsTutorialRunner& _runner;
};

// The hand on the in-game page's challenges button until the daily challenges popup starts
// opening; the tutorial completes then, and the mask and hand fade out after it.
class OpenStep final : public TutorialStep {
public:
    explicit OpenStep(QuestsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "OpenStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();

    QuestsTutorialRunner& _runner;
    ButtonPointer _pointer;
    Engine::ScopedSubscription _openStarted;
};

class UnloadStep final : public TutorialStep {
public:
    explicit UnloadStep(QuestsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UnloadStep"; }
    void Prepare() override;

private:
    QuestsTutorialRunner& _runner;
};

}  // namespace Quests

// Introduces the daily challenges: as soon as "DailyChallenge" is ready, a hand on the in-game
// page's challenges button until the daily challenges popup opens.
class QuestsTutorialRunner : public TutorialRunner {
public:
    static constexpr const char* Feature = "DailyChallenge";

    using TutorialRunner::TutorialRunner;

    TutorialId Id() const override { return TutorialId::Quests; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override { Subscribe(); }
    void Subscribe() override;
    // Stops listening for unlocks first.
    void OnCompleted() override;

    AssetReference& HandViewReference() { return _handViewReference; }

private:
    void StartQueue();

    BaseCoreController* _coreController = nullptr;
    TutorialQueue _queue;
    AssetReference _handViewReference;
    CoreWait _core;
    FeatureWait _feature;
};

}  // namespace Geartide::Tutorials
