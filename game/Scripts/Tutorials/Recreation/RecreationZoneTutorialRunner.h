#pragma once

#include <memory>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide {
class BaseCarriableStorageActor;
class StorageRoomContainer;
}  // namespace Geartide

namespace Geartide::Tutorials {

class RecreationZoneTutorialRunner;

namespace RecreationZone {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(RecreationZoneTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
    RecreationZoneTutorialRunner& _runner;
};

// Once the storage room has been bought or upgraded, an arrow over its snack shelf until the
// player takes a snack.
class SnacksStep final : public TutorialStep {
public:
    SnacksStep(RecreationZoneTutorialRunner& runner, std::string roomId) : _runner(runner), _roomId(std::move(roomId)) {}
    const char* Name() const override { return "SnacksStep"; }
    void Prepare() override;

private:
    void OnRoomChanged();
    void OnCarried();

    RecreationZoneTutorialRunner& _runner;
    std::string _roomId;
    Engine::Ref<TutorialArrowView> _arrowView;
    Engine::Ref<BaseCarriableStorageActor> _snackActor;
    Engine::Ref<StorageRoomContainer> _storageRoomContainer;
    Engine::ScopedSubscription _roomChanged;
    Engine::ScopedSubscription _carried;
};

class UnloadStep final : public TutorialStep {
public:
    explicit UnloadStep(RecreationZoneTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UnloadStep"; }
    void Prepare() override;

private:
    RecreationZoneTutorialRunner& _runner;
};

}  // namespace RecreationZone

// Shows where the snacks of the storage room are taken from. After the tutorial before it, it
// waits for the progression graph's trigger of the room node "MarkerId" at "Level"; when that
// fires the tutorial is recorded as completed at once and its steps go on outside tutorial mode:
// once the room has been bought, an arrow hovers over its snack shelf until a snack is taken.
class RecreationZoneTutorialRunner : public TutorialRunnerWithDependency {
public:
    static constexpr const char* IdKey = "MarkerId";
    static constexpr const char* LevelKey = "Level";

    using TutorialRunnerWithDependency::TutorialRunnerWithDependency;

    TutorialId Id() const override { return TutorialId::RecreationZone; }
    TutorialQueue& Queue() override { return _queue; }
    bool CompleteTutorWithQueue() const override { return false; }
    void Subscribe() override;

    BaseCoreController* CoreController() const { return _coreController; }
    AssetReference& ArrowViewReference() { return _arrowViewReference; }
    // Set while the runner waits for the room's trigger.
    bool IsArmed() const { return _trigger.IsArmed(); }

private:
    void Arm(BaseCoreController& core);
    void OnTriggered();

    BaseCoreController* _coreController = nullptr;
    GraphTriggerWait _trigger;
    TutorialQueue _queue;
    AssetReference _arrowViewReference;
    CoreWait _core;
};

}  // namespace Geartide::Tutorials
