#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::Tutorials {

class NavigationTutorialRunner;

namespace Navigation {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(NavigationTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    NavigationTutorialRunner& _runner;
};

// Once no camera shot is queued or playing: "Navigation" unlocked and the hand on its button
// until the player presses it (the page's own press handler runs as well).
class ClickStepStep final : public TutorialStep {
public:
    explicit ClickStepStep(NavigationTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "ClickStepStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
    Engine::Task<void> OnClick();

    NavigationTutorialRunner& _runner;
    ButtonPointer _pointer;
    Engine::ScopedSubscription _click;
};

// The camera visits every shown purchase pad, 2 s each.
class ShowMarkersStep final : public TutorialStep {
public:
    static constexpr int MillisecondsPerMarker = 2000;

    explicit ShowMarkersStep(NavigationTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "ShowMarkersStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
    NavigationTutorialRunner& _runner;
};

class UnloadStep final : public TutorialStep {
public:
    explicit UnloadStep(NavigationTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UnloadStep"; }
    void Prepare() override;

private:
    NavigationTutorialRunner& _runner;
};

}  // namespace Navigation

// Introduces the navigation button: as soon as "NavigationTutorial" is ready and no camera shot
// runs, it unlocks "Navigation", points at the button until it is pressed, then lets the camera
// visit every shown purchase pad.
class NavigationTutorialRunner : public TutorialRunner {
public:
    static constexpr const char* Feature = "NavigationTutorial";
    static constexpr const char* UnlockedFeature = "Navigation";

    using TutorialRunner::TutorialRunner;

    TutorialId Id() const override { return TutorialId::NavigationTutorial; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override { Subscribe(); }
    void Subscribe() override;

    BaseCoreController* CoreController() const { return _coreController; }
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
