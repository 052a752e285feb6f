/*
 * Starts the opening tutorial once WorldManager reports a core controller. Subscribe sets up a
 * one-time wait; its callback stores the controller, reads the speed factor and then fills the
 * queue and starts it. The steps therefore find the controller already set.
 */
#include "Scripts/Tutorials/Opening/Part1TutorialRunner.h"

#include <exception>

#include "Engine/Core/Debug.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Tutorials/Opening/OpeningTutorialSteps.h"

namespace Geartide::Tutorials {

Part1TutorialRunner::~Part1TutorialRunner() = default;

void Part1TutorialRunner::Subscribe() {
    _runnerInited = WorldManager::RunnerInited.Subscribe([this](BaseCoreController* c) { OnRunnerInited(c); });
}

void Part1TutorialRunner::OnRunnerInited(BaseCoreController* controller) {
    // One-shot: a second RunnerInited would otherwise add all the steps again.
    _runnerInited.Reset();
    _coreController = controller;
    float speedMultiplier = 1.0f;
    try {
        // Read before anything is queued, so when this throws the queue is still empty and Start
        // is not reached.
        speedMultiplier = TutorialsConfig::ParseFloatOrOne(Config().Param(MultiplierKey));
    } catch (const std::exception& e) {
        // Without its parameter the tutorial does not start; the core runs on without it.
        Engine::Debug::LogError(e.what());
        return;
    }
    _queue.Add(std::make_unique<Part1::PrepareStep>(*this));
    _queue.Add(std::make_unique<Part1::FirstClientStep>(*this, speedMultiplier));
    _queue.Add(std::make_unique<Part1::LootAtRegistrationStep>(*this));
    _queue.Add(std::make_unique<Part1::DoMoveStep>(*this));
    _queue.Add(std::make_unique<Part1::FixCarStep>(*this));
    _queue.Add(std::make_unique<Part1::DoWatchClientStep>(*this));
    _queue.Add(std::make_unique<Part1::DoWatchReception>(*this));
    Start();
}

}  // namespace Geartide::Tutorials
