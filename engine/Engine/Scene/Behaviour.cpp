/*
 * Changes the enabled flag directly while unattached; once attached, the scene manager carries out
 * the change.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Scene/SceneManager.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    if (!GetSceneObject()) {
        _enabled = enabled;
        return;
    }
    SceneManager::Current().SetEnabled(*this, enabled);
}

}  // namespace Engine
