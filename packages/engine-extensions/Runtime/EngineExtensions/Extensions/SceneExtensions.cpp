/*
 * Picks a camera out of a scene by testing its root objects' layers.
 */
#include "EngineExtensions/Extensions/SceneExtensions.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock {

Engine::Camera* SceneExtensions::FindCamera(const Engine::Scene& scene, int layer) {
    for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
        if (root->Layer() != layer) continue;
        // A matching root without a camera does not end the search; a later root on the same layer
        // can still supply one.
        if (auto* camera = root->GetComponent<Engine::Camera>()) return camera;
    }
    return nullptr;
}

}  // namespace Brannock
