/*
 * Keeps the cameras in arrival order and renumbers the whole list after each arrival or removal:
 * three cameras read 1, 2, 3, and taking out the middle one leaves 1, 2.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraSystem.h"

#include "UIFlow/Utils/StackExtensions.h"

namespace Geartide::Core::Systems::CameraSystem {

void CameraSystem::OnActorAdded(CameraActor* actor) {
    _cameras.push_back(actor);
    Renumber();
}

void CameraSystem::OnActorRemoved(CameraActor* actor) {
    Brannock::UIFlow::StackExtensions::Remove(_cameras, actor);
    Renumber();
}

void CameraSystem::Dispose() {
    BaseSystem::Dispose();
    _cameras.clear();
}

void CameraSystem::Renumber() {
    for (std::size_t i = 0; i < _cameras.size(); ++i) _cameras[i]->SetPriority(static_cast<int>(i) + 1);
}

}  // namespace Geartide::Core::Systems::CameraSystem
