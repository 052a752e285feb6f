#pragma once

#include <vector>

#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems::CameraSystem {

// The camera stack: the camera that joined last is on top. After every change the top gets the
// stack's size as priority and each one below one less, down to 1 at the bottom, so the rig makes
// the top live and blends back to the one below when it leaves.
class CameraSystem : public Brannock::BaseSystem<CameraActor> {
public:
    void OnActorAdded(CameraActor* actor) override;
    // From wherever it is, the others keeping their order; one not in the stack changes nothing.
    void OnActorRemoved(CameraActor* actor) override;
    void Dispose() override;

    // Bottom first.
    const std::vector<CameraActor*>& Cameras() const { return _cameras; }

private:
    void Renumber();

    std::vector<CameraActor*> _cameras;
};

}  // namespace Geartide::Core::Systems::CameraSystem
