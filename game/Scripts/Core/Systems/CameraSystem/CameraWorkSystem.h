#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Input/InputData.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Core/Systems/CameraSystem/IMainCharacter.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems::CameraSystem {

// Plays the queued camera shots one at a time, in the order they joined the world, in its late
// update on world time: the next shot starts in the frame in which the one before ends. Shots wait
// while a popup or message box is open or a page other than the in-game page is on top, with the
// virtual-camera rig frozen meanwhile. A joystick press of the first player character in the world
// ends every interruptible shot, playing or waiting.
class CameraWorkSystem : public Brannock::BaseSystem<CameraWorkActor, IMainCharacter> {
public:
    CameraWorkSystem();
    ~CameraWorkSystem() override;

    // Set by the core once the in-game page is shown; until then shots only queue.
    bool IsCameraWorkAllowed = false;

    // Some shot is queued, playing or waiting. The character locks its joystick meanwhile.
    bool IsWorking() const { return !_cameraWorkers.empty(); }
    // Shots are held by an open window.
    bool IsLocked() const { return _locked; }
    // The in-game page is not the top page, or a popup or a message box is open.
    static bool NeedPause();

    // Oldest first; the first is the one playing.
    const std::vector<CameraWorkActor*>& CameraWorkers() const { return _cameraWorkers; }

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void OnActorAdded(CameraWorkActor* actor) override;
    void OnActorRemoved(CameraWorkActor* actor) override;
    void OnActorAdded(IMainCharacter* actor) override;
    void OnActorRemoved(IMainCharacter* actor) override;

    void ManualLateUpdate(float deltaTime) override;
    // Lets go of the shots still queued, without ending them.
    void Dispose() override;

private:
    void Step(float deltaTime);
    void OnInput(const InputData& input);
    void Pause();
    void Resume();

    std::vector<CameraWorkActor*> _cameraWorkers;
    IMainCharacter* _character = nullptr;
    Engine::ScopedSubscription _inputSubscription;
    bool _trackingInput = false;
    bool _locked = false;
    std::vector<Engine::ScopedSubscription> _windowSubscriptions;
};

}  // namespace Geartide::Core::Systems::CameraSystem
