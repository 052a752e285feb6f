#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::Tutorials {

class SkillsTutorialRunner;

namespace Skills {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(SkillsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    SkillsTutorialRunner& _runner;
};

// "Skills" unlocked and the hand on the in-game page's upgrade button until the upgrade popup
// opens; other popups opening leave it pointing.
class OpenStep final : public TutorialStep {
public:
    explicit OpenStep(SkillsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "OpenStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();

    SkillsTutorialRunner& _runner;
    ButtonPointer _pointer;
    Engine::ScopedSubscription _openStarted;
    Engine::ScopedSubscription _openCompleted;
};

// The hand on the abilities layout's free upgrade button, once the popup shows that layout, until
// it is pressed.
class UpgradeStep final : public TutorialStep {
public:
    explicit UpgradeStep(SkillsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UpgradeStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
    Engine::Task<void> OnClick();

    SkillsTutorialRunner& _runner;
    ControlPointer _pointer;
    Engine::ScopedSubscription _click;
};

class UnloadStep final : public TutorialStep {
public:
    explicit UnloadStep(SkillsTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UnloadStep"; }
    void Prepare() override;

private:
    SkillsTutorialRunner& _runner;
};

}  // namespace Skills

// Introduces the skills: when the progression graph's trigger of the marker node "MarkerId" at
// "Level" fires, it unlocks "Skills", points at the in-game page's upgrade button until the
// upgrade popup opens, then at the abilities layout's free upgrade button until it is pressed.
class SkillsTutorialRunner : public TutorialRunner {
public:
    static constexpr const char* IdKey = "MarkerId";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* Feature = "Skills";

    using TutorialRunner::TutorialRunner;
    ~SkillsTutorialRunner() override;

    TutorialId Id() const override { return TutorialId::Skills; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override { Subscribe(); }
    void Subscribe() override;

    AssetReference& HandViewReference() { return _handViewReference; }
    bool IsArmed() const { return _trigger.IsArmed(); }

private:
    void Arm(BaseCoreController& core);
    void OnTriggered();

    BaseCoreController* _coreController = nullptr;
    GraphTriggerWait _trigger;
    TutorialQueue _queue;
    AssetReference _handViewReference;
    CoreWait _core;
};

}  // namespace Geartide::Tutorials
