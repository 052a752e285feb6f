#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"

#include <algorithm>
#include <utility>

namespace Geartide {
namespace {
template <class T>
void RemoveFirst(std::vector<T*>& list, T* actor) {
    auto it = std::find(list.begin(), list.end(), actor);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void UpdateSystem::OnActorAdded(IUpdate* actor) { _updateActors.push_back(actor); }
void UpdateSystem::OnActorRemoved(IUpdate* actor) { RemoveFirst(_updateActors, actor); }
void UpdateSystem::OnActorAdded(IFixedUpdate* actor) { _fixedUpdateActors.push_back(actor); }
void UpdateSystem::OnActorRemoved(IFixedUpdate* actor) { RemoveFirst(_fixedUpdateActors, actor); }
void UpdateSystem::OnActorAdded(ILateUpdate* actor) { _lateUpdateActors.push_back(actor); }
void UpdateSystem::OnActorRemoved(ILateUpdate* actor) { RemoveFirst(_lateUpdateActors, actor); }

void UpdateSystem::ManualUpdate(float deltaTime) {
    // A snapshot: updated actors leave the world from inside their own update (a timer that runs
    // out), and one removed during the walk still gets this frame's call; one added waits for the
    // next frame. Taking the buffer out keeps this safe should a walk ever nest.
    std::vector<IUpdate*> snapshot = std::exchange(_snapshot, {});
    snapshot.assign(_updateActors.begin(), _updateActors.end());
    for (IUpdate* actor : snapshot) actor->ManualUpdate(deltaTime);
    snapshot.clear();
    _snapshot = std::move(snapshot);

    for (std::size_t i = 0; i < UpdateListeners.size(); ++i) UpdateListeners[i](deltaTime);
}

// The fixed and late walks go over the live lists: nothing enters or leaves the world from inside
// those calls.
void UpdateSystem::ManualFixedUpdate(float fixedDeltaTime) {
    for (std::size_t i = 0; i < _fixedUpdateActors.size(); ++i) _fixedUpdateActors[i]->ManualFixedUpdate(fixedDeltaTime);
    for (std::size_t i = 0; i < FixedUpdateListeners.size(); ++i) FixedUpdateListeners[i](fixedDeltaTime);
}

void UpdateSystem::ManualLateUpdate(float deltaTime) {
    for (std::size_t i = 0; i < _lateUpdateActors.size(); ++i) _lateUpdateActors[i]->ManualLateUpdate(deltaTime);
    for (std::size_t i = 0; i < LateUpdateListeners.size(); ++i) LateUpdateListeners[i](deltaTime);
}

void UpdateSystem::Dispose() {
    BaseSystem::Dispose();
    _updateActors.clear();
    _fixedUpdateActors.clear();
    _lateUpdateActors.clear();
    UpdateListeners.clear();
    FixedUpdateListeners.clear();
    LateUpdateListeners.clear();
}

}  // namespace Geartide
