#pragma once

#include "Engine/Core/Event.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Tutorials/TutorialRunner.h"

namespace Geartide {
class BaseCoreController;
}

namespace Geartide::Tutorials {

// The opening tutorial. It waits for the core's world and then holds the station's clients and
// cars back, letting them in one at a time: one client walks in under the camera, the camera
// shows the reception desk, an arrow over the desk and a moving-hand hint teach the player to
// walk there and register the client, then one car comes in and arrows over its repair pads teach
// the repair, and the camera follows the client and shows the desk again.
class Part1TutorialRunner : public TutorialRunner {
public:
    static constexpr const char* MultiplierKey = "SpeedMultiplier";

    using TutorialRunner::TutorialRunner;
    ~Part1TutorialRunner() override;

    TutorialId Id() const override { return TutorialId::Part1; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override { Subscribe(); }
    // Waits for the core's world (WorldManager.RunnerInited).
    void Subscribe() override;

    BaseCoreController* CoreController() const { return _coreController; }
    // Filled by the first step, cleared once their views are unloaded.
    Engine::RemoteContent::AssetReference& MovingViewReference() { return _movingViewReference; }
    Engine::RemoteContent::AssetReference& ArrowViewReference() { return _arrowViewReference; }

private:
    void OnRunnerInited(BaseCoreController* controller);

    BaseCoreController* _coreController = nullptr;
    TutorialQueue _queue;
    Engine::RemoteContent::AssetReference _movingViewReference;
    Engine::RemoteContent::AssetReference _arrowViewReference;
    Engine::ScopedSubscription _runnerInited;
};

}  // namespace Geartide::Tutorials
